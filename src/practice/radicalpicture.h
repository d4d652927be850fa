#pragma once

#include <QPixmap>
#include <QString>

namespace RadicalPicture {

// Pictures beyond this many pixels are refused rather than decoded: a tiny
// file can declare a huge image.
inline constexpr qint64 maximumPixels = 16 * 1000 * 1000;

// The picture of an item, or an empty one when the file is missing, is no
// regular file, holds no BMP, GIF, JPEG or PNG, is undecodable or too large.
QPixmap load(const QString &path);

} // namespace RadicalPicture
