#include "menu.h"

#include "controls/form.h"
#include "forms/units.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace rt {

Menu::Menu(Form* form, const ObjectDescription& d, Menu* parentMenu, QMenuBar* bar)
    : Control(form, d), parentMenu_(parentMenu), bar_(bar)
{
    if (!d.children.isEmpty()) {
        subMenu_ = new QMenu(bar);
        subMenu_->setObjectName(d.displayName());
        action_ = subMenu_->menuAction();
        QObject::connect(subMenu_, &QMenu::aboutToShow, this, [this] { raise(QStringLiteral("Click")); });
    } else {
        // Made with its caption: set afterwards, the caption would be one change more to tell.
        const QString caption = d.properties.value(QStringLiteral("Caption")).toString();
        action_ = new QAction(caption == QLatin1String("-") ? QString() : caption, bar);
        QObject::connect(action_, &QAction::triggered, this, [this] {
            // The item's check mark is the program's to set, not the click's.
            action_->setChecked(checked_);
            raise(QStringLiteral("Click"));
        });
    }
    // The item itself bears no name: it is found by its caption, and a name would cost every
    // item, also each element loaded at run time, a block of the toolkit's extra object data.
}

Menu::~Menu() = default;

QWidget* Menu::owner() const
{
    if (parentMenu_ && parentMenu_->subMenu_)
        return parentMenu_->subMenu_;
    return bar_;
}

void Menu::attach() { owner()->addAction(action_); }

void Menu::attachNextTo(const Menu& neighbour, bool below)
{
    QWidget* menu = owner();
    QAction* before = neighbour.action_;
    if (below) {
        // Looked for from the end: a new element mostly goes after the last one made.
        const QList<QAction*> actions = menu->actions();
        before = actions.value(actions.lastIndexOf(neighbour.action_) + 1, nullptr);
    }
    menu->insertAction(before, action_);
}

void Menu::detach()
{
    owner()->removeAction(action_);
    action_->deleteLater();
    if (subMenu_)
        subMenu_->deleteLater();
}

void Menu::setCaption(const QString& caption)
{
    caption_ = caption;
    const bool separator = caption == QLatin1String("-");
    action_->setSeparator(separator);
    // A separator with a text would be drawn as a titled section.
    action_->setText(separator ? QString() : caption);
}

void Menu::setChecked(bool checked)
{
    checked_ = checked;
    // An unchecked item shows no box, only a checked one its mark.
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

QKeySequence Menu::Shortcut() const { return action_->shortcut(); }

void Menu::setShortcut(const QString& keys)
{
    // "Ctrl+E", "Shift+F5" and the like; the reader refuses any other in a description, so
    // another is a fault of the program's code.
    QKeySequence sequence;
    if (!shortcutFromText(keys, sequence))
        throw std::logic_error(QStringLiteral("%1: no shortcut key %2").arg(Name(), keys).toStdString());
    action_->setShortcut(sequence);
    // Only while the form's window is active, not while a box or another window is.
    action_->setShortcutContext(Qt::WindowShortcut);
}

bool Menu::Enabled() const { return action_->isEnabled(); }

void Menu::setEnabled(bool enabled) { action_->setEnabled(enabled); }

bool Menu::Visible() const { return action_->isVisible(); }

void Menu::setVisible(bool visible) { action_->setVisible(visible); }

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

bool MenuShortcuts::shortcutOverride(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Alt with a letter stays with the access keys of the controls and the menu bar.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier))
        return false;
    Control* c = Control::fromWidget(static_cast<QWidget*>(watched));
    // Every key passes here: a form without menus has no shortcut to look for.
    if (!c || !c->parentForm().hasMenus())
        return false;
    const QKeySequence pressed(QKeyCombination(mods, static_cast<Qt::Key>(key->key())));
    if (!c->parentForm().menuItemWithShortcut(pressed))
        return false;
    // Not wanted by the control: the shortcut goes to the menu item.
    event->ignore();
    return true;
}

} // namespace rt
