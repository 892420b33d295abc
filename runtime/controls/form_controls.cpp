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
// Told by the kind's name: a cast asking the type's hierarchy costs more, at every element.
Label* asLabel(Control* c) { return c->kind() == "Label"_L1 ? static_cast<Label*>(c) : nullptr; }
Menu* asMenu(Control* c) { return c->kind() == "Menu"_L1 ? static_cast<Menu*>(c) : nullptr; }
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
void hideInNestedLoops(QWidget* w)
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
    pending.push_back({w, QThread::currentThread()->loopLevel()});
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

void Form::unloadElement(ControlArrayBase& array, short index)
{
    Control* c = &array.at(index);
    array.remove(index);
    // Gone for the handlers at once; the objects go once the event that unloaded them is over.
    c->forgetHandlers();
    // From the end: the elements made at run time stand there, the last one made last.
    const auto back = std::find_if(controls_.rbegin(), controls_.rend(), [c](const auto& p) { return p.get() == c; });
    const auto it = std::prev(back.base());
    std::unique_ptr<Control> owned = std::move(*it);
    controls_.erase(it);
    if (settled_ == c)
        settled_ = nullptr;
    if (c->TabIndex() == lastTab_)
        lastTabKnown_ = false;
    // A menu item is no label and no field, and has no widget of its own.
    if (auto* menu = asMenu(c)) {
        menu->detach();
        Menu::deleteUnloaded(std::move(owned));
        return;
    }
    // Both looked for from the end, like the control itself.
    if (auto* l = asLabel(c)) {
        labels_.erase(std::prev(std::find(labels_.rbegin(), labels_.rend(), l).base()));
        // Gone, it names no field more: only those it named look for another; the others'
        // labels are as they were.
        if (built_)
            for (Control* f : fields_)
                if (f->namingLabel_ == l)
                    updateAccessibleName(*f);
    }
    if (const auto f = std::find(fields_.rbegin(), fields_.rend(), c); f != fields_.rend())
        fields_.erase(std::prev(f.base()));
    if (QWidget* w = c->widget()) {
        // Whose the focus is, asked only when it lies in the element's widget at all.
        QWidget* focused = window_->focusWidget();
        if (focused && (focused == w || w->isAncestorOf(focused)) && intendedFocus() == c)
            focusNext(false);
        // Gone for the user at once: clicks fall through to what lies below it and no focus
        // reaches it. It is not hidden as well, which costs more than deleting it shown: the
        // loop deletes it before it repaints the form.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->setFocusPolicy(Qt::NoFocus);
        // Deleted with the control, in its deferred deletion: one posted event, not two.
        c->deletesWidget_ = true;
        hideInNestedLoops(w);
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
