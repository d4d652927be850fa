#include "practice/radicalpicture.h"

#include <QImageReader>

namespace RadicalPicture {

QPixmap load(const QString &path)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maximumPixels)
        return {};
    return QPixmap::fromImage(reader.read());
}

} // namespace RadicalPicture
