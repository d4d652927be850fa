#include "map/picturecache.h"

#include "map/mappicture.h"

const QPixmap &PictureCache::fitted(int index, const QImage &original, const QRect &source, const QSize &devicePixels,
                                    qreal deviceRatio)
{
    if (index >= scaled.size())
        scaled.resize(index + 1);
    QPixmap &entry = scaled[index];
    const QSize wanted = source.size().scaled(devicePixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (entry.isNull() || entry.size() != wanted || !qFuzzyCompare(entry.devicePixelRatio(), deviceRatio)) {
        entry = QPixmap::fromImage(MapPicture::liftInk(
            original.copy(source).scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        entry.setDevicePixelRatio(deviceRatio);
    }
    return entry;
}
