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

// Reads a picture file (JPEG, GIF, PNG, BMP and whatever else Qt's image plugins read), the
// path under the rule of localPath. A missing file raises 53, one that cannot be opened 75,
// one that is no picture 481.
Picture LoadPicture(const QString& path);

} // namespace rt
