#include "practicebenches.h"

#include "benchworkplace.h"
#include "paintcounter.h"
#include "mainwindow/mainwindow.h"
#include "practice/practicecontroller.h"
#include "samples.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace PracticeBenches {

namespace {

constexpr int kEntries = 3500;
constexpr int kChoices = 30;
constexpr int kEntriesTyped = 2000;
const QString kBigSet = QStringLiteral("常用字3500");
const QString kSmallSet = QStringLiteral("一级简码");

// A set of kEntries common characters (from U+4E00 on, as the fonts have
// them), each with a four-key code and a shorter one, as the bundled sets.
void writeCharacterSets(const QString &root)
{
    QDir().mkpath(root);
    QByteArray lines = "# bench\n";
    for (int i = 0; i < kEntries; ++i) {
        QString code;
        for (int n = i, keys = 0; keys < 4; ++keys, n /= 25)
            code += QChar(u'a' + n % 25);
        lines += QString(QChar(0x4E00 + i)).toUtf8() + '\t' + code.toLatin1() + ' ' + code.left(2).toLatin1() + '\n';
    }
    QFile big(root + QLatin1Char('/') + kBigSet + QStringLiteral(".txt"));
    big.open(QIODevice::WriteOnly);
    big.write(lines);
    QFile small(root + QLatin1Char('/') + kSmallSet + QStringLiteral(".txt"));
    small.open(QIODevice::WriteOnly);
    small.write("工\ta\n了\tb\n以\tc\n");
}


} // namespace

void characters()
{
    BenchWorkplace place;
    writeCharacterSets(place.libraryRoot());
    Settings settings;
    settings.progress.practisedSet = kSmallSet;
    MainWindow window(LibraryCatalogue::single(place.libraryRoot()), settings);
    BenchWorkplace::showAndSettle(window);
    PracticeController &controller = window.controller();
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    PaintCounter pictures(window.findChild<QLabel *>(QStringLiteral("label")));

    // Reading the file, checking every entry against the fonts, shuffling,
    // drawing and painting the first entry.
    Samples choosing(QStringLiteral("choosing %1, %2 entries, to the first entry painted").arg(kBigSet).arg(kEntries));
    for (int i = 0; i < kChoices; ++i) {
        controller.chooseSet(kSmallSet);
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        controller.chooseSet(kBigSet);
        QCoreApplication::processEvents();
        choosing.add(clock.nsecsElapsed());
    }
    choosing.print();
    if (controller.session().count() != kEntries)
        qWarning("%d of %d entries can be practised", controller.session().count(), kEntries);

    Samples keyOfCode(QStringLiteral("a right key, the code goes on"));
    Samples lastKey(QStringLiteral("the last key, the next entry drawn"));
    Samples wrongKey(QStringLiteral("a wrong key, the entry collected"));
    int unpainted = 0;
    for (int i = 0; i < kEntriesTyped; ++i) {
        const QString code = controller.session().code();
        if (i % 4 == 0)
            wrongKey.add(BenchWorkplace::pressAndPaint(field, QStringLiteral("z")));
        for (int key = 0; key < code.size() - 1; ++key)
            keyOfCode.add(BenchWorkplace::pressAndPaint(field, code.mid(key, 1)));
        const int paintsBefore = pictures.count();
        lastKey.add(BenchWorkplace::pressAndPaint(field, code.right(1)));
        unpainted += pictures.count() == paintsBefore ? 1 : 0;
    }
    keyOfCode.print();
    lastKey.print();
    wrongKey.print();
    if (unpainted > 0)
        qWarning("%d completed entries painted no entry", unpainted);
}

} // namespace PracticeBenches
