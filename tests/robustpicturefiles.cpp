#include "robustpicturefiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

namespace RobustPictureFiles {

namespace {

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    const QByteArray typed = QByteArray(type) + data;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size())));
    return bigEndian32(quint32(data.size())) + typed + bigEndian32(crc);
}

// The rows of a blank 1-bit picture, each a filter byte and zero bits,
// deflated row by row so that the whole picture never sits in memory.
QByteArray deflatedBlankRows(int width, int height)
{
    const QByteArray row(1 + (width + 7) / 8, '\0');
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    QByteArray deflated;
    QByteArray chunk(1 << 16, '\0');
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(row.constData()));
        stream.avail_in = last ? 0 : uInt(row.size());
        do {
            stream.next_out = reinterpret_cast<Bytef *>(chunk.data());
            stream.avail_out = uInt(chunk.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            deflated.append(chunk.constData(), chunk.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return deflated;
}

} // namespace

QByteArray small(const char *format, QColor colour)
{
    QImage picture(20, 20, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QByteArray truncatedPng()
{
    const QByteArray whole = small("png");
    return whole.left(whole.size() / 2);
}

QByteArray blankPng(int width, int height)
{
    QByteArray header = bigEndian32(quint32(width)) + bigEndian32(quint32(height));
    header += char(1); // bit depth
    header += char(0); // grey
    header += QByteArray(3, '\0'); // deflate, adaptive filters, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header)
        + pngChunk("IDAT", deflatedBlankRows(width, height)) + pngChunk("IEND", {});
}

QByteArray jpegClaiming(int width, int height)
{
    QByteArray jpeg = small("jpg");
    // The baseline frame header: marker, length, precision, height, width.
    const int frame = jpeg.indexOf("\xFF\xC0");
    if (frame < 0)
        return {};
    qToBigEndian(quint16(height), jpeg.data() + frame + 5);
    qToBigEndian(quint16(width), jpeg.data() + frame + 7);
    return jpeg;
}

QByteArray gifClaiming(const QByteArray &gif, int width, int height)
{
    QByteArray claiming = gif;
    // The logical screen's size follows the six-byte signature.
    qToLittleEndian(quint16(width), claiming.data() + 6);
    qToLittleEndian(quint16(height), claiming.data() + 8);
    return claiming;
}

QByteArray iconHolding(const QByteArray &png)
{
    QByteArray icon(6 + 16, '\0');
    qToLittleEndian(quint16(1), icon.data() + 2); // an icon
    qToLittleEndian(quint16(1), icon.data() + 4); // one entry
    // The entry: 0 x 0 stands for 256 x 256; one plane, 32 bits.
    qToLittleEndian(quint16(1), icon.data() + 6 + 4);
    qToLittleEndian(quint16(32), icon.data() + 6 + 6);
    qToLittleEndian(quint32(png.size()), icon.data() + 6 + 8);
    qToLittleEndian(quint32(icon.size()), icon.data() + 6 + 12);
    return icon + png;
}

QByteArray committed(const QString &name)
{
    QFile file(QStringLiteral(ROBUST_DATA_DIR "/") + name);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace RobustPictureFiles
