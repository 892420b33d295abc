#pragma once

#include "controls/control.h"

class QRadioButton;

namespace rt {

// A choice that excludes the others of its container (the form or a frame): choosing one
// clears the rest; none is chosen until the user or code chooses one. Click is raised for a
// choice by mouse, by the arrow keys within the group, by the access key, by the space bar,
// or when code sets Value to true on a button that was not chosen. Focus alone chooses nothing.
class OptionButton : public Control
{
public:
    OptionButton(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Click, event::GotFocus,  event::LostFocus, event::KeyPress, event::KeyDown,
                                     event::KeyUp, event::MouseDown, event::MouseMove, event::MouseUp};
    EventSet raisedEvents() const override { return Events; }
    bool takesFocus() const override { return true; }

    bool Value() const;
    void setValue(bool value);
    QString Caption() const;
    void setCaption(const QString& caption);
    using Control::BackColor;
    using Control::ForeColor;
    using Control::setBackColor;
    using Control::setForeColor;

    // What the user's choice does: chooses the button and raises Click.
    void choose();
    // The other buttons of its group (same container), in tab order, itself included.
    std::vector<OptionButton*> group() const;
    QRadioButton* radio() const { return radio_; }

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    void applyPalette() override;
    QRadioButton* radio_;
};

} // namespace rt
