/*
 * Wraps a push button so that the user's presses and click() meet in one place, the widget's
 * clicked signal, whose connection raises Click. The caption is held by the widget alone, while
 * the style and the Default and Cancel marks are members filled from the description. The style
 * matters when the palette is built, where it decides between the control's own colour and the
 * system's face.
 */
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

QString CommandButton::Caption() const { return button_->text(); }

void CommandButton::setCaption(const QString& caption) { button_->setText(caption); }

// Does nothing while the button is disabled; otherwise Click comes through the signal connected in
// the constructor, so it must not be raised here as well.
void CommandButton::click()
{
    if (button_->isEnabled())
        button_->click();
}

void CommandButton::applyPalette()
{
    QPalette p = button_->palette();
    // The standard style keeps the system's button face; only the graphical style shows BackColor.
    p.setColor(QPalette::Button, style_ == 1 ? colourFromValue(BackColor()) : buttonFace());
    button_->setProperty(flatFaceProperty, style_ == 1);
    // Set for both groups, so the text keeps its colour when the window loses activation.
    p.setColor(QPalette::Active, QPalette::ButtonText, colourFromValue(ForeColor()));
    p.setColor(QPalette::Inactive, QPalette::ButtonText, colourFromValue(ForeColor()));
    // Greyed, but still legible on a coloured face.
    p.setColor(QPalette::Disabled, QPalette::ButtonText, colourFromValue(SystemColour::GreyText));
    button_->setPalette(p);
}

void CommandButton::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Caption"))
        setCaption(value.toString());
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
