// The radical map benchmarks: opening the map of a library of 1,000
// radicals, and moving the highlight from one radical to the next.
//   bench_map [open] [highlight]
// Runs on the offscreen platform unless another one is asked for.

#include "benchlibrary.h"
#include "benchworkplace.h"
#include "map/radicalmaplayout.h"
#include "map/radicalmapview.h"
#include "map/radicalmapwindow.h"
#include "paintcounter.h"
#include "library/radicallibrary.h"
#include "library/radicalpicture.h"
#include "samples.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

namespace {

constexpr int kRadicals = 1000;
constexpr int kOpenings = 30;
constexpr int kMoves = 3000;

// The 1,000 radicals and five zone sets over their keys, so that the map
// also finds its groups.
void writeLibrary(const QString &root)
{
    BenchLibrary::writeSet(root, RadicalLibrary::allRadicals, kRadicals);
    const char *zones[] = {"abcde", "fghij", "klmno", "pqrst", "uvwxy"};
    for (const char *zone : zones) {
        const QString set = QStringLiteral("区") + QLatin1String(zone);
        QDir(root).mkpath(set);
        for (int n = 0; n < kRadicals; ++n) {
            const QString item = BenchLibrary::itemName(n);
            if (QLatin1String(zone).contains(item.at(0)))
                QFile::copy(root + QLatin1Char('/') + RadicalLibrary::allRadicals + QLatin1Char('/') + item,
                            root + QLatin1Char('/') + set + QLatin1Char('/') + item);
        }
    }
}

void opening(const QString &root)
{
    // A window already open reading the library again, as on switching
    // libraries; and a new window opened on it, to its first paint.
    RadicalMapWindow window;
    window.showLibrary(root, QStringLiteral("bench"));
    BenchWorkplace::showAndSettle(window);
    PaintCounter paints(window.mapView());
    Samples again(QStringLiteral("showLibrary + paint, open window"));
    for (int i = 0; i < kOpenings; ++i) {
        const int before = paints.count();
        QElapsedTimer clock;
        clock.start();
        window.showLibrary(root, QStringLiteral("bench"));
        window.mapView()->repaint();
        again.add(clock.nsecsElapsed());
        if (paints.count() == before)
            qWarning("showLibrary painted nothing");
    }
    again.print();
    window.close();

    Samples fresh(QStringLiteral("new window to its first paint"));
    for (int i = 0; i < kOpenings / 3; ++i) {
        QElapsedTimer clock;
        clock.start();
        RadicalMapWindow opened;
        opened.showLibrary(root, QStringLiteral("bench"));
        opened.show();
        opened.repaint();
        fresh.add(clock.nsecsElapsed());
    }
    fresh.print();

    Samples reading(QStringLiteral("- reading the library alone"));
    for (int i = 0; i < kOpenings; ++i) {
        QElapsedTimer clock;
        clock.start();
        const RadicalMapLayout layout = RadicalMapLayout::build(root);
        reading.add(clock.nsecsElapsed());
    }
    reading.print();

    const RadicalLibrary library(root);
    Samples listing(QStringLiteral("- listing the six sets alone"));
    Samples decoding(QStringLiteral("- reading the 1,000 pictures alone"));
    for (int i = 0; i < kOpenings; ++i) {
        QElapsedTimer clock;
        clock.start();
        QStringList items;
        for (const QString &set : library.setNames())
            items = library.itemsOf(set);
        listing.add(clock.nsecsElapsed());
        const QString folder = library.folderOf(RadicalLibrary::allRadicals);
        clock.restart();
        for (const QString &item : library.itemsOf(RadicalLibrary::allRadicals))
            RadicalPicture::load(RadicalLibrary::picturePath(folder, item));
        decoding.add(clock.nsecsElapsed());
    }
    listing.print();
    decoding.print();
}

void highlighting(const QString &root)
{
    RadicalMapWindow window;
    window.showLibrary(root, QStringLiteral("bench"));
    BenchWorkplace::showAndSettle(window);
    PaintCounter paints(window.mapView());
    Samples moves(QStringLiteral("highlight to the next radical"));
    int unpainted = 0;
    for (int i = 0; i < kMoves; ++i) {
        const int before = paints.count();
        const QString item = BenchLibrary::itemName((i * 7) % kRadicals);
        QElapsedTimer clock;
        clock.start();
        window.setHighlightedItem(item);
        QCoreApplication::processEvents();
        moves.add(clock.nsecsElapsed());
        unpainted += paints.count() == before ? 1 : 0;
    }
    moves.print();
    if (unpainted > 0)
        qWarning("%d moves painted nothing", unpainted);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList picked = QCoreApplication::arguments().mid(1);
    const auto wanted = [&picked](const char *name) { return picked.isEmpty() || picked.contains(QLatin1String(name)); };

    BenchWorkplace place;
    writeLibrary(place.libraryRoot());
    if (wanted("open")) {
        std::printf("== radical map: opening a library of %d radicals\n", kRadicals);
        opening(place.libraryRoot());
    }
    if (wanted("highlight")) {
        std::printf("== radical map: moving the highlight\n");
        highlighting(place.libraryRoot());
    }
    return 0;
}
