#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace RadicalPicture {

// Pictures beyond this many pixels are refused rather than decoded: a tiny
// file can declare a huge image.
inline constexpr qint64 maximumPixels = 16 * 1000 * 1000;

enum class Refusal { None, Unreadable, TooLarge };

// The picture of an item decoded as an image, which any thread may do, or a
// null one when the file is missing, is no regular file, holds no BMP, GIF,
// JPEG or PNG, is undecodable (Unreadable) or too large (TooLarge).
QImage loadImage(const QString &path, Refusal *refusal = nullptr);

// loadImage() as a pixmap for the window.
QPixmap load(const QString &path);

// As load(path), but on a screen of more than one device pixel per logical
// pixel the twice-size picture beside it ("g王@2x.png" for "g王.png") is
// taken when there is one, so the radical stays sharp at the same size.
QPixmap load(const QString &path, qreal devicePixelRatio);

} // namespace RadicalPicture
