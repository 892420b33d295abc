#include "form.h"

#include "controls/check_box.h"
#include "controls/command_button.h"
#include "controls/control_factory.h"
#include "controls/frame.h"
#include "controls/input_router.h"
#include "controls/label.h"
#include "controls/mdi_form.h"
#include "controls/menu.h"
#include "controls/mouse_router.h"
#include "controls/option_button.h"
#include "controls/print_surface.h"
#include "controls/program_host.h"
#include "controls/window_hints.h"
#include "forms/units.h"
#include "values/error.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace rt {

void ClientArea::setDesignedSize(QSize size)
{
    designed_ = size;
    updateGeometry();
}

void ClientArea::followUserSize(QSize size)
{
    // The layout gave the client this size: asking for another layout pass would only repeat it,
    // and make a child window's frame measure its title again at every step of a drag or an
    // arrangement. Code that sets a size asks for the pass (setDesignedSize).
    designed_ = size;
}

void ClientArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Asked of the window each time: the form may be gone before its window.
    auto* window = dynamic_cast<FormWindow*>(parentWidget());
    Form* form = window ? window->form() : nullptr;
    if (size() != designed_ && form && form->sizable())
        form->clientResizedByUser(size());
}

namespace {
// Assistive technology reads a form's window as a window, named by its caption.
QAccessibleInterface* formWindowAccessible(const QString&, QObject* object)
{
    if (auto* w = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}
} // namespace

FormWindow::FormWindow(Form* form) : form_(form), client_(new ClientArea(this))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(formWindowAccessible);
        return true;
    }();
    (void)factoryInstalled;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    client_->setAutoFillBackground(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

QMenuBar* FormWindow::menuBar()
{
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        layout()->setMenuBar(menuBar_);
    }
    return menuBar_;
}

bool FormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && form_)
        form_->desktopColoursChanged();
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The runtime decides: a close box unloads the form, which may end the program.
    event->ignore();
    if (form_)
        form_->userClose();
}

Form::Form(const QString& descriptionName) : Form(descriptionName, embeddedFormDescription(descriptionName))
{
}

Form::Form(const QString& descriptionName, const ObjectDescription& d)
    : Control(this, d), descriptionName_(descriptionName)
{
    // The input router comes first: what it holds back (an abandoned click) reaches neither.
    MouseRouter::install();
    MenuShortcuts::install();
    InputRouter::install();
    window_ = new FormWindow(this);
    setWidget(window_);
    window_->setWindowIcon(programHost().windowSystemIcon());
    printSurface_ = new PrintSurface(window_->client(), window_);
    applyDescription(d);
    buildChildren(d, nullptr, window_->client());
    applyPalette();
    applyWindowFlags();
    // Qt's own focus chain follows the tab positions.
    const auto order = tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
    built_ = true;
    updateAccessibleNames();
}

Form::~Form()
{
    labels_.clear();
    controls_.clear();
    if (mdiFrame_)
        mdiFrame_->deleteLater();
    if (window_) {
        window_->form_ = nullptr;
        window_->deleteLater();
    }
}

QWidget* Form::widget() const { return window_; }

QWidget* Form::fontWidget() const { return window_ ? window_->client() : nullptr; }

void Form::buildChildren(const ObjectDescription& parent, Control* container, QWidget* parentWidget)
{
    for (const ObjectDescription& child : parent.children) {
        if (child.kind == QLatin1String("Menu")) {
            buildMenu(child, nullptr);
            continue;
        }
        std::unique_ptr<Control> c = createControl(this, child, parentWidget);
        c->container_ = container;
        c->applyDescription(child);
        Control* raw = c.get();
        controls_.push_back(std::move(c));
        if (auto* l = dynamic_cast<Label*>(raw))
            labels_.push_back(l);
        if (child.index)
            addToArray(raw, child);
        if (!child.children.isEmpty())
            buildChildren(child, raw, raw->widget());
    }
}

void Form::buildMenu(const ObjectDescription& d, Menu* parentMenu)
{
    auto menu = std::make_unique<Menu>(this, d, parentMenu, window_->menuBar());
    menu->applyDescription(d);
    Menu* raw = menu.get();
    controls_.push_back(std::move(menu));
    if (d.index)
        addToArray(raw, d);
    for (const ObjectDescription& child : d.children)
        buildMenu(child, raw);
}

ControlArrayBase* Form::arrayNamed(const QString& name) const
{
    const auto it = arrays_.find(name);
    return it == arrays_.end() ? nullptr : it->second.get();
}

void Form::addToArray(Control* element, const ObjectDescription& description)
{
    auto& slot = arrays_[element->Name()];
    if (!slot)
        slot = createControlArray(element->kind(), element->Name());
    slot->addDescribed(element, description, this);
}

Control& Form::loadElement(ControlArrayBase& array, short index)
{
    Control* pattern = array.pattern();
    // The pattern's description, where it stands now, as enabled as it is; hidden, last in tab
    // order. Its text and caption are those of the description: a new element starts blank.
    ObjectDescription d = array.patternDescription();
    d.index = index;
    d.children.clear();
    d.properties.insert(QStringLiteral("Enabled"), pattern->Enabled());
    d.properties.insert(QStringLiteral("Visible"), false);
    Control* raw = nullptr;
    if (auto* patternMenu = dynamic_cast<Menu*>(pattern)) {
        auto menu = std::make_unique<Menu>(this, d, patternMenu->parentMenu(), window_->menuBar());
        menu->applyDescription(d);
        // Right below the element with the next lower index, else right above the next higher.
        bool below = true;
        if (auto* neighbour = static_cast<Menu*>(array.neighbourOf(index, &below)))
            menu->moveNextTo(*neighbour, below);
        raw = menu.get();
        controls_.push_back(std::move(menu));
    } else {
        d.properties.insert(QStringLiteral("Left"), pattern->Left());
        d.properties.insert(QStringLiteral("Top"), pattern->Top());
        d.properties.insert(QStringLiteral("Width"), pattern->Width());
        d.properties.insert(QStringLiteral("Height"), pattern->Height());
        int lastTab = -1;
        for (const auto& c : controls_)
            lastTab = std::max(lastTab, c->TabIndex());
        d.properties.insert(QStringLiteral("TabIndex"), lastTab + 1);
        QWidget* parentWidget = pattern->widget() ? pattern->widget()->parentWidget() : window_->client();
        std::unique_ptr<Control> c = createControl(this, d, parentWidget);
        c->container_ = pattern->container_;
        c->applyDescription(d);
        raw = c.get();
        controls_.push_back(std::move(c));
        if (auto* l = dynamic_cast<Label*>(raw))
            labels_.push_back(l);
    }
    array.add(raw);
    return *raw;
}

void Form::unloadElement(ControlArrayBase& array, short index)
{
    Control* c = &array.at(index);
    array.remove(index);
    // Gone for the handlers at once; the objects go once the event that unloaded them is over.
    c->handlers_.clear();
    // From the end: the elements made at run time stand there, the last one made last.
    const auto back = std::find_if(controls_.rbegin(), controls_.rend(), [c](const auto& p) { return p.get() == c; });
    const auto it = std::prev(back.base());
    std::unique_ptr<Control> owned = std::move(*it);
    controls_.erase(it);
    if (settled_ == c)
        settled_ = nullptr;
    if (auto* l = dynamic_cast<Label*>(c)) {
        labels_.erase(std::find(labels_.begin(), labels_.end(), l));
        labelsChanged();
    }
    if (auto* menu = dynamic_cast<Menu*>(c)) {
        menu->detach();
    } else if (QWidget* w = c->widget()) {
        if (intendedFocus() == c)
            focusNext(false);
        w->hide();
        w->deleteLater();
    }
    owned.release()->deleteLater();
}

Control& Form::controlNamed(const QString& name, short index) const
{
    for (const auto& c : controls_)
        if (c->Name() == name && c->Index() == index)
            return *c;
    throw std::logic_error(QStringLiteral("form %1 has no control %2").arg(Name(), name).toStdString());
}

std::vector<Control*> Form::controls() const
{
    std::vector<Control*> out;
    for (const auto& c : controls_)
        out.push_back(c.get());
    return out;
}

std::vector<Control*> Form::tabOrder() const
{
    std::vector<Control*> out;
    for (const auto& c : controls_)
        if (c->takesFocus() && c->widget())
            out.push_back(c.get());
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    return out;
}

std::vector<Control*> Form::tabStops() const
{
    std::vector<Control*> out;
    for (Control* c : tabOrder()) {
        if (!c->TabStop() || !c->canTakeFocusNow())
            continue;
        if (auto* o = dynamic_cast<OptionButton*>(c)) {
            OptionButton* first = nullptr;
            OptionButton* chosen = nullptr;
            for (OptionButton* g : o->group())
                if (g->canTakeFocusNow()) {
                    if (!first)
                        first = g;
                    if (!chosen && g->Value())
                        chosen = g;
                }
            if (c != (chosen ? chosen : first))
                continue;
        }
        out.push_back(c);
    }
    return out;
}

void Form::focusFirstControl()
{
    const auto stops = tabStops();
    if (!stops.empty())
        stops.front()->widget()->setFocus(Qt::TabFocusReason);
    else
        window_->setFocus(Qt::OtherFocusReason);
}

void Form::focusNext(bool backwards)
{
    const auto stops = tabStops();
    if (stops.empty())
        return;
    Control* current = intendedFocus();
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t at = -1;
    for (std::ptrdiff_t i = 0; i < n; ++i) {
        Control* s = stops[static_cast<std::size_t>(i)];
        const bool sameGroup = dynamic_cast<OptionButton*>(s) && dynamic_cast<OptionButton*>(current) &&
                               s->container() == current->container();
        if (s == current || sameGroup)
            at = i;
    }
    std::ptrdiff_t next;
    if (at >= 0) {
        next = (at + (backwards ? n - 1 : 1)) % n;
    } else {
        // Not a stop itself (the form, or a control that cannot be reached by Tab): go on
        // from its tab position.
        const int position = current && current != this ? current->TabIndex() : -1;
        next = backwards ? n - 1 : 0;
        for (std::ptrdiff_t i = 0; i < n; ++i) {
            const int p = stops[static_cast<std::size_t>(i)]->TabIndex();
            if (!backwards && p > position) {
                next = i;
                break;
            }
            if (backwards && p < position)
                next = i;
        }
    }
    stops[static_cast<std::size_t>(next)]->widget()->setFocus(backwards ? Qt::BacktabFocusReason
                                                                        : Qt::TabFocusReason);
}

Control* Form::intendedFocus() const
{
    Control* c = Control::fromWidget(window_->focusWidget());
    return c == this ? nullptr : c;
}

void Form::focusArrived(Control* control)
{
    if (inTransition_ || control == settled_)
        return;
    QPointer<Form> self(this);
    QPointer<Control> previous = settled_;
    if (previous) {
        inTransition_ = true;
        previous->raise(QStringLiteral("LostFocus"));
        if (!self)
            return;
        inTransition_ = false;
        Control* now = intendedFocus();
        if (now != control) {
            // The handler sent the focus elsewhere; the input that moved it is abandoned.
            InputRouter::abandonPendingInput();
            if (now == previous)
                return;
            control = now;
        }
    }
    settled_ = control;
    if (control)
        control->raise(QStringLiteral("GotFocus"));
}

CommandButton* Form::defaultButton() const
{
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b->Default() && b->canTakeFocusNow())
            return b;
    return nullptr;
}

CommandButton* Form::cancelButton() const
{
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<CommandButton*>(c.get()); b && b->Cancel() && b->canTakeFocusNow())
            return b;
    return nullptr;
}

namespace {
QString captionOf(const Control* c)
{
    if (auto* l = dynamic_cast<const Label*>(c))
        return l->Caption();
    if (auto* b = dynamic_cast<const CommandButton*>(c))
        return b->Caption();
    if (auto* o = dynamic_cast<const OptionButton*>(c))
        return o->Caption();
    if (auto* k = dynamic_cast<const CheckBox*>(c))
        return k->Caption();
    if (auto* f = dynamic_cast<const Frame*>(c))
        return f->Caption();
    return QString();
}

// The letter after a lone "&" ("&&" is a literal ampersand).
QChar accessLetter(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&'))
                return caption[i + 1];
            ++i;
        }
    return QChar();
}
} // namespace

QString captionText(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    return out;
}

Label* Form::labelOf(const Control* control) const
{
    // Twips within the container; a label ends at most this far past the control's edge and
    // stands at most a row above it.
    constexpr int slack = 60;
    constexpr int rowGap = 480;
    const int left = control->Left(), top = control->Top();
    const int right = left + control->Width(), bottom = top + control->Height();
    Label* beside = nullptr;
    Label* above = nullptr;
    // Only the labels: a field placed among a long array of other controls does not look at each.
    for (Label* l : labels_) {
        if (l == control || l->container() != control->container() || !l->widget() ||
            l->widget()->isHidden() || captionText(l->Caption()).trimmed().isEmpty())
            continue;
        const int lRight = l->Left() + l->Width(), lBottom = l->Top() + l->Height();
        const bool sameRow = l->Top() < bottom && lBottom > top;
        const bool overColumn = l->Left() < right && lRight > left;
        if (sameRow && lRight <= left + slack && (!beside || lRight > beside->Left() + beside->Width()))
            beside = l;
        else if (overColumn && lBottom <= top + slack && top - lBottom <= rowGap &&
                 (!above || lBottom > above->Top() + above->Height()))
            above = l;
    }
    return beside ? beside : above;
}

void Form::updateAccessibleNames()
{
    if (!built_)
        return;
    for (const auto& c : controls_)
        updateAccessibleName(*c);
    labelsChanged_ = false;
}

void Form::updateAccessibleName(Control& c)
{
    if (!c.takesFocus() || !c.widget() || !captionOf(&c).isEmpty())
        return;
    const Label* l = labelOf(&c);
    c.setAccessibleName(l ? captionText(l->Caption()) : QString());
}

void Form::placeChanged(Control* control)
{
    if (!built_)
        return;
    // Which label names a field hangs on the field's place and on the labels alone: a field
    // that moves among unchanged labels changes no other name. Every name again on a form
    // growing an array would grow as the square of the array at each new element.
    if (labelsChanged_ || dynamic_cast<Label*>(control))
        updateAccessibleNames();
    else
        updateAccessibleName(*control);
}

Control* Form::accessKeyTarget(QChar letter) const
{
    if (letter.isNull() || !letter.isLetterOrNumber())
        return nullptr;
    std::vector<Control*> all;
    for (const auto& c : controls_)
        if (c->widget() && !dynamic_cast<Menu*>(c.get()))
            all.push_back(c.get());
    std::stable_sort(all.begin(), all.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (Control* c : all) {
        const QChar mark = accessLetter(captionOf(c));
        if (mark.isNull() || mark.toCaseFolded() != letter.toCaseFolded())
            continue;
        if (!c->widget()->isEnabled() || !c->widget()->isVisibleTo(window_))
            continue;
        if (c->takesFocus())
            return c->canTakeFocusNow() ? c : nullptr;
        for (Control* after : tabOrder())
            if (after->TabIndex() > c->TabIndex() && after->canTakeFocusNow())
                return after;
        return nullptr;
    }
    return nullptr;
}

void Form::useAccessKey(Control* target)
{
    target->widget()->setFocus(Qt::ShortcutFocusReason);
    if (intendedFocus() != target)
        return; // a LostFocus handler kept the focus where it was
    if (auto* b = dynamic_cast<CommandButton*>(target))
        b->click();
    else if (auto* o = dynamic_cast<OptionButton*>(target))
        o->choose();
    else if (auto* k = dynamic_cast<CheckBox*>(target); k && k->button()->isEnabled())
        k->button()->click();
}

void Form::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    if (mdiChild_)
        MDIForm::attach(*this);
    raise(QStringLiteral("Load"));
}

void Form::Show()
{
    if (unloading_ || programHost().ended())
        return;
    updateAccessibleNames();
    if (!showInTaskbar_)
        keepOffTaskbar(window_);
    if (mdiFrame_) {
        MDIForm::show(*this);
        return;
    }
    if (!placed_) {
        placeWindow();
        placed_ = true;
        // A window mapped for the first time is on top already: raising it again would only cost
        // the server's answers about its new stacking before it can be drawn.
        window_->show();
        focusFirstControl();
    } else {
        window_->show();
        window_->raise();
    }
    window_->activateWindow();
}

void Form::Hide()
{
    if (mdiFrame_)
        mdiFrame_->hide();
    window_->hide();
}

bool Form::Visible() const { return window_ && window_->isVisible(); }

void Form::setVisible(bool visible)
{
    if (visible)
        Show();
    else
        Hide();
}

bool Form::Enabled() const { return window_->isEnabled(); }

void Form::setEnabled(bool enabled) { window_->setEnabled(enabled); }

void Form::Unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    raise(QStringLiteral("Unload"));
    if (mdiFrame_)
        mdiFrame_->hide();
    window_->hide();
    programHost().formUnloaded(this);
}

void Form::userClose()
{
    if (unloading_ || programHost().ended())
        return;
    programHost().runHandler([this] { programHost().userClosed(this); });
}

QString Form::Caption() const { return window_->windowTitle(); }

void Form::setCaption(const QString& caption) { window_->setWindowTitle(caption); }

// Every form carries the suite icon; as a picture it is the one the toolkit draws.
Picture Form::Icon() const { return Picture(programHost().programIcon()); }

QMenuBar* Form::menuBar() const { return window_->menuBar(); }

void Form::PopupMenu(Menu& menu)
{
    QMenu* items = menu.subMenu();
    if (!items)
        throw RuntimeError(5, QStringLiteral("Chamada de procedimento ou argumento inválido: o menu %1 não tem "
                                             "itens para mostrar")
                                  .arg(menu.Name()));
    items->exec(MouseRouter::pointer());
    // An item that ended the program leaves the handler that opened the pop-up, too.
    if (programHost().ended())
        throw EndRequest{};
}

Menu* Form::menuItemWithShortcut(const QKeySequence& key) const
{
    if (key.isEmpty())
        return nullptr;
    for (const auto& c : controls_)
        if (auto* m = dynamic_cast<Menu*>(c.get());
            m && m->action()->shortcut() == key && m->action()->isEnabled() && m->action()->isVisible())
            return m;
    return nullptr;
}

void Form::applyPalette()
{
    QWidget* client = window_->client();
    QPalette p = client->palette();
    p.setColor(QPalette::Window, colourFromValue(BackColor()));
    p.setColor(QPalette::WindowText, colourFromValue(ForeColor()));
    client->setPalette(p);
}

void Form::desktopColoursChanged()
{
    applyPalette();
    for (const auto& c : controls_)
        c->updateColours();
}

void Form::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Caption"))
        setCaption(value.toString());
    else if (name == QLatin1String("BorderStyle"))
        borderStyle_ = value.toInt();
    else if (name == QLatin1String("MaxButton"))
        maxButton_ = value.toBool();
    else if (name == QLatin1String("MinButton"))
        minButton_ = value.toBool();
    else if (name == QLatin1String("ControlBox"))
        controlBox_ = value.toBool();
    else if (name == QLatin1String("ShowInTaskbar"))
        showInTaskbar_ = value.toBool();
    else if (name == QLatin1String("StartUpPosition"))
        startUpPosition_ = value.toInt();
    else if (name == QLatin1String("KeyPreview"))
        keyPreview_ = value.toBool();
    else if (name == QLatin1String("AutoRedraw"))
        setAutoRedraw(value.toBool());
    else if (name == QLatin1String("DrawStyle"))
        drawStyle_ = value.toInt();
    else if (name == QLatin1String("MDIChild"))
        mdiChild_ = value.toBool();
    else if (name == QLatin1String("Visible"))
        ; // a form is shown by Show, never by its description
    else
        Control::applyProperty(name, value);
}

void Form::geometryChanged()
{
    const QSize client(twipsToPixels(width_), twipsToPixels(height_));
    if (mdiFrame_) {
        // A child window's frame takes the size; its client area follows the frame.
        mdiFrame_->resize(mdiFrame_->size() + client - window_->client()->size());
        return;
    }
    window_->client()->setDesignedSize(client);
    if (sizable()) {
        window_->client()->setMinimumSize(0, 0);
        window_->client()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        window_->client()->setFixedSize(client);
    }
    fitWindowToClient();
    if (placed_ && startUpPosition_ == 0)
        window_->move(twipsToPixels(left_), twipsToPixels(top_));
}

void Form::clientResizedByUser(QSize pixels)
{
    // Width and Height read the client area the user sees.
    width_ = pixelsToTwips(pixels.width());
    height_ = pixelsToTwips(pixels.height());
    window_->client()->followUserSize(pixels);
}

void Form::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (borderStyle_ == 0) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        if (controlBox_) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            // Fixed dialogs and tool windows have no minimise or maximise buttons.
            if (borderStyle_ == 1 || borderStyle_ == 2) {
                if (minButton_)
                    flags |= Qt::WindowMinimizeButtonHint;
                if (maxButton_)
                    flags |= Qt::WindowMaximizeButtonHint;
            }
        }
        if (borderStyle_ == 4 || borderStyle_ == 5)
            flags |= Qt::Tool;
        else if (borderStyle_ == 3)
            flags |= Qt::Dialog;
    }
    window_->setWindowFlags(flags);
    if (!sizable())
        window_->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::fitWindowToClient()
{
    // Exactly the client area and the menu bar: the toolkit's own fitting would stretch a
    // small window to a minimum size, leaving a strip beyond the client area.
    window_->setMinimumSize(0, 0);
    window_->resize(window_->sizeHint());
}

void Form::placeWindow()
{
    fitWindowToClient();
    const QScreen* screen = QGuiApplication::primaryScreen();
    switch (startUpPosition_) {
    case 0: // manual: the described position of the client area's window
        window_->move(twipsToPixels(left_), twipsToPixels(top_));
        break;
    case 1:
    case 2:
        if (screen) {
            const QRect area = screen->availableGeometry();
            const QSize size = window_->frameGeometry().size();
            window_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        }
        break;
    default: // the window system's own placement
        break;
    }
}

} // namespace rt
