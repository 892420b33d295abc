#pragma once

#include "controls/control.h"
#include "controls/picture.h"

namespace rt {

class PictureWidget;

// A framed box that shows a picture from its top-left corner, cut off at its edges: it keeps
// its size whatever it shows. It can hold other controls and take the focus.
class PictureBox : public Control
{
public:
    PictureBox(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Click,     event::DblClick, event::GotFocus, event::LostFocus,
                                     event::KeyPress,  event::KeyDown,  event::KeyUp,    event::MouseDown,
                                     event::MouseMove, event::MouseUp};
    EventSet raisedEvents() const override { return Events; }
    bool takesFocus() const override { return true; }
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    using Control::BackColor;
    using Control::setBackColor;
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    void applyPalette() override;
    PictureWidget* box_;
    Picture picture_;
    int borderStyle_ = 1;
};

} // namespace rt
