/*
 * Shows a picture in a label, keeping the control's size and the pixmap in step. Loading a picture
 * or switching Stretch settles the size, then renders; a later resize renders again only while
 * stretching.
 */
#include "image.h"

#include "clickable.h"
#include "forms/units.h"

#include <QLabel>

namespace rt {

Image::Image(Form* form, const ObjectDescription& d, QWidget* parent)
    : Control(form, d), label_(new Clickable<QLabel>(this, parent))
{
    setWidget(label_);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::setPicture(const Picture& picture)
{
    picture_ = picture;
    // The size comes first because showPicture asks for a pixmap of width_ by height_; in the
    // other order it would use the old size.
    takePictureSize();
    showPicture();
}

void Image::setStretch(bool stretch)
{
    stretch_ = stretch;
    label_->setScaledContents(stretch);
    takePictureSize();
    showPicture();
}

void Image::takePictureSize()
{
    // Without Stretch the control takes the picture's own size, whenever a picture is loaded
    // or Stretch is switched off.
    if (stretch_ || picture_.isNull())
        return;
    // The natural size is in pixels and Move takes twips; the top left corner stays put.
    const QSize s = picture_.naturalSize();
    Move(left_, top_, pixelsToTwips(s.width()), pixelsToTwips(s.height()));
}

void Image::showPicture()
{
    if (picture_.isNull()) {
        label_->clear();
        return;
    }
    label_->setPixmap(picture_.pixmap(QSize(twipsToPixels(width_), twipsToPixels(height_))));
    label_->setAccessibleDescription(QStringLiteral("imagem"));
}

void Image::geometryChanged()
{
    Control::geometryChanged();
    // Without Stretch the pixmap made by the last setPicture or setStretch stays, so resizing the
    // control does not scale it.
    if (stretch_)
        showPicture();
}

void Image::applyProperty(const QString& name, const QVariant& value)
{
    if (name == QLatin1String("Stretch"))
        setStretch(value.toBool());
    else if (name == QLatin1String("Picture"))
        setPicture(LoadPicture(value.toString()));
    else if (name == QLatin1String("BorderStyle"))
        label_->setFrameStyle(value.toInt() == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    else
        Control::applyProperty(name, value);
}

} // namespace rt
