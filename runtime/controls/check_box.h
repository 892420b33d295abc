#pragma once

#include "controls/control.h"

class QAbstractButton;

namespace rt {

// A tick box with Value 0 (clear), 1 (ticked) or 2 (greyed). A user's click or the space bar
// toggles between 0 and 1 (a greyed box becomes clear); Click follows every change of Value.
// With Style 1 it is a button that stays pressed while ticked. A disabled box keeps its tick.
class CheckBox : public Control
{
public:
    enum : int { Unchecked = 0, Checked = 1, Greyed = 2 };

    CheckBox(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Click, event::GotFocus,  event::LostFocus, event::KeyPress, event::KeyDown,
                                     event::KeyUp, event::MouseDown, event::MouseMove, event::MouseUp};
    EventSet raisedEvents() const override { return Events; }
    bool takesFocus() const override { return true; }

    int Value() const { return value_; }
    void setValue(int value);
    QString Caption() const;
    void setCaption(const QString& caption);
    int Style() const { return style_; }
    using Control::BackColor;
    using Control::ForeColor;
    using Control::setBackColor;
    using Control::setForeColor;

    // What the user's click does.
    void toggle();
    QAbstractButton* button() const { return button_; }

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    void show();
    void applyPalette() override;
    QAbstractButton* button_;
    int value_ = 0;
    int style_ = 0;
};

} // namespace rt
