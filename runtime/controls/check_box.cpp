/*
 * Keeps a three-state value in value_ and mirrors it onto a Qt check box or a checkable push
 * button, whichever the style calls for. The widget never changes its own state on a click: it
 * calls toggle(), which alters value_ and redraws through show(), and the clicked signal then
 * raises Click. Code goes through setValue(), which raises Click itself.
 */
#include "check_box.h"

#include "controls/program_host.h"
#include "forms/units.h"
#include "values/error.h"

#include <QCheckBox>
#include <QPushButton>

namespace rt {

namespace {
// The box's own Value decides what is shown; a click asks the owner to toggle it.
template <class Base> class TickWidget : public Base
{
public:
    TickWidget(CheckBox* owner, QWidget* parent) : Base(parent), owner_(owner) {}

protected:
    // The toolkit calls this before it emits clicked, so a Click handler already reads the new
    // Value.
    void nextCheckState() override { owner_->toggle(); }
    // The whole rectangle takes the click, not just the tick and its text.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

private:
    CheckBox* owner_;
};
} // namespace

CheckBox::CheckBox(Form* form, const ObjectDescription& d, QWidget* parent) : Control(form, d)
{
    // The style is fixed by the description: it decides which widget the box is.
    style_ = d.properties.value(QStringLiteral("Style")).toInt();
    if (style_ == 1) {
        auto* b = new TickWidget<QPushButton>(this, parent);
        b->setAutoDefault(false);
        b->setProperty(flatFaceProperty, true);
        button_ = b;
    } else {
        auto* b = new TickWidget<QCheckBox>(this, parent);
        b->setTristate(true);
        b->setAutoFillBackground(true);
        button_ = b;
    }
    // A push button ignores setChecked() unless it is checkable.
    button_->setCheckable(true);
    button_->setFocusPolicy(Qt::StrongFocus);
    setWidget(button_);
    QObject::connect(button_, &QAbstractButton::clicked, this, [this] { raise(QStringLiteral("Click")); });
}

void CheckBox::toggle()
{
    // Both 1 and 2 go to 0, so a user's click never greys the box.
    value_ = value_ == 0 ? 1 : 0;
    show();
}

void CheckBox::setValue(int value)
{
    if (value < 0 || value > 2)
        throw RuntimeError::invalidPropertyValue();
    // Setting the value it already has raises nothing.
    if (value == value_)
        return;
    value_ = value;
    show();
    // Raised by hand, because a check state set from code emits no clicked signal.
    raise(QStringLiteral("Click"));
}

void CheckBox::show()
{
    if (auto* box = qobject_cast<QCheckBox*>(button_))
        box->setCheckState(value_ == 0 ? Qt::Unchecked : value_ == 1 ? Qt::Checked : Qt::PartiallyChecked);
    else
        button_->setChecked(value_ != 0);
}

QString CheckBox::Caption() const { return button_->text(); }

void CheckBox::setCaption(const QString& caption) { button_->setText(caption); }

void CheckBox::applyPalette()
{
    QPalette p = captionPalette(button_->palette(), ForeColor(), BackColor());
    if (style_ == 1)
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::Button, colourFromValue(BackColor()));
    button_->setPalette(p);
    if (style_ != 1)
        button_->setBackgroundRole(QPalette::Window);
}

void CheckBox::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Caption"))
        setCaption(value.toString());
    else if (name == QLatin1String("Value")) {
        // A described value is clamped, not refused as in setValue(), and raises no Click: 5
        // becomes 2.
        value_ = std::clamp(value.toInt(), 0, 2);
        show();
    } else if (name == QLatin1String("Style") || name == QLatin1String("Alignment"))
        ;
    else
        Control::applyProperty(name, value);
}

} // namespace rt
