#pragma once

#include <QImage>
#include <QPixmap>
#include <QVector>

// Radical pictures scaled once to the size the screen shows them at, so
// that a repaint only copies pixels.
class PictureCache final
{
public:
    void clear(int count) { scaled = QVector<QPixmap>(count); }

    // The part source of original fitted into devicePixels (aspect kept),
    // its ink lifted off the white, at deviceRatio.
    const QPixmap &fitted(int index, const QImage &original, const QRect &source, const QSize &devicePixels,
                          qreal deviceRatio);

private:
    QVector<QPixmap> scaled;
};
