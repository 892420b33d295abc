#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace rt {

// A picture as the programs pass it around: loaded from a file or taken from an icon.
class Picture
{
public:
    Picture() = default;
    explicit Picture(QPixmap pixmap) : pixmap_(std::move(pixmap)) {}
    explicit Picture(QIcon icon) : icon_(std::move(icon)) {}

    bool isNull() const { return pixmap_.isNull() && icon_.isNull(); }
    // The picture at the given size in pixels (icons are drawn for it; pixmaps as they are).
    QPixmap pixmap(QSize size = {}) const;
    QSize naturalSize() const;
    const QIcon& icon() const { return icon_; }

private:
    QPixmap pixmap_;
    QIcon icon_;
};

// Reads a picture file; a missing file raises 53, an unreadable one 481.
Picture LoadPicture(const QString& path);

} // namespace rt
