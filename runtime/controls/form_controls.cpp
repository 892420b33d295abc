// A form's controls: built from its description, looked up by name, and gathered in control
// arrays, which grow and shrink at run time.
#include "form.h"

#include "controls/control_factory.h"
#include "controls/label.h"
#include "controls/menu.h"

#include <QPointer>
#include <QThread>
#include <QWidget>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace rt {

namespace {
// Told by the kind's name: a cast asking the type's hierarchy costs more, at every element. The
// name is held once for all the controls of a kind, so that once one is met its address tells.
bool isKind(const Control* c, QLatin1String name, const QString*& met)
{
    if (met)
        return &c->kind() == met;
    if (c->kind() != name)
        return false;
    met = &c->kind();
    return true;
}
const QString* labelKind = nullptr;
const QString* menuKind = nullptr;
Label* asLabel(Control* c) { return isKind(c, "Label"_L1, labelKind) ? static_cast<Label*>(c) : nullptr; }
Menu* asMenu(Control* c) { return isKind(c, "Menu"_L1, menuKind) ? static_cast<Menu*>(c) : nullptr; }
} // namespace

namespace {
// Unloaded elements' widgets not yet deleted, each with the depth of the event loop that
// unloaded it. Never destroyed, like the table of owners: forms may outlive the statics.
struct Unloaded
{
    QPointer<QWidget> widget;
    int loopLevel;
};
std::vector<Unloaded>& unloaded()
{
    static auto* widgets = new std::vector<Unloaded>;
    return *widgets;
}
QObject& hider()
{
    static auto* object = new QObject;
    return *object;
}

// The loop that unloaded an element deletes its widget before it repaints anything. A loop
// within it (a handler that unloads an element, then opens a box or a pop-up) deletes nothing
// posted before it, and hides the widget instead, before it repaints.
// Where an element stands in one of the form's lists, looked for from both ends at once: the
// elements made at run time stand together at the end, and a program unloads an array from its
// last element down or from its first up.
template <class List, class Is> typename List::iterator placeIn(List& list, Is is)
{
    std::size_t front = 0;
    std::size_t back = list.size();
    while (front < back) {
        if (is(list[--back]))
            return list.begin() + std::ptrdiff_t(back);
        if (front == back)
            break;
        if (is(list[front]))
            return list.begin() + std::ptrdiff_t(front);
        ++front;
    }
    return list.end();
}

void hideInNestedLoops(QWidget* w, int loopLevel)
{
    std::vector<Unloaded>& pending = unloaded();
    if (pending.empty())
        QMetaObject::invokeMethod(
            &hider(),
            [] {
                const int level = QThread::currentThread()->loopLevel();
                std::vector<Unloaded> those;
                those.swap(unloaded());
                for (const Unloaded& u : those)
                    if (u.widget && level > u.loopLevel)
                        u.widget->hide();
            },
            Qt::QueuedConnection);
    pending.push_back({w, loopLevel});
}
} // namespace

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
        if (auto* l = asLabel(raw))
            labels_.push_back(l);
        if (raw->takesFocus() && raw->widget())
            fields_.push_back(raw);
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
    menu->attach();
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
    Control* raw = nullptr;
    if (auto* patternMenu = asMenu(pattern)) {
        // Set on the item before it is on its menu, which hears of no change then: the
        // description's properties are left as they are, not copied to add these two.
        auto menu = std::make_unique<Menu>(this, d, patternMenu->parentMenu(), window_->menuBar());
        menu->applyDescription(d);
        menu->setEnabled(pattern->Enabled());
        menu->setVisible(false);
        // Right below the element with the next lower index, else right above the next higher.
        bool below = true;
        if (auto* neighbour = static_cast<Menu*>(array.neighbourOf(index, &below)))
            menu->attachNextTo(*neighbour, below);
        else
            menu->attach();
        raw = menu.get();
        controls_.push_back(std::move(menu));
    } else {
        const int lastTab = lastTabIndex();
        // Beside the description, not written into a copy of its properties: copying them at
        // every element cost more than setting them.
        const Control::Loaded loaded{pattern->Enabled(), pattern->Left(),   pattern->Top(),
                                     pattern->Width(),   pattern->Height(), lastTab + 1};
        QWidget* parentWidget = pattern->widget() ? pattern->widget()->parentWidget() : window_->client();
        std::unique_ptr<Control> c = createControl(this, d, parentWidget);
        c->container_ = pattern->container_;
        c->applyDescription(d, &loaded);
        raw = c.get();
        controls_.push_back(std::move(c));
        if (auto* l = asLabel(raw))
            labels_.push_back(l);
        if (raw->takesFocus() && raw->widget())
            fields_.push_back(raw);
    }
    array.add(raw);
    return *raw;
}

void Form::unloadElement(Control* c)
{
    // Gone for the handlers at once; the objects go once the event that unloaded them is over.
    c->forgetHandlers();
    const auto it = placeIn(controls_, [c](const auto& p) { return p.get() == c; });
    std::unique_ptr<Control> owned = std::move(*it);
    controls_.erase(it);
    if (settled_ == c)
        settled_ = nullptr;
    if (c->TabIndex() == lastTab_)
        lastTabKnown_ = false;
    // A menu item is no label and no field, and has no widget of its own. A label is asked for
    // first: the kind of the one array that most often grows long.
    Label* l = asLabel(c);
    if (Menu* menu = l ? nullptr : asMenu(c)) {
        menu->detach();
        owned.release()->deleteLater();
        return;
    }
    // Both looked for from either end, like the control itself.
    if (l) {
        labels_.erase(placeIn(labels_, [l](const Label* x) { return x == l; }));
        // Gone, it names no field more: only those it named look for another; the others'
        // labels are as they were.
        if (built_)
            for (Control* f : fields_)
                if (f->namingLabel_ == l)
                    updateAccessibleName(*f);
    }
    // Only what takes the focus was made a field.
    if (c->takesFocus())
        if (const auto f = placeIn(fields_, [c](const Control* x) { return x == c; }); f != fields_.end())
            fields_.erase(f);
    if (QWidget* w = c->widget()) {
        // Whose the focus is, asked only when it lies in the element's widget at all; a widget
        // with no children (a label's) holds no other.
        QWidget* focused = window_->focusWidget();
        if (focused && (focused == w || (!w->children().isEmpty() && w->isAncestorOf(focused))) && intendedFocus() == c)
            focusNext(false);
        // Gone for the user at once: clicks fall through to what lies below it and no focus
        // reaches it. It is not hidden as well, which costs more than deleting it shown: the
        // loop deletes it before it repaints the form.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->setFocusPolicy(Qt::NoFocus);
        // Deleted with the control, in its deferred deletion: one posted event, not two.
        c->deletesWidget_ = true;
        // The form's thread is the one whose loop runs: asked of it, not of the thread's
        // own storage, which costs five times as much.
        hideInNestedLoops(w, thread()->loopLevel());
    }
    owned.release()->deleteLater();
}

int Form::lastTabIndex() const
{
    if (!lastTabKnown_) {
        lastTab_ = -1;
        for (const auto& c : controls_)
            lastTab_ = std::max(lastTab_, c->TabIndex());
        lastTabKnown_ = true;
    }
    return lastTab_;
}

void Form::tabIndexChanged(int from, int to)
{
    if (to >= lastTab_)
        lastTab_ = to;
    else if (from == lastTab_)
        lastTabKnown_ = false;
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

} // namespace rt
