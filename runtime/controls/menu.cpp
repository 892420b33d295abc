#include "menu.h"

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
        action_ = new QAction(bar);
        QObject::connect(action_, &QAction::triggered, this, [this] {
            // The item's check mark is the program's to set, not the click's.
            action_->setChecked(checked_);
            raise(QStringLiteral("Click"));
        });
    }
    action_->setObjectName(d.displayName());
    if (parentMenu_ && parentMenu_->subMenu_)
        parentMenu_->subMenu_->addAction(action_);
    else
        bar_->addAction(action_);
}

Menu::~Menu() = default;

QStringList Menu::events() const { return {"Click"}; }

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
        action_->setShortcut(QKeySequence(value.toString()));
    else
        Control::applyProperty(name, value);
}

} // namespace rt
