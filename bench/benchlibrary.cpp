#include "benchlibrary.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace BenchLibrary {

namespace {

// A radical picture the size of the main window's picture label, with some
// strokes so that it does not compress to nothing.
QByteArray pictureBytes()
{
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 7));
        painter.drawLine(15, 30, 85, 30);
        painter.drawLine(50, 10, 50, 90);
        painter.drawArc(20, 40, 60, 45, 0, 180 * 16);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "png");
    return bytes;
}

} // namespace

QString itemName(int n)
{
    const QChar key = QLatin1Char(char('a' + n % 25));
    return key + QStringLiteral("%1.png").arg(n, 5, 10, QLatin1Char('0'));
}

bool writeSet(const QString &root, const QString &setName, int count)
{
    static const QByteArray bytes = pictureBytes();
    const QString folder = root + QLatin1Char('/') + setName;
    if (!QDir().mkpath(folder))
        return false;
    for (int n = 0; n < count; ++n) {
        QFile file(folder + QLatin1Char('/') + itemName(n));
        if (!file.open(QFile::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

} // namespace BenchLibrary
