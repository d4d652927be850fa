// Typing a long text: opening a text of 100,000 characters to its first
// paint, planning its shortest way and planning it on from a place, a key
// to the next paint inside it (with 词提, the way's codes, on as the hint
// is by default), and the memory the text takes.
// Runs on the offscreen platform unless another one is asked for.
//   bench_text [--skin NAME]
// Without a skin the window is drawn in the toolkit's own style; with one,
// after the program's start-up (the form's font) in that skin, as a
// learner sees it.

#include "app/startup.h"
#include "benchworkplace.h"
#include "frame/skin.h"
#include "mainwindow/mainwindow.h"
#include "practice/practicecontroller.h"
#include "practice/shortestway.h"
#include "samples.h"
#include "texts/textview.h"
#include "texts/textwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>

#include <cstdio>

namespace {

constexpr int kEntries = 3500;
constexpr int kTextCharacters = 100000;
constexpr int kOpenings = 10;
constexpr int kKeys = 4000;
const QString kSmallSet = QStringLiteral("一级简码");
const QString kText = QStringLiteral("长文.text");

QString codeOf(int i)
{
    QString code;
    for (int n = i, keys = 0; keys < 4; ++keys, n /= 25)
        code += QChar(u'a' + n % 25);
    return code;
}

// 常用字3500 as the bundled one is laid out (a full code and a short one)
// with a split for every character, as 五笔86 has for most, 500
// two-character words, and a text of kTextCharacters of them with a comma
// every 12 characters and a line end every 60.
void writeLibrary(const QString &root)
{
    QDir().mkpath(root);
    QByteArray characters = "# bench\n";
    QByteArray splits = "# kerudo-splits 1\n";
    const QString radicals = QStringLiteral("一丨丿丶");
    for (int i = 0; i < kEntries; ++i) {
        const QString code = codeOf(i);
        characters += QString(QChar(0x4E00 + i)).toUtf8() + '\t' + code.toLatin1() + ' ' + code.left(2).toLatin1() + '\n';
        QString split = QString(QChar(0x4E00 + i)) + QLatin1Char('\t');
        for (int k = 0; k < code.size(); ++k)
            split += (k > 0 ? QStringLiteral(" ") : QString()) + radicals.at(k) + QLatin1Char(':') + code.at(k);
        splits += split.toUtf8() + "\t\n";
    }
    QFile big(root + QStringLiteral("/常用字3500.txt"));
    big.open(QIODevice::WriteOnly);
    big.write(characters);
    QFile splitTable(root + QStringLiteral("/拆分.splits"));
    splitTable.open(QIODevice::WriteOnly);
    splitTable.write(splits);
    QByteArray words;
    for (int i = 0; i < 500; ++i)
        words += (QString(QChar(0x4E00 + i)) + QChar(0x4E00 + i + 1)).toUtf8() + '\t' + codeOf(i + 7).toLatin1() + '\n';
    QFile wordSet(root + QStringLiteral("/常用词.txt"));
    wordSet.open(QIODevice::WriteOnly);
    wordSet.write(words);
    QFile small(root + QLatin1Char('/') + kSmallSet + QStringLiteral(".txt"));
    small.open(QIODevice::WriteOnly);
    small.write("工\ta\n了\tb\n");
    QString text;
    text.reserve(kTextCharacters * 11 / 10);
    quint32 seed = 1;
    for (int i = 0; i < kTextCharacters; ++i) {
        seed = seed * 1103515245u + 12345u;
        text += QChar(0x4E00 + int((seed >> 8) % kEntries));
        if (i % 60 == 59)
            text += QLatin1Char('\n');
        else if (i % 12 == 11)
            text += QChar(0xFF0C);
    }
    QFile file(root + QLatin1Char('/') + kText);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
}

// The resident memory of the process, from the kernel; 0 where it cannot be read.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Counts the paints of any text view, which is made anew with its window.
class TextViewPaints final : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<TextView *>(watched))
            ++count;
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchWorkplace place;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--skin")) {
        Startup::prepare(app);
        Skin::applySkin(args.at(2));
        std::printf("== skin %s\n", qPrintable(args.at(2)));
    } else if (args.size() != 1) {
        std::fprintf(stderr, "usage: bench_text [--skin NAME]\n");
        return 2;
    }
    writeLibrary(place.libraryRoot());
    Settings settings;
    settings.progress.practisedSet = kSmallSet;
    // The whole text, not cut into segments: its keys end in no summary.
    settings.texts.segmentLength = 0;
    MainWindow window(LibraryCatalogue::single(place.libraryRoot()), settings);
    BenchWorkplace::showAndSettle(window);
    PracticeController &controller = window.controller();
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    TextViewPaints paints;
    app.installEventFilter(&paints);

    std::printf("== a text of %d characters\n", kTextCharacters);
    // Reading the file and the library's table, the layout of its lines,
    // opening its window and painting it.
    Samples opening(QStringLiteral("choosing the text, to its first paint"));
    qint64 memoryOver = 0;
    for (int i = 0; i < kOpenings; ++i) {
        controller.chooseSet(kSmallSet);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        const qint64 before = residentKiB();
        const int paintsBefore = paints.count;
        QElapsedTimer clock;
        clock.start();
        controller.chooseSet(kText);
        while (paints.count == paintsBefore && clock.elapsed() < 5000)
            QCoreApplication::processEvents();
        opening.add(clock.nsecsElapsed());
        memoryOver = std::max(memoryOver, residentKiB() - before);
    }
    opening.print();
    std::printf("memory of the open text over the small set: %.1f MiB (the most of %d openings)\n",
                double(memoryOver) / 1024.0, kOpenings);
    if (!controller.text() || controller.text()->figures().total < kTextCharacters)
        qWarning("only %d characters to type", controller.text() ? controller.text()->figures().total : 0);
    // With the hint on, as by default, every character shows its split.
    if (!controller.splitShown() || !controller.entrySplit().isKnown())
        qWarning("the characters' splits are not shown");

    // Pasting the same text from the clipboard: cleaning it, keeping it in
    // the library folder, reading and planning it, to the first paint.
    {
        QFile file(place.libraryRoot() + QLatin1Char('/') + kText);
        file.open(QIODevice::ReadOnly);
        const QString pasted = QString::fromUtf8(file.readAll());
        Samples pasting(QStringLiteral("pasting the text, to its first paint"));
        for (int i = 0; i < 5; ++i) {
            controller.chooseSet(kSmallSet);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            const int paintsBefore = paints.count;
            QElapsedTimer clock;
            clock.start();
            controller.pasteText(pasted, true);
            while (paints.count == paintsBefore && clock.elapsed() < 5000)
                QCoreApplication::processEvents();
            pasting.add(clock.nsecsElapsed());
            QFile::remove(controller.library().textPath(controller.textName()));
        }
        pasting.print();
        controller.chooseSet(kText);
        QCoreApplication::processEvents();
    }

    // The shortest way through the whole text, as opening it plans it, and
    // the way on from a place, as the view reads it after a key: the units
    // of five lines in view.
    const TextSession &typing = *controller.text();
    Samples planning(QStringLiteral("the shortest way through the text"));
    int plannedKeys = 0;
    for (int i = 0; i < kOpenings; ++i) {
        QElapsedTimer clock;
        clock.start();
        const ShortestWay way(typing.text(), typing.table());
        planning.add(clock.nsecsElapsed());
        plannedKeys = way.keys();
    }
    planning.print();
    std::printf("the shortest way: %d keys for %d characters\n", plannedKeys, typing.way().characters());
    Samples replanning(QStringLiteral("the way on from a place, 100 units"));
    qint64 unitsSeen = 0;
    for (int place = 0; place < kKeys; place += 3) {
        QElapsedTimer clock;
        clock.start();
        unitsSeen += typing.way().unitsFrom(place, 100).size();
        replanning.add(clock.nsecsElapsed());
    }
    replanning.print();
    if (unitsSeen == 0)
        qWarning("the way has no units");
    if (!window.textWindow() || !window.textWindow()->view()->isWayShown())
        qWarning("the way's codes do not show");

    // Keys inside the long text: each paints the lines in view only. Once
    // with 词提 on, as the hint is by default, then the same number with it off.
    auto *hintSwitch = window.findChild<QCheckBox *>(QStringLiteral("checkBox"));
    for (const bool wayShown : {true, false}) {
        if (hintSwitch->isChecked() != wayShown)
            hintSwitch->click();
        const QString with = wayShown ? QStringLiteral(", 词提 on") : QStringLiteral(", 词提 off");
        Samples key(QStringLiteral("a right key of a code") + with);
        Samples last(QStringLiteral("the last key of a character") + with);
        Samples wrong(QStringLiteral("a wrong key") + with);
        int unpainted = 0;
        for (int typed = 0; typed < kKeys;) {
            const QString code = controller.text()->code();
            if (code.isEmpty())
                break;
            if (typed % 40 == 0)
                wrong.add(BenchWorkplace::pressAndPaint(field, QStringLiteral("z")));
            for (int i = 0; i < code.size() - 1; ++i, ++typed)
                key.add(BenchWorkplace::pressAndPaint(field, code.mid(i, 1)));
            const int paintsBefore = paints.count;
            last.add(BenchWorkplace::pressAndPaint(field, code.right(1)));
            ++typed;
            unpainted += paints.count == paintsBefore ? 1 : 0;
        }
        key.print();
        last.print();
        wrong.print();
        if (unpainted > 0)
            qWarning("%d completed characters painted no text", unpainted);
        if (window.textWindow()->view()->isWayShown() != wayShown)
            qWarning("词提 is not as asked");
    }
    return 0;
}
