/*
 * Times the practice form answering typed keys, from the press to the repaint, over a generated
 * set of the given size. One window and its controller serve both runs: right answers come first,
 * then wrong ones, which lengthen the stored collection as they go. Each run also counts the
 * answers that lacked their expected effect, so a figure measured on idle key presses is reported
 * with a warning.
 */
#include "practicebenches.h"

#include "benchlibrary.h"
#include "benchworkplace.h"
#include "paintcounter.h"
#include "library/radicallibrary.h"
#include "mainwindow/mainwindow.h"
#include "practice/practicecontroller.h"
#include "samples.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace PracticeBenches {

namespace {

constexpr int kRightAnswers = 3000;
constexpr int kWrongAnswers = 1000;
constexpr int kCollectionSize = 1000;

// Names are padded to five digits and each ends in a bar, so a size of 2 gives
// "collected00000.png|collected00001.png|" and a size of 0 an empty string.
QString collectionOf(int size)
{
    QString stored;
    for (int n = 0; n < size; ++n)
        stored += QStringLiteral("collected%1.png|").arg(n, 5, 10, QLatin1Char('0'));
    return stored;
}


} // namespace

void judging(int setSize)
{
    BenchWorkplace place;
    BenchLibrary::writeSet(place.libraryRoot(), RadicalLibrary::allRadicals, setSize);
    Settings settings;
    settings.progress.collection = collectionOf(kCollectionSize);
    MainWindow window(LibraryCatalogue::single(place.libraryRoot()), settings);
    BenchWorkplace::showAndSettle(window);
    PracticeController &controller = window.controller();
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    PaintCounter pictures(window.findChild<QLabel *>(QStringLiteral("label")));

    Samples right(QStringLiteral("right answer, %1 items").arg(setSize));
    int unpainted = 0;
    for (int i = 0; i < kRightAnswers; ++i) {
        const int paintsBefore = pictures.count();
        // The code is asked for anew in each pass, because a right answer brings another item to
        // the screen.
        right.add(BenchWorkplace::pressAndPaint(field, controller.session().code()));
        unpainted += pictures.count() == paintsBefore ? 1 : 0;
    }
    right.print();
    if (unpainted > 0)
        qWarning("%d right answers painted no picture", unpainted);

    // Every wrong answer adds the item on screen to a collection of 1,000
    // to 2,000 others and hands the settings to the writer's thread, which
    // rewrites the file meanwhile; a skip, not timed, brings the next item,
    // which is not collected yet.
    Samples wrong(QStringLiteral("wrong answer, %1 items, %2 collected").arg(setSize).arg(kCollectionSize));
    int unwritten = 0;
    for (int i = 0; i < kWrongAnswers; ++i) {
        // Held as a value of its own, so the comparison after the key press still has the old
        // text.
        const QString before = controller.settings().progress.collection;
        wrong.add(BenchWorkplace::pressAndPaint(field, QStringLiteral("Z")));
        unwritten += controller.settings().progress.collection == before ? 1 : 0;
        controller.skip();
    }
    wrong.print();
    if (unwritten > 0)
        qWarning("%d wrong answers collected nothing", unwritten);
}

} // namespace PracticeBenches
