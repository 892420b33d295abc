#pragma once

#include "controls/control.h"

#include <QKeySequence>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;

namespace rt {

// A menu item: on the menu bar, or inside another item. An item with sub-items opens them;
// one without raises Click when chosen, on the menu bar too. A caption of "-" is a separator.
class Menu : public Control
{
public:
    Menu(Form* form, const ObjectDescription& description, Menu* parentMenu, QMenuBar* bar);
    ~Menu() override;

    static constexpr EventSet Events{event::Click};
    EventSet raisedEvents() const override { return Events; }
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool Checked() const { return checked_; }
    void setChecked(bool checked);
    bool Enabled() const override { return enabled_; }
    void setEnabled(bool enabled) override;
    bool Visible() const override { return visible_; }
    void setVisible(bool visible) override;

    QKeySequence Shortcut() const { return hasShortcut_ ? action_->shortcut() : QKeySequence(); }
    void setShortcut(const QString& keys);
    // A window list: the parent window appends one entry per open child window to this menu.
    bool WindowList() const { return windowList_; }

    Menu* parentMenu() const { return static_cast<Menu*>(container()); }
    // The item's action on its menu. An item without sub-items has one from the time it first
    // stands on its menu or is given a shortcut, or is asked for it here.
    QAction* action();
    QMenu* subMenu() const;

protected:
    void applyProperty(const QString& name, const QVariant& value) override;
    void geometryChanged() override {}
    // A menu item has no place on the form: what a description says of one is kept, and no
    // label is looked at for it.
    void Move(int left, int top, int width, int height) override;

private:
    friend class Form;
    friend class MenuChooser;
    // Chosen by the user, a key or a screen reader: raises Click.
    void chosen();
    // Takes the item into its menu's order once its description has been applied (a change to
    // an item on a menu is told to the menu): after the items there, or right below (above)
    // another one.
    void attach();
    void attachNextTo(const Menu& neighbour, bool below);
    // Takes the item out of its menu for good; its action goes with the item.
    void detach();
    // The items beside this one, in their menu's order, hidden ones too.
    std::vector<Menu*>& siblings() const;
    // An item without sub-items stands on its menu only while it is visible: hidden, it is off
    // it, so that what changes on it then (a loaded element's caption) tells no menu, and its
    // action is never hidden and shown again. An item with sub-items stays on, hidden by its
    // action, so that the shortcuts of its items stay as they are.
    bool onMenu() const { return branch_ || visible_; }
    // Onto its menu, at its place among the items on it.
    void putOnMenu();
    // The action of an item without sub-items, made once with its caption and state: a loaded
    // element, hidden until the program has given it its caption, makes it once, when shown,
    // and tells the toolkit of no change before.
    void makeAction();
    QWidget* owner() const;
    // The sub-items of an item with sub-items, in order: kept by its menu, so that no other item
    // holds a place for them (nor for a shortcut, which the action keeps), also no element
    // loaded at run time.
    std::vector<Menu*>& items() const;
    QAction* action_ = nullptr;
    QString caption_;
    bool checked_ : 1 = false;
    bool windowList_ : 1 = false;
    bool enabled_ : 1 = true;
    bool visible_ : 1 = true;
    bool listed_ : 1 = false;
    bool gone_ : 1 = false;
    // Whether it has sub-items, and then its action is its menu's.
    bool branch_ : 1 = false;
    bool hasShortcut_ : 1 = false;
};

// Lets a menu item's shortcut (Ctrl+E) win over the editing keys of the focused control, so
// that it works wherever the focus is while the window is active. The input router's
// application filter hands it each key's ShortcutOverride that it lets pass.
class MenuShortcuts
{
public:
    // True when the key is a shortcut of the form's menus: the event is then ignored, left to
    // the menu item.
    static bool shortcutOverride(QWidget* watched, QKeyEvent* event);
};

} // namespace rt
