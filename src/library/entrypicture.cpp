#include "library/entrypicture.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace EntryPicture {

namespace {

// The margin on every side, as a share of the area's shorter side.
constexpr qreal kMarginShare = 0.06;
// The text is laid out once at this size and its outlines scaled to fit.
constexpr int kMeasuringPixels = 200;

} // namespace

QPixmap draw(const QString &text, const QSize &area, qreal devicePixelRatio, const QColor &colour, const QFont &font)
{
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize pixels = (QSizeF(area) * ratio).toSize();
    if (pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    const qreal margin = std::min(pixels.width(), pixels.height()) * kMarginShare;
    const QRectF room = QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(margin, margin, -margin, -margin);
    QFont measuring = font;
    measuring.setPixelSize(kMeasuringPixels);
    // The outlines, not the font's metrics, tell where the ink is: Qt's
    // tight bounding box reaches down to the baseline, which would lift 一
    // above the middle. Large text is filled as outlines anyway.
    QPainterPath outline;
    outline.addText(0, 0, measuring, text);
    const QRectF ink = outline.boundingRect();
    if (!ink.isEmpty() && !room.isEmpty()) {
        // The em, not the ink, sets the height, so that 一 is as wide as 的
        // and not a bar across the picture.
        const qreal width = std::max(QFontMetricsF(measuring).horizontalAdvance(text), ink.width());
        const qreal height = std::max<qreal>(kMeasuringPixels, ink.height());
        const qreal scale = std::min(room.width() / width, room.height() / height);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(room.center());
        painter.scale(scale, scale);
        painter.translate(-ink.center());
        painter.fillPath(outline, colour);
    }
    QPixmap picture = QPixmap::fromImage(std::move(image));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace EntryPicture
