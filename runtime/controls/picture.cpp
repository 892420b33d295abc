#include "picture.h"

#include "values/error.h"
#include "values/file_paths.h"

#include <QFile>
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
    const QString file = localPath(path);
    const QFileInfo info(file);
    if (!info.isFile())
        throw RuntimeError::fileNotFound();
    // Opened, not asked about: whether it can be read is what opening it says.
    QFile content(file);
    if (!content.open(QIODevice::ReadOnly))
        throw RuntimeError::pathFileAccess();
    // The format is told by the content, whatever the extension says (a GIF named .jpg loads).
    QImageReader reader(&content);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw RuntimeError::invalidPicture();
    return Picture(QPixmap::fromImage(image));
}

} // namespace rt
