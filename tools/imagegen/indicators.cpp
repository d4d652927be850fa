#include "indicators.h"

#include "drawing.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace Indicators {

namespace {

const QColor outline(0x8A, 0x8A, 0x8A);
const QColor faceTop(Qt::white);
const QColor faceBottom(0xEE, 0xEE, 0xEE);
const QColor green(0x2F, 0x9E, 0x44);
const QColor arrowGrey(0x70, 0x70, 0x70);

// The outline is thick enough to stay a clear line when the 52-pixel box is
// shown at 20 pixels.
QImage box(const QSize &size, bool ticked)
{
    QImage image = Drawing::transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = Drawing::centredSquare(QRectF(image.rect()));
    const qreal line = square.width() / 13;
    const QRectF frame = square.adjusted(line / 2 + 1, line / 2 + 1, -line / 2 - 1, -line / 2 - 1);
    painter.setPen(QPen(outline, line));
    painter.setBrush(Drawing::verticalGradient(frame, faceTop, faceBottom));
    const qreal radius = square.width() / 7;
    painter.drawRoundedRect(frame, radius, radius);
    if (ticked)
        Drawing::strokeMark(painter, Drawing::tick(), square, green, 0.15);
    return image;
}

QImage circle(const QSize &size, bool dotted)
{
    QImage image = Drawing::transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF square = Drawing::centredSquare(QRectF(image.rect()));
    const qreal line = square.width() / 12;
    const QRectF ring = square.adjusted(line / 2 + 0.5, line / 2 + 0.5, -line / 2 - 0.5, -line / 2 - 0.5);
    painter.setPen(QPen(outline, line));
    painter.setBrush(Drawing::verticalGradient(ring, faceTop, faceBottom));
    painter.drawEllipse(ring);
    if (dotted) {
        const qreal radius = square.width() * 0.22;
        painter.setPen(Qt::NoPen);
        painter.setBrush(green);
        painter.drawEllipse(square.center(), radius, radius);
    }
    return image;
}

// A triangle with 45-degree sides, one pixel in from each side, whose base
// lies on a pixel edge so that it stays sharp at ten pixels. It sits half a
// pixel towards its apex, where a triangle looks centred.
QImage upArrow(const QSize &size)
{
    QImage image = Drawing::transparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal base = size.width() - 2;
    const qreal height = base / 2;
    const qreal top = std::floor((size.height() - height) / 2);
    const qreal middle = size.width() / 2.0;
    const QPolygonF triangle(QVector<QPointF>{QPointF(middle, top),
                                              QPointF(middle + base / 2, top + height),
                                              QPointF(middle - base / 2, top + height)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrowGrey);
    painter.drawPolygon(triangle);
    return image;
}

} // namespace

QImage emptyBox(const QSize &size)
{
    return box(size, false);
}

QImage tickedBox(const QSize &size)
{
    return box(size, true);
}

QImage emptyCircle(const QSize &size)
{
    return circle(size, false);
}

QImage dottedCircle(const QSize &size)
{
    return circle(size, true);
}

QImage arrow(const QSize &size, Qt::ArrowType direction)
{
    // Every direction is the upward triangle turned by whole quarter turns,
    // which moves pixels without resampling them.
    switch (direction) {
    case Qt::DownArrow:
        return upArrow(size).mirrored(false, true);
    case Qt::LeftArrow:
        return upArrow(size.transposed()).transformed(QTransform().rotate(-90));
    case Qt::RightArrow:
        return upArrow(size.transposed()).transformed(QTransform().rotate(90));
    case Qt::UpArrow:
        return upArrow(size);
    case Qt::NoArrow:
        break;
    }
    return Drawing::transparentCanvas(size);
}

} // namespace Indicators
