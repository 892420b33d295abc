#include "option_button.h"

#include "controls/form.h"
#include "forms/units.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>

namespace rt {

namespace {
// Tells a user's click (which raises Click itself) from a change made by code.
class RadioWidget : public QRadioButton
{
public:
    explicit RadioWidget(QWidget* parent) : QRadioButton(parent) {}
    bool byUser = false;

protected:
    // The whole control takes the click, not only the circle and the caption.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // A click chooses; it never clears the chosen button.
    void nextCheckState() override
    {
        byUser = true;
        if (!isChecked())
            setChecked(true);
        byUser = false;
    }
};
// The toolkit announces a checkable button outside its own exclusive groups as a check box;
// the runtime's groups are exclusive, so the button is a radio button to assistive technology.
class RadioAccessible : public QAccessibleWidget
{
public:
    explicit RadioAccessible(RadioWidget* radio) : QAccessibleWidget(radio, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = radio()->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && radio()->accessibleName().isEmpty())
            return captionText(radio()->text());
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        // Pressing it is the user's click: it chooses and raises Click.
        if (action == pressAction() || action == toggleAction()) {
            if (radio()->isEnabled())
                radio()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QRadioButton* radio() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* radioAccessibleFactory(const QString&, QObject* object)
{
    if (auto* radio = dynamic_cast<RadioWidget*>(object))
        return new RadioAccessible(radio);
    return nullptr;
}
} // namespace

OptionButton::OptionButton(Form* form, const ObjectDescription& d, QWidget* parent)
    : Control(form, d), radio_(new RadioWidget(parent))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(radioAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setWidget(radio_);
    // The group is the runtime's: the buttons of one container, whatever widgets lie between.
    radio_->setAutoExclusive(false);
    radio_->setFocusPolicy(Qt::StrongFocus);
    radio_->setAutoFillBackground(true);
    QObject::connect(radio_, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        for (OptionButton* other : group())
            if (other != this)
                other->radio_->setChecked(false);
        if (!static_cast<RadioWidget*>(radio_)->byUser)
            raise(QStringLiteral("Click"));
    });
    QObject::connect(radio_, &QRadioButton::clicked, this, [this] { raise(QStringLiteral("Click")); });
}

bool OptionButton::Value() const { return radio_->isChecked(); }

void OptionButton::setValue(bool value)
{
    if (value == radio_->isChecked())
        return;
    // Never exclusive in the toolkit's sense (the group is the runtime's), so code may clear the
    // chosen button too.
    radio_->setChecked(value);
}

void OptionButton::choose()
{
    if (!radio_->isEnabled())
        return;
    radio_->click();
}

std::vector<OptionButton*> OptionButton::group() const
{
    std::vector<OptionButton*> out;
    // While the form is being built the tab order is not complete; the group is whatever exists.
    for (Control* c : parentForm().tabOrder())
        if (auto* o = dynamic_cast<OptionButton*>(c); o && o->container() == container())
            out.push_back(o);
    return out;
}

QString OptionButton::Caption() const { return radio_->text(); }

void OptionButton::setCaption(const QString& caption) { radio_->setText(caption); }

void OptionButton::applyPalette()
{
    radio_->setPalette(captionPalette(radio_->palette(), ForeColor(), BackColor()));
    // A button fills its background in its window colour, not the button face.
    radio_->setBackgroundRole(QPalette::Window);
}

void OptionButton::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Caption"))
        setCaption(value.toString());
    else if (name == QLatin1String("Value"))
        radio_->setChecked(value.toBool()); // the description's choice raises no event: nothing is bound yet
    else if (name == QLatin1String("Style") || name == QLatin1String("Alignment"))
        ;
    else
        Control::applyProperty(name, value);
}

} // namespace rt
