#include "menu.h"

#include "controls/form.h"
#include "forms/units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <algorithm>

namespace rt {

namespace {
// The action of an item without sub-items, which knows its item: one receiver hears them all.
class ItemAction : public QAction
{
public:
    ItemAction(const QString& text, QObject* parent, Menu* item) : QAction(text, parent), item(item) {}
    // Null once the item has gone before its action.
    Menu* item;
};

// The menu of an item with sub-items, with their list.
class BranchMenu : public QMenu
{
public:
    using QMenu::QMenu;
    std::vector<Menu*> items;
};
} // namespace

// Hears every item's action being triggered, however it was (a click or a key in an open menu,
// an access key, the item's shortcut, a screen reader's press). A connection to a function of
// each item's own would cost every item, also each element loaded at run time, a block of the
// toolkit's slot data besides the connection.
class MenuChooser : public QObject
{
    Q_OBJECT
public:
    static MenuChooser& instance()
    {
        // Never destroyed: forms may outlive the statics at the program's end.
        static auto* chooser = new MenuChooser;
        return *chooser;
    }
    static int triggeredSignal()
    {
        static const int index = QMetaMethod::fromSignal(&QAction::triggered).methodIndex();
        return index;
    }
    static int chosenSlot()
    {
        static const int index = staticMetaObject.indexOfSlot("chosen()");
        return index;
    }

public Q_SLOTS:
    void chosen()
    {
        if (Menu* item = static_cast<ItemAction*>(sender())->item)
            item->chosen();
    }
};

Menu::Menu(Form* form, const ObjectDescription& d, Menu* parentMenu, QMenuBar* bar) : Control(form, d)
{
    // The item it stands in is its container.
    setContainer(parentMenu);
    if (!d.children.isEmpty()) {
        auto* menu = new BranchMenu(bar);
        branch_ = true;
        menu->setObjectName(d.displayName());
        action_ = menu->menuAction();
        QObject::connect(menu, &QMenu::aboutToShow, this, [this] { raise(QStringLiteral("Click")); });
    }
    // The item itself bears no name: it is found by its caption, and a name would cost every
    // item, also each element loaded at run time, a block of the toolkit's extra object data.
}

void Menu::makeAction()
{
    const bool separator = caption_ == QLatin1String("-");
    // A separator with a text would be drawn as a titled section.
    action_ = new ItemAction(separator ? QString() : caption_, parentForm().menuBar(), this);
    if (separator)
        action_->setSeparator(true);
    if (checked_) {
        action_->setCheckable(true);
        action_->setChecked(true);
    }
    if (!enabled_)
        action_->setEnabled(false);
    // Not the item as the receiver: that would cost every item, also each element loaded at run
    // time, a block of the toolkit's connection data.
    QMetaObject::connect(action_, MenuChooser::triggeredSignal(), &MenuChooser::instance(), MenuChooser::chosenSlot());
}

void Menu::chosen()
{
    // The item's check mark is the program's to set, not the click's.
    action_->setChecked(checked_);
    raise(QStringLiteral("Click"));
}

// A menu's own action is its child.
QMenu* Menu::subMenu() const { return branch_ ? static_cast<BranchMenu*>(action_->parent()) : nullptr; }

std::vector<Menu*>& Menu::items() const { return static_cast<BranchMenu*>(action_->parent())->items; }

QAction* Menu::action()
{
    if (!action_)
        makeAction();
    return action_;
}

void Menu::Move(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

Menu::~Menu()
{
    // An unloaded item's action (or menu) goes with it, once the event that unloaded it is over.
    if (gone_) {
        if (branch_)
            delete subMenu();
        else
            delete action_;
    } else if (action_ && !branch_)
        static_cast<ItemAction*>(action_)->item = nullptr;
}

QWidget* Menu::owner() const
{
    if (Menu* parent = parentMenu(); parent && parent->branch_)
        return parent->subMenu();
    return parentForm().menuBar();
}

std::vector<Menu*>& Menu::siblings() const { return parentMenu() ? parentMenu()->items() : parentForm().menuBarItems_; }

void Menu::attach()
{
    siblings().push_back(this);
    listed_ = true;
    if (onMenu())
        owner()->addAction(action());
}

void Menu::attachNextTo(const Menu& neighbour, bool below)
{
    std::vector<Menu*>& row = siblings();
    // Looked for from the end: a new element mostly goes after the last one made.
    const auto at = std::find(row.rbegin(), row.rend(), &neighbour);
    if (at == row.rend()) {
        attach();
        return;
    }
    row.insert(below ? at.base() : std::prev(at.base()), this);
    listed_ = true;
    if (onMenu())
        putOnMenu();
}

void Menu::putOnMenu()
{
    if (!action_)
        makeAction();
    const std::vector<Menu*>& row = siblings();
    const auto self = std::find(row.rbegin(), row.rend(), this);
    QWidget* menu = owner();
    // Right above the next item on the menu; else right below the one before it, so that a
    // window list's entries stay after the items; else first.
    for (auto next = self.base(); next != row.end(); ++next)
        if ((*next)->onMenu()) {
            menu->insertAction((*next)->action_, action_);
            return;
        }
    QAction* above = nullptr;
    {
        // Released before the insertion, which would otherwise copy the menu's whole list.
        const QList<QAction*> actions = menu->actions();
        const auto before = std::find_if(std::next(self), row.rend(), [](const Menu* m) { return m->onMenu(); });
        above = actions.value(before == row.rend() ? 0 : actions.lastIndexOf((*before)->action_) + 1, nullptr);
    }
    menu->insertAction(above, action_);
}

void Menu::detach()
{
    std::vector<Menu*>& row = siblings();
    row.erase(std::prev(std::find(row.rbegin(), row.rend(), this).base()));
    listed_ = false;
    if (onMenu())
        owner()->removeAction(action_);
    gone_ = true;
}

void Menu::setCaption(const QString& caption)
{
    caption_ = caption;
    if (!action_)
        return;
    const bool separator = caption == QLatin1String("-");
    action_->setSeparator(separator);
    // A separator with a text would be drawn as a titled section.
    action_->setText(separator ? QString() : caption);
}

void Menu::setChecked(bool checked)
{
    checked_ = checked;
    if (!action_)
        return;
    // An unchecked item shows no box, only a checked one its mark.
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

void Menu::setShortcut(const QString& keys)
{
    // "Ctrl+E", "Shift+F5" and the like; the reader refuses any other in a description, so
    // another is a fault of the program's code.
    QKeySequence sequence;
    if (!shortcutFromText(keys, sequence))
        throw std::logic_error(QStringLiteral("%1: no shortcut key %2").arg(Name(), keys).toStdString());
    // Kept by the action, made now if it is not yet: few items have a shortcut.
    QAction* a = action();
    // Only while the form's window is active, not while a box or another window is.
    a->setShortcutContext(Qt::WindowShortcut);
    a->setShortcut(sequence);
    hasShortcut_ = !sequence.isEmpty();
}

void Menu::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (action_)
        action_->setEnabled(enabled);
}

void Menu::setVisible(bool visible)
{
    if (visible == visible_)
        return;
    visible_ = visible;
    if (branch_)
        action_->setVisible(visible);
    else if (!listed_)
        ; // still being made: attach() puts it where it belongs
    else if (visible)
        putOnMenu();
    else
        owner()->removeAction(action_);
}

void Menu::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Caption"))
        setCaption(value.toString());
    else if (name == QLatin1String("Checked"))
        setChecked(value.toBool());
    else if (name == QLatin1String("WindowList"))
        windowList_ = value.toBool();
    else if (name == QLatin1String("Shortcut"))
        setShortcut(value.toString());
    else
        Control::applyProperty(name, value);
}

bool MenuShortcuts::shortcutOverride(QWidget* watched, QKeyEvent* key)
{
    // Alt with a letter stays with the access keys of the controls and the menu bar.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier))
        return false;
    Control* c = Control::fromWidget(watched);
    // Every key passes here: a form without menus has no shortcut to look for.
    if (!c || !c->parentForm().hasMenus())
        return false;
    const QKeySequence pressed(QKeyCombination(mods, static_cast<Qt::Key>(key->key())));
    if (!c->parentForm().menuItemWithShortcut(pressed))
        return false;
    // Not wanted by the control: the shortcut goes to the menu item.
    key->ignore();
    return true;
}

} // namespace rt

#include "menu.moc"
