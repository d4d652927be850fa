#include "map/mappicture.h"

#include "library/radicalpicture.h"
#include "library/itemname.h"

#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace {

bool isInk(QRgb pixel)
{
    return qAlpha(pixel) > 32 && std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 200;
}

QRectF findInk(const QImage &picture)
{
    // The three 32-bit formats read alike for this test; others are
    // converted once.
    const QImage::Format format = picture.format();
    const QImage pixels = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
            || format == QImage::Format_ARGB32_Premultiplied
        ? picture
        : picture.convertToFormat(QImage::Format_ARGB32);
    const int width = pixels.width();
    const auto line = [&pixels](int y) { return reinterpret_cast<const QRgb *>(pixels.constScanLine(y)); };
    const auto rowHasInk = [&](int y) { return std::any_of(line(y), line(y) + width, isInk); };

    int top = 0;
    while (top < pixels.height() && !rowHasInk(top))
        ++top;
    if (top == pixels.height())
        return {};
    int bottom = pixels.height() - 1;
    while (!rowHasInk(bottom))
        --bottom;
    // Within the inked rows only the margins not yet known to be blank are
    // looked at.
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb *row = line(y);
        for (int x = 0; x < left; ++x) {
            if (isInk(row[x])) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (isInk(row[x])) {
                right = x;
                break;
            }
        }
    }
    return QRectF(double(left) / width, double(top) / pixels.height(), double(right + 1 - left) / width,
                  double(bottom + 1 - top) / pixels.height());
}

// The practice window's rules, told apart by why a picture is refused.
MapPicture read(const QString &path)
{
    MapPicture picture;
    RadicalPicture::Refusal refusal = RadicalPicture::Refusal::Unreadable;
    picture.image = RadicalPicture::loadImage(path, &refusal);
    switch (refusal) {
    case RadicalPicture::Refusal::None:
        picture.state = MapPicture::State::Shown;
        picture.inkBounds = findInk(picture.image);
        break;
    case RadicalPicture::Refusal::TooLarge:
        picture.state = MapPicture::State::TooLarge;
        break;
    case RadicalPicture::Refusal::Unreadable:
        break;
    }
    return picture;
}

// Below this many pictures starting threads costs more than it saves.
constexpr int kParallelFrom = 64;

} // namespace

MapPicture MapPicture::load(const QString &path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0 && !path.isEmpty()) {
        const QFileInfo file(path);
        MapPicture large = read(file.path() + QLatin1Char('/') + ItemName::twiceSizeOf(file.fileName()));
        if (large.state == State::Shown) {
            large.image.setDevicePixelRatio(2.0);
            return large;
        }
    }
    return read(path);
}

QVector<MapPicture> MapPicture::loadAll(const QStringList &paths, qreal devicePixelRatio)
{
    const int count = int(paths.size());
    QVector<MapPicture> pictures(count);
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int index = next++; index < count; index = next++)
            pictures[index] = load(paths.at(index), devicePixelRatio);
    };
    const int helpers = count >= kParallelFrom ? std::clamp(QThread::idealThreadCount() - 1, 0, 7) : 0;
    QThreadPool pool;
    for (int n = 0; n < helpers; ++n)
        pool.start(work);
    work();
    pool.waitForDone();
    return pictures;
}

QImage MapPicture::liftInk(const QImage &picture)
{
    QImage ink = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < ink.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(ink.scanLine(y));
        for (int x = 0; x < ink.width(); ++x) {
            const QRgb pixel = line[x];
            const int white = std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
            if (white == 0)
                continue;
            if (white == 255) {
                line[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            // The colour that, laid over white at this opacity, gave pixel.
            const int cover = 255 - white;
            const auto unblend = [white, cover](int channel) { return (channel - white) * 255 / cover; };
            line[x] = qRgba(unblend(qRed(pixel)), unblend(qGreen(pixel)), unblend(qBlue(pixel)),
                            qAlpha(pixel) * cover / 255);
        }
    }
    return ink;
}
