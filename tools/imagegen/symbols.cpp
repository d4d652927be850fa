#include "symbols.h"

#include "drawing.h"

#include <QPainter>

#include <algorithm>

namespace Symbols {

namespace {

struct Shade {
    QColor top;
    QColor bottom;
    QColor rim;
};

const Shade green{QColor(0x5C, 0xC9, 0x6B), QColor(0x2F, 0x9E, 0x44), QColor(0x27, 0x86, 0x3A)};
const Shade red{QColor(0xF2, 0x6D, 0x62), QColor(0xD3, 0x36, 0x2C), QColor(0xB5, 0x2A, 0x22)};
const Shade amber{QColor(0xFF, 0xC8, 0x3D), QColor(0xF0, 0x9A, 0x0E), QColor(0xD0, 0x84, 0x08)};

// Marks are stroked this wide, as a fraction of the tile or disc, so they
// stay bold when the pictures are shown at 20 pixels.
constexpr qreal kStroke = 0.12;
constexpr qreal kDot = 0.15;

enum class Mark { Tick, Cross, Question, Exclamation };

void drawMark(QPainter &painter, Mark mark, const QRectF &box)
{
    const QColor white(Qt::white);
    switch (mark) {
    case Mark::Tick:
        Drawing::strokeMark(painter, Drawing::tick(), box, white, kStroke);
        break;
    case Mark::Cross:
        Drawing::strokeMark(painter, Drawing::cross(), box, white, kStroke);
        break;
    case Mark::Question:
        Drawing::strokeMark(painter, Drawing::questionHook(), box, white, kStroke);
        Drawing::markDot(painter, QPointF(0.5, 0.75), box, white, kDot);
        break;
    case Mark::Exclamation:
        Drawing::strokeMark(painter, Drawing::exclamationBar(), box, white, kStroke);
        Drawing::markDot(painter, QPointF(0.5, 0.75), box, white, kDot);
        break;
    }
}

QImage tile(const QSize &size, const Shade &shade, Mark mark)
{
    QImage image = Drawing::transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(image.rect());
    const qreal radius = 0.17 * std::min(area.width(), area.height());
    const qreal rim = std::max(1.0, area.width() / 60);
    const QRectF body = area.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2);
    painter.setPen(QPen(shade.rim, rim));
    painter.setBrush(Drawing::verticalGradient(body, shade.top, shade.bottom));
    painter.drawRoundedRect(body, radius, radius);
    drawMark(painter, mark, Drawing::centredSquare(area));
    return image;
}

QImage disc(const QSize &size, const Shade &shade, Mark mark)
{
    QImage image = Drawing::transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = Drawing::centredSquare(QRectF(image.rect()));
    const qreal rim = std::max(1.0, square.width() / 34);
    painter.setPen(QPen(shade.rim, rim));
    painter.setBrush(Drawing::verticalGradient(square, shade.top, shade.bottom));
    painter.drawEllipse(square.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
    drawMark(painter, mark, square);
    return image;
}

} // namespace

QImage tickTile(const QSize &size)
{
    return tile(size, green, Mark::Tick);
}

QImage crossTile(const QSize &size)
{
    return tile(size, red, Mark::Cross);
}

QImage tickDisc(const QSize &size)
{
    return disc(size, green, Mark::Tick);
}

QImage questionDisc(const QSize &size)
{
    return disc(size, amber, Mark::Question);
}

QImage exclamationDisc(const QSize &size)
{
    return disc(size, red, Mark::Exclamation);
}

} // namespace Symbols
