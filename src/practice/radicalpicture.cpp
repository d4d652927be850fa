#include "practice/radicalpicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace RadicalPicture {

namespace {

// The formats of the radical library. Other image plugins (icons, vector
// graphics) may hold pictures larger than the size they report.
bool isLibraryFormat(const QByteArray &format)
{
    return format == "png" || format == "jpeg" || format == "jpg" || format == "gif" || format == "bmp";
}

// A GIF's frames are drawn onto its logical screen, which the reader does
// not report as the picture's size but allocates all the same.
QSize gifScreenSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return {};
    const QByteArray header = file.read(10);
    if (header.size() < 10)
        return {};
    return {qFromLittleEndian<quint16>(header.constData() + 6), qFromLittleEndian<quint16>(header.constData() + 8)};
}

} // namespace

QPixmap load(const QString &path)
{
    // Only regular files are read: opening a FIFO would block the window for
    // good, and the C layer would cut a name at a NUL and read another file.
    if (path.isEmpty() || path.contains(QChar::Null) || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    const QByteArray format = reader.format();
    if (!isLibraryFormat(format))
        return {};
    QSize size = reader.size();
    if (format == "gif")
        size = size.expandedTo(gifScreenSize(path));
    if (!size.isValid() || qint64(size.width()) * size.height() > maximumPixels)
        return {};
    return QPixmap::fromImage(reader.read());
}

} // namespace RadicalPicture
