#include "frame.h"

#include "forms/units.h"

#include <QGroupBox>
#include <QMouseEvent>

namespace rt {

namespace {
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
    box_->setAutoFillBackground(true);
    box_->setFlat(false);
    if (d.children.isEmpty())
        box_->lower();
    applyPalette();
}

QStringList Frame::events() const { return {"Click", "DblClick", "MouseDown", "MouseMove", "MouseUp"}; }

QString Frame::Caption() const { return box_->title(); }

void Frame::setCaption(const QString& caption) { box_->setTitle(caption); }

void Frame::setBackColor(quint32 colour)
{
    backColor_ = colour;
    applyPalette();
}

void Frame::setForeColor(quint32 colour)
{
    foreColor_ = colour;
    applyPalette();
}

void Frame::applyPalette()
{
    box_->setPalette(captionPalette(box_->palette(), foreColor_, backColor_));
    // The children keep their own colours.
}

void Frame::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Caption"))
        setCaption(value.toString());
    else if (name == QLatin1String("BackColor"))
        setBackColor(value.toUInt());
    else if (name == QLatin1String("ForeColor"))
        setForeColor(value.toUInt());
    else if (name == QLatin1String("BorderStyle"))
        box_->setFlat(value.toInt() == 0);
    else
        Control::applyProperty(name, value);
}

} // namespace rt
