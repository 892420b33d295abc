// A form's own life: built, loaded, shown, hidden and unloaded; its caption, colours and
// properties, and its menus. The window, the controls and arrays, the focus and the accessible
// names live in form_window.cpp, form_controls.cpp, form_focus.cpp and form_accessible_names.cpp.
#include "form.h"

#include "controls/input_router.h"
#include "controls/mdi_form.h"
#include "controls/menu.h"
#include "controls/mouse_router.h"
#include "controls/print_surface.h"
#include "controls/program_host.h"
#include "controls/window_hints.h"
#include "forms/units.h"
#include "values/error.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace rt {

Form::Form(const QString& descriptionName) : Form(descriptionName, embeddedFormDescription(descriptionName)) {}

Form::Form(const QString& descriptionName, const ObjectDescription& d)
    : Control(this, d), descriptionName_(descriptionName)
{
    InputRouter::install();
    window_ = new FormWindow(this);
    setWidget(window_);
    window_->setWindowIcon(programHost().windowSystemIcon());
    printSurface_ = new PrintSurface(window_->client(), window_);
    window_->client()->printSurface_ = printSurface_;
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
    fields_.clear();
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

bool Form::hasMenus() const { return window_ && window_->menuBar_; }

Menu* Form::menuItemWithShortcut(const QKeySequence& key) const
{
    if (key.isEmpty())
        return nullptr;
    for (const auto& c : controls_)
        if (auto* m = dynamic_cast<Menu*>(c.get()); m && m->Enabled() && m->Visible() && m->Shortcut() == key)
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

} // namespace rt
