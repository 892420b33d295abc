#pragma once
// The suite icon in each of its sizes, as ARGB pixels (not premultiplied) made at build time.
#include <QtGlobal>

namespace rt {
struct IconPicture
{
    int width, height;
    const quint32* pixels;
};
extern const IconPicture iconPictures[];
extern const int iconPictureCount;
} // namespace rt
