// Shows the radical map of a library and saves what the screen shows of it:
//   bench_mapshot LIBRARY OUTPUT.png [groups|errors|times] [HIGHLIGHTED-ITEM] [SELECTED-KEY]
// The record views get a made-up record that varies from radical to
// radical. Run it on a real X server (scripts/lib/xvfb.sh) for the screen's
// own pixels; elsewhere the window draws itself into the picture.

#include "map/radicalmaplayout.h"
#include "map/radicalmapview.h"
#include "map/radicalmapwindow.h"
#include "frame/skin.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

QVector<RadicalStats> madeUpRecord(const RadicalMapLayout &layout)
{
    QVector<RadicalStats> record;
    int n = 0;
    for (const MapRadical &radical : layout.radicals()) {
        ++n;
        if (n % 7 == 0)
            continue; // a few never practised
        RadicalStats stats;
        stats.item = radical.item;
        stats.attempts = 10 + n % 13;
        stats.right = stats.attempts - (n * 5) % 7;
        stats.medianMs = 450 + (n * 173) % 900;
        record.append(stats);
    }
    return record;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_mapshot LIBRARY OUTPUT.png [groups|errors|times] [ITEM] [KEY]\n");
        return 2;
    }
    Skin::applySkin(QStringLiteral("silvery"));
    RadicalMapWindow window;
    const QString root = args.at(1);
    window.showLibrary(root, QFileInfo(root).fileName());
    const QString view = args.value(3, QStringLiteral("groups"));
    if (view != QLatin1String("groups")) {
        window.setStatistics(madeUpRecord(window.mapView()->mapLayout()));
        window.mapView()->setView(view == QLatin1String("errors") ? MapView::ErrorRate : MapView::ReactionTime);
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    window.setHighlightedItem(args.value(4));
    if (!args.value(5).isEmpty())
        window.mapView()->selectKey(window.mapView()->mapLayout().keyIndex(args.value(5)));
    QTest::qWait(400);

    QPixmap shot;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QRect frame = window.frameGeometry();
        shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    } else {
        shot = window.grab();
    }
    return shot.save(args.at(2)) ? 0 : 1;
}
