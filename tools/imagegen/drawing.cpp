#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace Drawing {

QImage transparentCanvas(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QRectF centredSquare(const QRectF &rect)
{
    const qreal side = std::min(rect.width(), rect.height());
    QRectF square(0, 0, side, side);
    square.moveCenter(rect.center());
    return square;
}

QBrush verticalGradient(const QRectF &rect, const QColor &top, const QColor &bottom)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

QPainterPath tick()
{
    QPainterPath path(QPointF(0.27, 0.51));
    path.lineTo(0.43, 0.66);
    path.lineTo(0.74, 0.34);
    return path;
}

QPainterPath cross()
{
    QPainterPath path(QPointF(0.34, 0.34));
    path.lineTo(0.66, 0.66);
    path.moveTo(0.66, 0.34);
    path.lineTo(0.34, 0.66);
    return path;
}

QPainterPath questionHook()
{
    // A round hook over the top that curls back to the centre line.
    const QRectF bowl(0.36, 0.21, 0.28, 0.28);
    QPainterPath path;
    path.arcMoveTo(bowl, 165);
    path.arcTo(bowl, 165, -225);
    path.quadTo(0.5, 0.50, 0.5, 0.59);
    return path;
}

QPainterPath exclamationBar()
{
    QPainterPath path(QPointF(0.5, 0.25));
    path.lineTo(0.5, 0.58);
    return path;
}

void strokeMark(QPainter &painter, const QPainterPath &mark, const QRectF &box, const QColor &colour,
                qreal width)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width(), box.height());
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mark);
    painter.restore();
}

void markDot(QPainter &painter, const QPointF &centre, const QRectF &box, const QColor &colour,
             qreal diameter)
{
    const QPointF at(box.left() + centre.x() * box.width(), box.top() + centre.y() * box.height());
    const qreal radius = diameter * box.width() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(at, radius, radius);
}

} // namespace Drawing
