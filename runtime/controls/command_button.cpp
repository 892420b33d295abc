#include "command_button.h"

#include "controls/program_host.h"
#include "forms/units.h"

#include <QPushButton>

namespace rt {

CommandButton::CommandButton(Form* form, const ObjectDescription& d, QWidget* parent)
    : Control(form, d), button_(new QPushButton(parent))
{
    setWidget(button_);
    button_->setAutoDefault(false);
    button_->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(button_, &QPushButton::clicked, this, [this] { raise(QStringLiteral("Click")); });
}

QStringList CommandButton::events() const
{
    return {"Click", "GotFocus", "LostFocus", "KeyPress", "KeyDown", "KeyUp", "MouseDown", "MouseMove", "MouseUp"};
}

QString CommandButton::Caption() const { return button_->text(); }

void CommandButton::setCaption(const QString& caption) { button_->setText(caption); }

void CommandButton::setBackColor(quint32 colour)
{
    backColor_ = colour;
    applyPalette();
}

void CommandButton::click()
{
    if (button_->isEnabled())
        button_->click();
}

void CommandButton::applyPalette()
{
    if (!described())
        return; // once, when the whole description is applied
    QPalette p = button_->palette();
    // The standard style keeps the system's button face; only the graphical style shows BackColor.
    p.setColor(QPalette::Button, style_ == 1 ? colourFromValue(backColor_) : buttonFace());
    button_->setProperty(flatFaceProperty, style_ == 1);
    p.setColor(QPalette::Active, QPalette::ButtonText, colourFromValue(foreColor_));
    p.setColor(QPalette::Inactive, QPalette::ButtonText, colourFromValue(foreColor_));
    // Greyed, but still legible on a coloured face.
    p.setColor(QPalette::Disabled, QPalette::ButtonText, colourFromValue(0x80000011));
    button_->setPalette(p);
}

void CommandButton::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Caption"))
        setCaption(value.toString());
    else if (name == QLatin1String("BackColor"))
        setBackColor(value.toUInt());
    else if (name == QLatin1String("ForeColor"))
        foreColor_ = value.toUInt(); // the colours are set once the whole description is applied
    else if (name == QLatin1String("Style"))
        style_ = value.toInt();
    else if (name == QLatin1String("Default"))
        default_ = value.toBool();
    else if (name == QLatin1String("Cancel"))
        cancel_ = value.toBool();
    else
        Control::applyProperty(name, value);
}

} // namespace rt
