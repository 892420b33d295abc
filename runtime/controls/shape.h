#pragma once

#include "controls/control.h"

namespace rt {

// The kind "Shape": a figure drawn in its box, an outline in BorderColor, BorderWidth pixels
// wide, over a transparent interior unless FillStyle or BackStyle say otherwise (Figure); the
// square figures and the circle take the box's smaller side, centred. It takes neither the
// focus nor the mouse. (Named ShapeControl because its figure property is `Shape`.)
class ShapeControl : public Control
{
public:
    // The values of Shape.
    enum Figure : int { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

    ShapeControl(Form* form, const ObjectDescription& description, QWidget* parent);

    int Shape() const { return shape_; }
    void setShape(int shape);
    quint32 BorderColor() const { return borderColor_; }
    void setBorderColor(quint32 colour);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    quint32 FillColor() const { return fillColor_; }
    void setFillColor(quint32 colour);
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style);
    using Control::BackColor;
    using Control::setBackColor;
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int style);

    // What a screen reader says of the figure ("Círculo").
    QString figureName() const;

protected:
    void applyProperty(const QString& name, const QVariant& value) override;

private:
    friend class ShapeWidget;
    void changed();
    void applyPalette() override;
    int shape_ = 0;
    quint32 borderColor_ = SystemColour::WindowText;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    quint32 fillColor_ = 0x00000000;
    int fillStyle_ = 1;
    int backStyle_ = 0;
};

} // namespace rt
