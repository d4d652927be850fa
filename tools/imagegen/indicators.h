#pragma once

#include <QImage>
#include <Qt>

// The small images the skins draw into check boxes, radio buttons, combo
// boxes, spin boxes and scroll bars.
namespace Indicators {

QImage emptyBox(const QSize &size);
QImage tickedBox(const QSize &size);
QImage emptyCircle(const QSize &size);
QImage dottedCircle(const QSize &size);

// A grey triangle pointing the given way; UpArrow, DownArrow, LeftArrow or
// RightArrow.
QImage arrow(const QSize &size, Qt::ArrowType direction);

} // namespace Indicators
