#include "practicebenches.h"

#include "benchlibrary.h"
#include "benchworkplace.h"
#include "practice/practicesession.h"
#include "library/radicallibrary.h"
#include "library/radicalpicture.h"
#include "mainwindow/mainwindow.h"
#include "practice/practicecontroller.h"
#include "samples.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QRandomGenerator>

namespace PracticeBenches {

namespace {

constexpr int kLoads = 40;

// A second, small set sits below the big one in the chooser, so that the
// arrow keys switch between the two as a user would.
const QString kSmallSet = QStringLiteral("木");

void pressKey(QWidget *widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

void loadingParts(const QString &root, int setSize)
{
    const RadicalLibrary library(root);
    Samples listing(QStringLiteral("  listing and sorting, %1 items").arg(setSize));
    Samples shuffling(QStringLiteral("  shuffling, %1 items").arg(setSize));
    Samples picture(QStringLiteral("  first picture"));
    QRandomGenerator generator(1);
    const PracticeSession::RandomDraw draw = [&generator] { return generator.generate(); };
    for (int i = 0; i < kLoads; ++i) {
        QElapsedTimer clock;
        clock.start();
        QStringList items = library.itemsOf(RadicalLibrary::allRadicals);
        listing.add(clock.nsecsElapsed());

        clock.restart();
        PracticeSession::shuffle(items, draw);
        shuffling.add(clock.nsecsElapsed());

        clock.restart();
        const QPixmap shown = RadicalPicture::load(library.folderOf(RadicalLibrary::allRadicals) + QLatin1Char('/')
                                                   + items.constFirst());
        picture.add(clock.nsecsElapsed());
        if (shown.isNull())
            qWarning("the first picture did not load");
    }
    listing.print();
    shuffling.print();
    picture.print();
}

} // namespace

void loading(int setSize)
{
    BenchWorkplace place;
    BenchLibrary::writeSet(place.libraryRoot(), RadicalLibrary::allRadicals, setSize);
    BenchLibrary::writeSet(place.libraryRoot(), kSmallSet, 10);
    MainWindow window(LibraryCatalogue::single(place.libraryRoot()), Settings());
    BenchWorkplace::showAndSettle(window);
    auto *chooser = window.findChild<QComboBox *>(QStringLiteral("comboBox"));

    Samples whole(QStringLiteral("choosing a set of %1 items").arg(setSize));
    for (int i = 0; i < kLoads; ++i) {
        pressKey(chooser, Qt::Key_Down);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        pressKey(chooser, Qt::Key_Up);
        QCoreApplication::processEvents();
        whole.add(clock.nsecsElapsed());
        if (window.controller().session().count() != setSize)
            qWarning("the chooser did not load the big set");
    }
    whole.print();
    loadingParts(place.libraryRoot(), setSize);
}

} // namespace PracticeBenches
