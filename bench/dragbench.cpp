#include "practicebenches.h"

#include "benchlibrary.h"
#include "benchworkplace.h"
#include "library/radicallibrary.h"
#include "mainwindow/mainwindow.h"
#include "samples.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

namespace PracticeBenches {

namespace {

constexpr int kSteps = 2000;

void send(QWidget &window, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, local, window.mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(&window, &event);
}

// Drags a main window whose collection is collection: every step hands the
// settings, collection included, to the writer's thread.
void dragSteps(const QString &libraryRoot, const QString &collection, const QString &name)
{
    Settings settings;
    settings.progress.collection = collection;
    MainWindow window(LibraryCatalogue::single(libraryRoot), settings);
    BenchWorkplace::showAndSettle(window);
    const QPoint grip(300, 12);
    send(window, QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    Samples steps(name);
    for (int i = 0; i < kSteps; ++i) {
        // Back and forth by a few pixels, so every step moves the window.
        const QPoint step(i % 2 == 0 ? 3 : -3, i % 3 == 0 ? 2 : -1);
        QElapsedTimer clock;
        clock.start();
        send(window, QEvent::MouseMove, grip + step, Qt::NoButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        steps.add(clock.nsecsElapsed());
    }
    send(window, QEvent::MouseButtonRelease, grip, Qt::LeftButton, Qt::NoButton);
    steps.print();
}

} // namespace

void dragging()
{
    BenchWorkplace place;
    BenchLibrary::writeSet(place.libraryRoot(), RadicalLibrary::allRadicals, 25);
    dragSteps(place.libraryRoot(), {}, QStringLiteral("drag step, empty collection"));
    QString collection;
    for (int n = 0; n < 1000; ++n)
        collection += QStringLiteral("collected%1.png|").arg(n, 5, 10, QLatin1Char('0'));
    dragSteps(place.libraryRoot(), collection, QStringLiteral("drag step, 1000 collected"));
}

} // namespace PracticeBenches
