#include "picture.h"

#include "values/error.h"

#include <QFileInfo>
#include <QImageReader>

namespace rt {

QPixmap Picture::pixmap(QSize size) const
{
    if (!pixmap_.isNull())
        return pixmap_;
    if (icon_.isNull())
        return {};
    return icon_.pixmap(size.isValid() ? size : QSize(32, 32));
}

QSize Picture::naturalSize() const
{
    if (!pixmap_.isNull())
        return pixmap_.deviceIndependentSize().toSize();
    return icon_.isNull() ? QSize() : QSize(32, 32);
}

Picture LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (!QFileInfo(path).isFile())
        throw RuntimeError::fileNotFound();
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw RuntimeError::invalidPicture();
    return Picture(QPixmap::fromImage(image));
}

} // namespace rt
