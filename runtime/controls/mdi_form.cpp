#include "mdi_form.h"

#include "controls/input_router.h"
#include "controls/menu.h"
#include "controls/program_host.h"
#include "forms/units.h"
#include "values/error.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSet>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace rt {

namespace {
// The client area asks for the described size; the window is sizable around it.
class ChildArea : public QMdiArea
{
public:
    ChildArea(const Form* form, QWidget* parent) : QMdiArea(parent), form_(form) {}
    QSize sizeHint() const override { return {twipsToPixels(form_->Width()), twipsToPixels(form_->Height())}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

private:
    const Form* form_;
};

// How far each child window of a cascade stands from the one before: its title bar.
int cascadeStep(const QMdiSubWindow* frame)
{
    return frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame) +
           frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
}

// How many of the frames, from the first, already stand as raising each in turn would leave them:
// in that order, right above every other child window. Raising those again changes nothing.
std::size_t alreadyStacked(const QList<QMdiSubWindow*>& stacking, const std::vector<QMdiSubWindow*>& frames)
{
    const QSet<QMdiSubWindow*> arranged(frames.begin(), frames.end());
    qsizetype above = 0; // past the topmost child that is not arranged
    for (qsizetype i = 0; i < stacking.size(); ++i)
        if (!arranged.contains(stacking[i]))
            above = i + 1;
    std::size_t k = 0;
    while (k < frames.size() && above < stacking.size() && stacking[above] == frames[k]) {
        ++k;
        ++above;
    }
    return k;
}

MDIForm* parentWindow()
{
    auto* parent = dynamic_cast<MDIForm*>(&programHost().mdiParent());
    if (!parent)
        throw std::logic_error("the parent window of a child window is an MDIForm");
    return parent;
}
} // namespace

MDIForm::MDIForm(const QString& descriptionName) : Form(descriptionName)
{
    QWidget* client = window()->client();
    area_ = new ChildArea(this, client);
    area_->setObjectName(QStringLiteral("%1.area").arg(Name()));
    // The area watches every key of the application for a Ctrl+Tab of its own; the runtime's
    // keys for the children come first.
    InputRouter::comeFirst();
    applyPalette();
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area_);
    letClientGrow();
    // A parent window is always sizable.
    window()->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);

    QObject::connect(area_, &QMdiArea::subWindowActivated, this, [this] { scheduleWindowListRefresh(); });
    for (Control* c : controls())
        if (auto* m = dynamic_cast<Menu*>(c); m && m->WindowList() && m->subMenu())
            QObject::connect(m->subMenu(), &QMenu::aboutToShow, this, [this] { refreshWindowList(); });
    refreshWindowList();
}

MDIForm::~MDIForm() = default;

void MDIForm::geometryChanged()
{
    Form::geometryChanged();
    letClientGrow();
}

void MDIForm::applyPalette()
{
    Form::applyPalette();
    // Left at the form's default, the workspace takes the system's colour for it.
    if (area_)
        area_->setBackground(colourFromValue(
            BackColor() == SystemColour::ButtonFace ? SystemColour::ApplicationWorkspace : BackColor()));
}

void MDIForm::letClientGrow()
{
    QWidget* client = window()->client();
    client->setMinimumSize(0, 0);
    client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void MDIForm::attach(Form& child)
{
    MDIForm* parent = parentWindow();
    FormWindow* w = child.window();
    auto* frame = parent->area_->addSubWindow(w);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    // Its title bar draws the icon, scaled.
    frame->setWindowIcon(programHost().programIcon());
    frame->hide();
    // The frame fits the described client area; from then on the client follows the frame.
    frame->resize(frame->sizeHint());
    w->client()->setMinimumSize(0, 0);
    w->client()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    child.mdiFrame_ = frame;
    QObject::connect(w, &QWidget::windowTitleChanged, parent, [parent] { parent->scheduleWindowListRefresh(); });
}

void MDIForm::show(Form& child)
{
    QMdiSubWindow* frame = child.mdiFrame_;
    auto* parent = dynamic_cast<MDIForm*>(&programHost().mdiParent());
    if (!frame || !parent)
        return;
    if (!child.placed_) {
        // A new child opens a step down and right from the last one opened, back at the top
        // corner when it would leave the client area.
        const QRect area = parent->area_->viewport()->rect();
        int opened = 0;
        for (Form* other : parent->childForms())
            if (other != &child)
                ++opened;
        const int step = cascadeStep(frame);
        // The places that fit: the corner, and each step while the whole frame stays inside.
        const int room = std::min(area.width() - frame->width(), area.height() - frame->height());
        const int rowsFit = room < 0 ? 1 : room / std::max(1, step) + 1;
        const int at = (opened % rowsFit) * step;
        frame->move(at, at);
        child.placed_ = true;
        frame->show();
        parent->area_->setActiveSubWindow(frame);
        child.focusFirstControl();
    } else {
        frame->show();
        parent->area_->setActiveSubWindow(frame);
    }
    parent->scheduleWindowListRefresh();
}

std::vector<Form*> MDIForm::childForms() const
{
    std::vector<Form*> out;
    for (QMdiSubWindow* frame : area_->subWindowList(QMdiArea::CreationOrder)) {
        auto* w = dynamic_cast<FormWindow*>(frame->widget());
        if (w && w->form() && !w->form()->unloading_ && frame->isVisible())
            out.push_back(w->form());
    }
    return out;
}

Form* MDIForm::ActiveForm() const
{
    QMdiSubWindow* frame = area_->currentSubWindow();
    if (!frame || !frame->isVisible())
        return nullptr;
    auto* w = dynamic_cast<FormWindow*>(frame->widget());
    return w ? w->form() : nullptr;
}

QMdiSubWindow* MDIForm::frameOf(const Form& child) const { return child.mdiFrame_; }

MDIForm* MDIForm::holding(const QWidget* widget)
{
    return widget ? dynamic_cast<MDIForm*>(Control::fromWidget(widget->window())) : nullptr;
}

bool MDIForm::childWindowKey(int key, Qt::KeyboardModifiers modifiers)
{
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier, ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if (key == Qt::Key_F4 && ctrl) {
        // Through the frame, as its close box: the form's unload events run as they would.
        if (Form* active = ActiveForm())
            active->mdiFrame_->close();
        return true;
    }
    const bool next = key == Qt::Key_F6 || key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (!next || !(ctrl || ctrlShift))
        return false;
    const std::vector<Form*> open = childForms();
    if (open.empty())
        return true;
    // Shift+Tab arrives as Backtab, with or without Shift.
    const bool backwards = ctrlShift || key == Qt::Key_Backtab;
    const auto at = std::find(open.begin(), open.end(), ActiveForm());
    const std::size_t n = open.size();
    const std::size_t from = at == open.end() ? (backwards ? 0 : n - 1) : std::size_t(at - open.begin());
    area_->setActiveSubWindow(open[(from + (backwards ? n - 1 : 1)) % n]->mdiFrame_);
    return true;
}

void MDIForm::Unload()
{
    // Every child goes before the parent.
    for (QMdiSubWindow* frame : area_->subWindowList(QMdiArea::CreationOrder))
        if (auto* w = dynamic_cast<FormWindow*>(frame->widget()); w && w->form())
            w->form()->Unload();
    Form::Unload();
}

void MDIForm::Arrange(int arrangement)
{
    std::vector<QMdiSubWindow*> frames;
    for (Form* child : childForms())
        if (!child->mdiFrame_->isMinimized())
            frames.push_back(child->mdiFrame_);
    if (frames.empty())
        return;
    // A maximised child comes back to normal first, and its buttons leave the menu bar: the
    // area as it is then is the one to fill.
    bool restored = false;
    for (QMdiSubWindow* f : frames)
        if (f->isMaximized()) {
            f->showNormal();
            restored = true;
        }
    if (restored)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect area = area_->viewport()->rect();
    const int n = static_cast<int>(frames.size());
    switch (arrangement) {
    case Cascade: {
        QMdiSubWindow* active = area_->currentSubWindow();
        if (auto it = std::find(frames.begin(), frames.end(), active); it != frames.end())
            std::rotate(it, it + 1, frames.end());
        const int step = cascadeStep(frames.front());
        const int w = std::max(area.width() - (n - 1) * step, area.width() / 2);
        const int h = std::max(area.height() - (n - 1) * step, area.height() / 2);
        const int fit = std::max(1, std::min(area.width() - w, area.height() - h) / std::max(1, step) + 1);
        const std::size_t inPlace = alreadyStacked(area_->subWindowList(QMdiArea::StackingOrder), frames);
        for (int i = 0; i < n; ++i) {
            const int at = (i % fit) * step;
            frames[static_cast<std::size_t>(i)]->setGeometry(at, at, w, h);
            if (static_cast<std::size_t>(i) >= inPlace)
                frames[static_cast<std::size_t>(i)]->raise();
        }
        if (active)
            area_->setActiveSubWindow(active);
        break;
    }
    case TileHorizontal:
    case TileVertical:
        for (int i = 0; i < n; ++i) {
            QRect r;
            if (arrangement == TileHorizontal) {
                const int top = area.height() * i / n, bottom = area.height() * (i + 1) / n;
                r = QRect(0, top, area.width(), bottom - top);
            } else {
                const int left = area.width() * i / n, right = area.width() * (i + 1) / n;
                r = QRect(left, 0, right - left, area.height());
            }
            frames[static_cast<std::size_t>(i)]->setGeometry(r);
        }
        break;
    default: throw RuntimeError::invalidArgument();
    }
}

void MDIForm::scheduleWindowListRefresh()
{
    // Once the handler that opened, activated or renamed children is over, however many it
    // touched: each refresh remakes one entry per child. Opening the menu refreshes it at once.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (refreshPending_)
                refreshWindowList();
        },
        Qt::QueuedConnection);
}

void MDIForm::refreshWindowList()
{
    refreshPending_ = false;
    for (const QPointer<QAction>& a : listEntries_)
        delete a.data();
    listEntries_.clear();
    Menu* list = nullptr;
    for (Control* c : controls())
        if (auto* m = dynamic_cast<Menu*>(c); m && m->WindowList() && m->subMenu())
            list = m;
    if (!list)
        return;
    const std::vector<Form*> open = childForms();
    if (open.empty())
        return;
    QMenu* menu = list->subMenu();
    listEntries_.push_back(menu->addSeparator());
    const Form* active = ActiveForm();
    for (Form* child : open) {
        QAction* entry = menu->addAction(child->Caption());
        entry->setCheckable(child == active);
        entry->setChecked(child == active);
        QPointer<QMdiSubWindow> frame = child->mdiFrame_;
        QObject::connect(entry, &QAction::triggered, this, [this, frame] {
            if (!frame)
                return;
            // A minimised child chosen in the list comes back to its size.
            if (frame->isMinimized())
                frame->showNormal();
            area_->setActiveSubWindow(frame);
        });
        listEntries_.push_back(entry);
    }
}

} // namespace rt
