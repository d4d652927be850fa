#include "library/radicalpicture.h"

#include "library/itemname.h"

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

// Qt 6 also refuses, by default, any picture needing more than 128 MB;
// Qt 5 has no such limit. Our own limit decides on both: the reader's
// is raised, where it would be lower, to the memory our largest picture
// may take (eight bytes a pixel, for 16-bit colour). Pictures are decoded
// on several threads, so the limit is raised once, by the first of them.
void allowWhatOurLimitAllows()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    static const bool raised = [] {
        constexpr qint64 megabyte = 1024 * 1024;
        constexpr int needed = int((maximumPixels * 8 + megabyte - 1) / megabyte);
        const int current = QImageReader::allocationLimit();
        if (current != 0 && current < needed)
            QImageReader::setAllocationLimit(needed);
        return true;
    }();
    Q_UNUSED(raised);
#endif
}

} // namespace

QImage loadImage(const QString &path, Refusal *refusal)
{
    Refusal ignored;
    Refusal &why = refusal ? *refusal : ignored;
    why = Refusal::Unreadable;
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
    if (!size.isValid())
        return {};
    if (qint64(size.width()) * size.height() > maximumPixels) {
        why = Refusal::TooLarge;
        return {};
    }
    allowWhatOurLimitAllows();
    QImage picture = reader.read();
    if (!picture.isNull())
        why = Refusal::None;
    return picture;
}

QPixmap load(const QString &path)
{
    return QPixmap::fromImage(loadImage(path));
}

QPixmap load(const QString &path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        const QString twiceSize = ItemName::twiceSizeOf(path);
        QPixmap sharp = twiceSize.isEmpty() ? QPixmap() : load(twiceSize);
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return load(path);
}

} // namespace RadicalPicture
