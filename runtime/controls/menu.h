#pragma once

#include "controls/control.h"

class QAction;
class QKeySequence;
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
    bool Enabled() const override;
    void setEnabled(bool enabled) override;
    bool Visible() const override;
    void setVisible(bool visible) override;

    QKeySequence Shortcut() const;
    void setShortcut(const QString& keys);
    // A window list: the parent window appends one entry per open child window to this menu.
    bool WindowList() const { return windowList_; }

    Menu* parentMenu() const { return parentMenu_; }
    QAction* action() const { return action_; }
    QMenu* subMenu() const { return subMenu_; }

protected:
    void applyProperty(const QString& name, const QVariant& value) override;
    void geometryChanged() override {}

private:
    friend class Form;
    // Puts the item on its menu, once its description has been applied (a change to an item on
    // a menu is told to the menu): after the items there, or right below (above) another one.
    void attach();
    void attachNextTo(const Menu& neighbour, bool below);
    // Takes the item off its menu for good.
    void detach();
    QWidget* owner() const;
    Menu* parentMenu_;
    QMenuBar* bar_;
    QAction* action_;
    QMenu* subMenu_ = nullptr;
    QString caption_;
    bool checked_ = false;
    bool windowList_ = false;
};

// Lets a menu item's shortcut (Ctrl+E) win over the editing keys of the focused control, so
// that it works wherever the focus is while the window is active. The input router's
// application filter hands it each key's ShortcutOverride that it lets pass.
class MenuShortcuts
{
public:
    // True when the key is a shortcut of the form's menus: the event is then ignored, left to
    // the menu item.
    static bool shortcutOverride(QObject* watched, QEvent* event);
};

} // namespace rt
