#include "windowicon.h"

#include "drawing.h"

#include <QPainter>

#include <cmath>

QImage windowIcon(const QSize &size)
{
    QImage image = Drawing::transparentCanvas(size);
    QPainter painter(&image);
    const QRectF square = Drawing::centredSquare(QRectF(image.rect()));
    const qreal unit = square.width() / 48;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(square, 3 * unit, 3 * unit);

    // Laid out on a 48-unit grid (margin 8, square 8, gap 4), with every edge
    // rounded to a whole pixel so that the squares stay sharp at any size.
    const auto edge = [&](int units, qreal origin) { return std::round(origin + units * unit); };
    painter.setBrush(Qt::white);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int start = 8 + 12 * column;
            const int top = 8 + 12 * row;
            painter.drawRect(QRectF(QPointF(edge(start, square.left()), edge(top, square.top())),
                                    QPointF(edge(start + 8, square.left()), edge(top + 8, square.top()))));
        }
    }
    return image;
}
