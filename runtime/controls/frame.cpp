#include "frame.h"

#include "controls/program_host.h"
#include "forms/units.h"

#include <QApplication>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace rt {

namespace {
// The toolkit's frame lays a tinted picture over the inside; a frame's inside is its
// BackColor exactly, under a plain outline.
class FrameStyle : public QProxyStyle
{
    static constexpr int captionIndent = 6;

public:
    FrameStyle() : QProxyStyle(programHost().newBaseStyle()) {}
    // The caption stands a little in from the left edge, so that the top edge shows on both sides.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        QRect r = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control == CC_GroupBox && sub == SC_GroupBoxLabel && r.left() < captionIndent)
            r.translate(captionIndent - r.left(), 0);
        return r;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_FrameGroupBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // BorderStyle 0: no outline at all.
        if (auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame && frame->features & QStyleOptionFrame::Flat)
            return;
        // The top edge runs through the middle of the caption (the toolkit leaves the caption a
        // gap in it), as the forms were laid out for: below it, the line would run under the
        // controls placed just below the caption.
        int top = 3;
        if (auto* box = qobject_cast<const QGroupBox*>(widget); !box || !box->title().isEmpty())
            top = option->fontMetrics.height() / 2;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(option->palette.window().color().darker(135));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect.adjusted(0, top, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter->restore();
    }
};

QStyle* frameStyle()
{
    static QStyle* style = [] {
        auto* s = new FrameStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

class FrameWidget : public QGroupBox
{
public:
    FrameWidget(Frame* owner, QWidget* parent) : QGroupBox(parent), owner_(owner) {}

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QGroupBox::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton)
            owner_->raise(QStringLiteral("Click"));
    }

private:
    Frame* owner_;
};
} // namespace

Frame::Frame(Form* form, const ObjectDescription& d, QWidget* parent)
    : Control(form, d), box_(new FrameWidget(this, parent))
{
    setWidget(box_);
    box_->setFocusPolicy(Qt::NoFocus);
    box_->setStyle(frameStyle());
    box_->setAutoFillBackground(true);
    box_->setFlat(false);
    if (d.children.isEmpty())
        box_->lower();
}

QString Frame::Caption() const { return box_->title(); }

void Frame::setCaption(const QString& caption) { box_->setTitle(caption); }

void Frame::applyPalette()
{
    box_->setPalette(captionPalette(box_->palette(), ForeColor(), BackColor()));
    // The children keep their own colours.
}

void Frame::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Caption"))
        setCaption(value.toString());
    else if (name == QLatin1String("BorderStyle"))
        box_->setFlat(value.toInt() == 0);
    else
        Control::applyProperty(name, value);
}

} // namespace rt
