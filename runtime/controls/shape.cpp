/*
 * Draws one of six figures on a form and names it for screen readers. The control holds the
 * properties and its widget reads them through the owner pointer at each paint. A setter with a
 * limited range throws before it stores anything; otherwise the value is stored and changed() asks
 * for a repaint and announces the name. Properties applied by name go through the same setters.
 */
#include "shape.h"

#include "forms/units.h"
#include "values/error.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace rt {

// Paints its owner's figure; the mouse passes through it to what lies beneath.
class ShapeWidget : public QWidget
{
public:
    ShapeWidget(ShapeControl* owner, QWidget* parent) : QWidget(parent), owner_(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    ShapeControl* owner() const { return owner_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ShapeControl* owner_;
};

namespace {
[[noreturn]] void refuse() { throw RuntimeError::invalidPropertyValue(); }

// A shape is a picture on the form, not something to act on.
class ShapeAccessible : public QAccessibleWidget
{
public:
    explicit ShapeAccessible(ShapeWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<ShapeWidget*>(widget())->owner()->figureName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* shapeAccessible(const QString&, QObject* object)
{
    // Without Q_OBJECT the widget's class name reads as QWidget, so the cast tells it apart; null
    // leaves other objects to other factories.
    if (auto* w = dynamic_cast<ShapeWidget*>(object))
        return new ShapeAccessible(w);
    return nullptr;
}

// Styles 1 and 6 both come out solid; paintEvent draws no outline for 0.
Qt::PenStyle penStyle(int borderStyle)
{
    switch (borderStyle) {
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// Of the values setFillStyle lets through, only 1 has no case here, and paintEvent skips the fill
// for it.
Qt::BrushStyle brushStyle(int fillStyle)
{
    switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
    }
}
} // namespace

void ShapeWidget::paintEvent(QPaintEvent*)
{
    const ShapeControl& s = *owner_;
    const int w = width(), h = height();
    QRectF box(0, 0, w, h);
    const bool squared =
        s.shape_ == ShapeControl::Square || s.shape_ == ShapeControl::Circle || s.shape_ == ShapeControl::RoundedSquare;
    if (squared) {
        const int side = std::min(w, h);
        // Integer halves keep the box on whole pixels: 101 by 40 gives side 40 at x 30, y 0.
        box = QRectF((w - side) / 2, (h - side) / 2, side, side);
    }
    // Rests on the order of Figure: from Oval (2) up the outlines curve, and only those are
    // antialiased.
    const bool curved = s.shape_ >= ShapeControl::Oval;
    // The outline lies inside the box: the pen runs half its width in from the edge.
    const bool outlined = s.borderStyle_ != 0;
    // Held to half the shorter side so that the path can't turn inside out: width 10 in a box of 8
    // by 30 gives pen 4 and a path of 4 by 26.
    const double pen = outlined ? std::min<double>(s.borderWidth_, std::min(box.width(), box.height()) / 2) : 0;
    const QRectF path = box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    QPainterPath figure;
    if (s.shape_ == ShapeControl::Oval || s.shape_ == ShapeControl::Circle) {
        figure.addEllipse(path);
    } else if (s.shape_ == ShapeControl::RoundedRectangle || s.shape_ == ShapeControl::RoundedSquare) {
        // A path of 60 by 30 gets corners of radius 5.
        const double radius = std::min(path.width(), path.height()) / 6;
        figure.addRoundedRect(path, radius, radius);
    } else {
        figure.addRect(path);
    }

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, curved);
    p.setPen(Qt::NoPen);
    // Background before fill: the gaps of a hatched FillStyle show BackColor when BackStyle is 1,
    // and what lies beneath otherwise.
    if (s.backStyle_ == 1)
        p.fillPath(figure, colourFromValue(s.BackColor()));
    if (s.fillStyle_ != 1)
        p.fillPath(figure, QBrush(colourFromValue(s.fillColor_), brushStyle(s.fillStyle_)));
    // Stroked last: the fills reach the middle of the outline's width and would cover its inner
    // half.
    if (outlined) {
        QPen outline(colourFromValue(s.borderColor_), pen, penStyle(s.borderStyle_), Qt::SquareCap, Qt::MiterJoin);
        p.strokePath(figure, outline);
    }
}

ShapeControl::ShapeControl(Form* form, const ObjectDescription& d, QWidget* parent) : Control(form, d, fieldColours)
{
    static const bool factory = [] {
        QAccessible::installFactory(shapeAccessible);
        return true;
    }();
    (void)factory;
    auto* w = new ShapeWidget(this, parent);
    setWidget(w);
    // Drawn beneath the controls that take input.
    w->lower();
}

QString ShapeControl::figureName() const
{
    // In the order of Figure's values; the index is unchecked here and relies on setShape keeping
    // it within 0 to 5.
    static const char16_t* const names[] = {
        u"Retângulo", u"Quadrado", u"Oval", u"Círculo", u"Retângulo arredondado", u"Quadrado arredondado"};
    return QString::fromUtf16(names[shape_]);
}

// Call it after the field is stored: a screen reader may ask for the name as the event goes out.
void ShapeControl::changed()
{
    if (QWidget* w = widget()) {
        w->update();
        QAccessibleEvent e(w, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
}

void ShapeControl::setShape(int shape)
{
    if (shape < 0 || shape > 5)
        refuse();
    shape_ = shape;
    changed();
}

void ShapeControl::setBorderColor(quint32 colour)
{
    borderColor_ = colour;
    changed();
}

void ShapeControl::setBorderWidth(int pixels)
{
    // Having no outline is BorderStyle 0; a width of 0 is refused.
    if (pixels < 1 || pixels > 8192)
        refuse();
    borderWidth_ = pixels;
    changed();
}

void ShapeControl::setBorderStyle(int style)
{
    if (style < 0 || style > 6)
        refuse();
    borderStyle_ = style;
    changed();
}

void ShapeControl::setFillColor(quint32 colour)
{
    fillColor_ = colour;
    changed();
}

void ShapeControl::setFillStyle(int style)
{
    if (style < 0 || style > 7)
        refuse();
    fillStyle_ = style;
    changed();
}

// The figure reads its colours as it is drawn.
void ShapeControl::applyPalette()
{
    if (QWidget* w = widget())
        w->update();
}

void ShapeControl::setBackStyle(int style)
{
    if (style < 0 || style > 1)
        refuse();
    backStyle_ = style;
    changed();
}

// A value that doesn't convert to a number reads as 0: Shape becomes a rectangle, while
// BorderWidth throws.
void ShapeControl::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Shape"))
        setShape(value.toInt());
    else if (name == QLatin1String("BorderColor"))
        setBorderColor(value.toUInt());
    else if (name == QLatin1String("BorderWidth"))
        setBorderWidth(value.toInt());
    else if (name == QLatin1String("BorderStyle"))
        setBorderStyle(value.toInt());
    else if (name == QLatin1String("FillColor"))
        setFillColor(value.toUInt());
    else if (name == QLatin1String("FillStyle"))
        setFillStyle(value.toInt());
    else if (name == QLatin1String("BackStyle"))
        setBackStyle(value.toInt());
    else
        Control::applyProperty(name, value);
}

} // namespace rt
