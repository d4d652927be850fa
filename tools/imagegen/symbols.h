#pragma once

#include <QImage>

// The dialog pictures: button tiles and message-box discs, each a coloured
// shape with a white mark.
namespace Symbols {

QImage tickTile(const QSize &size);
QImage crossTile(const QSize &size);
QImage tickDisc(const QSize &size);
QImage questionDisc(const QSize &size);
QImage exclamationDisc(const QSize &size);

} // namespace Symbols
