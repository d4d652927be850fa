// Splits of the bundled libraries: reading a library's split table on first
// use, looking an entry's split up, and the practice window drawing an
// entry with its split shown, against the same entries without it.
//   bench_splits [read] [lookup] [draw]
// Runs on the offscreen platform unless another one is asked for.

#include "benchworkplace.h"
#include "library/characterset.h"
#include "library/librarysplits.h"
#include "mainwindow/mainwindow.h"
#include "practice/practicecontroller.h"
#include "samples.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

#include <cstdio>
#include <ctime>

namespace {

const QString kLibraries = QStringLiteral(KERUDO_BENCH_LIBRARY);
constexpr int kReads = 30;
constexpr int kEntriesTyped = 1000;

// The processor time of this thread: on a machine shared with other work,
// what the read itself costs, whatever else runs.
qint64 threadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QString libraryRoot(const QString &library)
{
    return kLibraries + QLatin1Char('/') + library;
}

void reading(const QString &library)
{
    Samples reads(QStringLiteral("%1: first use, reading 拆分.splits").arg(library));
    Samples processor(QStringLiteral("%1: the same, processor time").arg(library));
    int size = 0;
    for (int i = 0; i < kReads; ++i) {
        const LibrarySplits splits(libraryRoot(library));
        QElapsedTimer clock;
        clock.start();
        const qint64 started = threadNanoseconds();
        size = splits.table().size();
        processor.add(threadNanoseconds() - started);
        reads.add(clock.nsecsElapsed());
    }
    reads.print();
    processor.print();
    std::printf("    (%d splits)\n", size);
}

void lookingUp(const QString &library)
{
    const LibrarySplits splits(libraryRoot(library));
    splits.table();
    const CharacterSet set = CharacterSet::read(libraryRoot(library) + QStringLiteral("/常用字3500.txt"));
    Samples lookups(QStringLiteral("%1: the split of an entry of 常用字3500").arg(library));
    int known = 0;
    for (int round = 0; round < 3; ++round) {
        for (const CharacterSet::Entry &entry : set.entries()) {
            QElapsedTimer clock;
            clock.start();
            const EntrySplit split = splits.entry(entry.text, entry.codes.value(0));
            lookups.add(clock.nsecsElapsed());
            known += round == 0 && split.isKnown() ? 1 : 0;
        }
    }
    lookups.print();
    std::printf("    (%d of %d entries with a split)\n", known, int(set.entries().size()));
}

// Each entry typed key by key; the last key draws the next entry, with its
// split when the hint is on.
void drawing(const QString &library, bool hint)
{
    BenchWorkplace place;
    Settings settings;
    settings.library = library;
    settings.hintShown = hint;
    settings.progress.practisedSet = QStringLiteral("常用字3500");
    MainWindow window(LibraryCatalogue(kLibraries, QString(), QString()), settings);
    BenchWorkplace::showAndSettle(window);
    PracticeController &controller = window.controller();
    auto *field = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    Samples lastKey(QStringLiteral("%1, hint %2: the last key, the next entry drawn")
                        .arg(library, hint ? QStringLiteral("on (split shown)") : QStringLiteral("off")));
    for (int i = 0; i < kEntriesTyped; ++i) {
        const QString code = controller.session().code();
        for (int key = 0; key < code.size() - 1; ++key)
            BenchWorkplace::pressAndPaint(field, code.mid(key, 1));
        lastKey.add(BenchWorkplace::pressAndPaint(field, code.right(1)));
    }
    lastKey.print();
    if (hint && window.findChild<QLabel *>(QStringLiteral("splitLabel"))->text().isEmpty())
        qWarning("no split shown");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList picked = QCoreApplication::arguments().mid(1);
    const auto wanted = [&picked](const char *name) { return picked.isEmpty() || picked.contains(QLatin1String(name)); };
    const QStringList libraries{QStringLiteral("五笔86"), QStringLiteral("仓颉")};
    if (wanted("read")) {
        std::printf("== reading on first use\n");
        for (const QString &library : libraries)
            reading(library);
    }
    if (wanted("lookup")) {
        std::printf("== looking up\n");
        for (const QString &library : libraries)
            lookingUp(library);
    }
    if (wanted("draw")) {
        std::printf("== drawing\n");
        for (const QString &library : libraries) {
            drawing(library, false);
            drawing(library, true);
        }
    }
    return 0;
}
