#include "picture_box.h"

#include "clickable.h"
#include "forms/units.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPainter>

namespace rt {

// A label underneath, so that assistive technology meets a graphic once it shows a picture;
// drawn by hand, so that a picture larger than the box is clipped inside the frame rather than
// drawn over it.
class PictureWidget : public Clickable<QLabel>
{
public:
    using Clickable::Clickable;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QFrame::paintEvent(e);
        const QPixmap shown = pixmap();
        if (shown.isNull())
            return;
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        painter.drawPixmap(contentsRect().topLeft(), shown);
    }
};

namespace {
// A picture box is a graphic to assistive technology, with or without its picture.
QAccessibleInterface* pictureBoxAccessible(const QString&, QObject* object)
{
    if (auto* w = dynamic_cast<PictureWidget*>(object))
        return new QAccessibleWidget(w, QAccessible::Graphic);
    return nullptr;
}
} // namespace

PictureBox::PictureBox(Form* form, const ObjectDescription& d, QWidget* parent)
    : Control(form, d), box_(new PictureWidget(this, parent))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureBoxAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setWidget(box_);
    box_->setFocusPolicy(Qt::StrongFocus);
    box_->setAutoFillBackground(true);
    box_->setAccessibleDescription(QStringLiteral("imagem"));
    setBorderStyle(borderStyle_);
}

void PictureBox::setPicture(const Picture& picture)
{
    picture_ = picture;
    // The box keeps its size: the picture is drawn at its own.
    box_->setPixmap(picture_.pixmap());
    box_->update();
}

void PictureBox::applyPalette()
{
    QPalette p = box_->palette();
    p.setColor(QPalette::Window, colourFromValue(BackColor()));
    box_->setPalette(p);
}

void PictureBox::setBorderStyle(int style)
{
    borderStyle_ = style;
    box_->setFrameStyle(style == 1 ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

void PictureBox::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Picture"))
        setPicture(LoadPicture(value.toString()));
    else if (name == QLatin1String("BorderStyle"))
        setBorderStyle(value.toInt());
    else
        Control::applyProperty(name, value);
}

} // namespace rt
