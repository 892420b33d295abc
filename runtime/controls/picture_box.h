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

    QStringList events() const override;
    bool takesFocus() const override { return true; }
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);
    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 colour);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    PictureWidget* box_;
    Picture picture_;
    quint32 backColor_ = 0x8000000F;
    int borderStyle_ = 1;
};

} // namespace rt
