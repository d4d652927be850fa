/*
 * Times how long a running window takes to change from one library to another of equal size. Both
 * libraries are written to disk before the window is built over their common parent folder, and
 * the switches then go through the window's controller, alternating between the two.
 */
#include "practicebenches.h"

#include "benchlibrary.h"
#include "benchworkplace.h"
#include "library/librarycatalogue.h"
#include "library/radicallibrary.h"
#include "mainwindow/mainwindow.h"
#include "practice/practicecontroller.h"
#include "samples.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

namespace PracticeBenches {

namespace {

constexpr int kSwitches = 40;

} // namespace

void librarySwitch(int libraryRadicals)
{
    BenchWorkplace place;
    // Two bundled libraries of the same size, each with its all-radicals set
    // and five zone sets, as the Wubi 86 library has.
    const QString bundled = QDir::currentPath() + QStringLiteral("/字根库");
    const QStringList libraries{QStringLiteral("甲"), QStringLiteral("乙")};
    for (const QString &library : libraries) {
        const QString root = bundled + QLatin1Char('/') + library;
        BenchLibrary::writeSet(root, RadicalLibrary::allRadicals, libraryRadicals);
        // Integer division: 368 radicals give five zones of 73, 365 in all.
        for (int zone = 0; zone < 5; ++zone)
            BenchLibrary::writeSet(root, QStringLiteral("区%1").arg(zone), libraryRadicals / 5);
    }
    MainWindow window(LibraryCatalogue(bundled, QString(), QString()), Settings());
    BenchWorkplace::showAndSettle(window);

    Samples whole(QStringLiteral("switching between libraries of %1 radicals").arg(libraryRadicals));
    for (int i = 0; i < kSwitches; ++i) {
        QElapsedTimer clock;
        clock.start();
        window.controller().chooseLibrary(libraries.at(i % 2));
        // Run before the clock is read, so the events the switch leaves queued count towards its
        // time.
        QCoreApplication::processEvents();
        whole.add(clock.nsecsElapsed());
        // Checked after the reading, so it costs the sample nothing; a zone set, a fifth as long,
        // would show up here.
        if (window.controller().session().count() != libraryRadicals)
            qWarning("the library's all-radicals set did not load");
    }
    whole.print();
}

} // namespace PracticeBenches
