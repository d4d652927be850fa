#include "qrpicture.h"

#include <QPainter>

#include <algorithm>

namespace {
// Scanners need this many light modules around the symbol.
constexpr int kQuietZone = 4;
} // namespace

QImage qrPicture(const QImage &modules, const QSize &size, QString *error)
{
    if (modules.isNull() || modules.width() != modules.height()) {
        *error = QStringLiteral("the QR symbol must be a square image with one pixel per module");
        return QImage();
    }
    const int count = modules.width();
    const int scale = std::min(size.width(), size.height()) / (count + 2 * kQuietZone);
    if (scale < 1) {
        *error = QStringLiteral("%1 modules with their quiet zone do not fit into %2 x %3 pixels")
                     .arg(count)
                     .arg(size.width())
                     .arg(size.height());
        return QImage();
    }

    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const int left = (size.width() - count * scale) / 2;
    const int top = (size.height() - count * scale) / 2;
    const QImage grey = modules.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < count; ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < count; ++x) {
            if (line[x] < 128)
                painter.fillRect(left + x * scale, top + y * scale, scale, scale, Qt::black);
        }
    }
    return picture;
}
