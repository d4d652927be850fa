// Entries of a character set: drawing one from its text at the size of the
// practice window's picture, and checking which characters of a set of
// 3,500 no installed font draws, as choosing the set does.
//   bench_entry [draw] [coverage] [--save FOLDER]
// --save writes 的, 中国, 體 and 一 at 100 % and 200 % as PNGs on white, to
// look at. Runs on the offscreen platform unless another one is asked for.

#include "library/entrypicture.h"
#include "library/glyphcoverage.h"
#include "samples.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

// The practice window's picture label.
const QSize kPictureArea(100, 100);
constexpr int kCharacters = 3500;
constexpr int kCoverageRuns = 30;
const QColor kSkinText(0x38, 0x38, 0x38);

// What fontconfig gives the program's form font, 微软雅黑, on Debian.
QFont entryFont()
{
    return QFont(QStringLiteral("WenQuanYi Micro Hei"));
}

// 3,500 characters spread over the CJK Unified Ideographs block, so that
// every one is a glyph of its own.
QStringList characters()
{
    QStringList list;
    for (char32_t codePoint = 0x4E00; list.size() < kCharacters; codePoint += 5)
        list << QString::fromUcs4(&codePoint, 1);
    return list;
}

void drawing(qreal devicePixelRatio)
{
    const QFont font = entryFont();
    const QString ratio = QString::number(devicePixelRatio);
    QElapsedTimer clock;
    clock.start();
    EntryPicture::draw(QStringLiteral("的"), kPictureArea, devicePixelRatio, kSkinText, font);
    std::printf("%-40s first in the process: %.1f us\n", qUtf8Printable(QStringLiteral("draw at dpr ") + ratio),
                double(clock.nsecsElapsed()) / 1000.0);

    Samples single(QStringLiteral("draw a character, dpr ") + ratio);
    for (const QString &character : characters()) {
        clock.start();
        const QPixmap picture = EntryPicture::draw(character, kPictureArea, devicePixelRatio, kSkinText, font);
        single.add(clock.nsecsElapsed());
        if (picture.isNull())
            qWarning("nothing drawn");
    }
    single.print();

    Samples words(QStringLiteral("draw a word of 2-4, dpr ") + ratio);
    const QStringList list = characters();
    for (int n = 0; n + 4 <= list.size(); n += 4) {
        const QString word = list.mid(n, 2 + n % 3).join(QString());
        clock.start();
        EntryPicture::draw(word, kPictureArea, devicePixelRatio, kSkinText, font);
        words.add(clock.nsecsElapsed());
    }
    words.print();
}

void coverage()
{
    const QStringList list = characters();
    const auto checkSet = [&list](GlyphCoverage &fonts) {
        int missing = 0;
        for (const QString &entry : list)
            missing += fonts.missingCharacters(entry).isEmpty() ? 0 : 1;
        return missing;
    };
    QElapsedTimer clock;
    clock.start();
    GlyphCoverage first(entryFont());
    int missing = checkSet(first);
    std::printf("%-40s first in the process: %.1f us (%d missing)\n", "3,500 entries checked",
                double(clock.nsecsElapsed()) / 1000.0, missing);

    Samples cold(QStringLiteral("3,500 entries, new coverage"));
    Samples warm(QStringLiteral("3,500 entries, answers kept"));
    for (int run = 0; run < kCoverageRuns; ++run) {
        clock.start();
        GlyphCoverage fonts(entryFont());
        missing += checkSet(fonts);
        cold.add(clock.nsecsElapsed());
        clock.start();
        missing += checkSet(fonts);
        warm.add(clock.nsecsElapsed());
    }
    cold.print();
    warm.print();
    if (missing > 0)
        qWarning("%d entries without a glyph", missing);
}

bool save(const QString &folder)
{
    QDir().mkpath(folder);
    for (const QString &text : {QStringLiteral("的"), QStringLiteral("中国"), QStringLiteral("體"), QStringLiteral("一")}) {
        for (const qreal ratio : {1.0, 2.0}) {
            const QPixmap entry = EntryPicture::draw(text, kPictureArea, ratio, kSkinText, entryFont());
            QImage shown(entry.size(), QImage::Format_RGB32);
            shown.fill(Qt::white);
            shown.setDevicePixelRatio(entry.devicePixelRatio());
            QPainter(&shown).drawPixmap(0, 0, entry);
            const QString path = QStringLiteral("%1/%2@%3x.png").arg(folder, text).arg(ratio);
            if (!shown.save(path))
                return false;
            std::printf("%s\n", qUtf8Printable(path));
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (QFontInfo(entryFont()).family() != entryFont().family()) {
        std::fprintf(stderr, "needs the font WenQuanYi Micro Hei: install fonts-wqy-microhei\n");
        return 1;
    }
    const int saveAt = int(args.indexOf(QStringLiteral("--save")));
    if (saveAt >= 0)
        return save(args.value(saveAt + 1, QStringLiteral("."))) ? 0 : 1;
    if (args.isEmpty())
        args = QStringList{QStringLiteral("draw"), QStringLiteral("coverage")};
    if (args.contains(QLatin1String("draw"))) {
        drawing(1.0);
        drawing(2.0);
    }
    if (args.contains(QLatin1String("coverage")))
        coverage();
    return 0;
}
