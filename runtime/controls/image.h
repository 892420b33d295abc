#pragma once

#include "controls/control.h"
#include "controls/picture.h"

class QLabel;

namespace rt {

// Shows a picture: at its own size, or stretched to the control's size with Stretch.
class Image : public Control
{
public:
    Image(Form* form, const ObjectDescription& description, QWidget* parent);

    static constexpr EventSet Events{event::Click, event::DblClick, event::MouseDown, event::MouseMove, event::MouseUp};
    EventSet raisedEvents() const override { return Events; }
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);

protected:
    void applyProperty(const QString& name, const QVariant& value) override;
    void geometryChanged() override;

private:
    void showPicture();
    void takePictureSize();
    QLabel* label_;
    Picture picture_;
    bool stretch_ = false;
};

} // namespace rt
