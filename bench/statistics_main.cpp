// Opening the statistics window on a large record, from the constructor to
// its first paint, and the parts of that on their own.
//   bench_statistics [--answers N] [--days N] [--screenshot FILE.png]
// The record is generated first (not timed) in a temporary folder. With
// --screenshot the window is also saved as a picture, as a learner sees it.
// Runs on the offscreen platform unless another one is asked for.

#include "app/startup.h"
#include "benchrecord.h"
#include "benchworkplace.h"
#include "paintcounter.h"
#include "record/answerrecord.h"
#include "record/recordstatistics.h"
#include "samples.h"
#include "statistics/statisticswindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRadioButton>
#include <QTest>

#include <cstdio>

namespace {

constexpr int kOpenings = 15;
const QDate kLastDay(2024, 5, 10);

// Runs the event loop until the widget has painted, as a user waits for it.
bool waitForPaint(const PaintCounter &counter)
{
    QElapsedTimer clock;
    clock.start();
    while (counter.count() == 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return counter.count() > 0;
}

std::unique_ptr<StatisticsWindow> openWindow(AnswerRecord &record)
{
    auto window = std::make_unique<StatisticsWindow>(&record);
    window->setToday([] { return kLastDay; });
    window->setLibraryItems(BenchRecord::items());
    window->setLibrary(BenchRecord::library());
    return window;
}

void opening(AnswerRecord &record)
{
    Samples open(QStringLiteral("open: construct, query, first paint"));
    for (int i = 0; i < kOpenings; ++i) {
        QElapsedTimer clock;
        clock.start();
        auto window = std::make_unique<StatisticsWindow>(&record);
        const PaintCounter painted(window.get());
        window->setToday([] { return kLastDay; });
        window->setLibraryItems(BenchRecord::items());
        window->setLibrary(BenchRecord::library());
        window->show();
        if (!waitForPaint(painted))
            qWarning("the window never painted");
        open.add(clock.nsecsElapsed());
    }
    open.print();
}

void parts(AnswerRecord &record)
{
    auto window = openWindow(record);
    BenchWorkplace::showAndSettle(*window);
    Samples refresh(QStringLiteral("  refresh (all queries and models)"));
    Samples allDays(QStringLiteral("  chart switched to every day"));
    auto *everyDay = window->findChild<QRadioButton *>(QStringLiteral("rbtnAllDays"));
    auto *lastMonth = window->findChild<QRadioButton *>(QStringLiteral("rbtnLast30"));
    for (int i = 0; i < kOpenings; ++i) {
        QElapsedTimer clock;
        clock.start();
        window->refresh();
        refresh.add(clock.nsecsElapsed());

        clock.restart();
        everyDay->click();
        allDays.add(clock.nsecsElapsed());
        lastMonth->click();
    }
    refresh.print();
    allDays.print();

    const RecordStatistics statistics(record);
    const QString &library = BenchRecord::library();
    const auto time = [](const char *name, const std::function<void()> &query) {
        Samples samples(QStringLiteral("    ") + QLatin1String(name));
        for (int i = 0; i < kOpenings; ++i) {
            QElapsedTimer clock;
            clock.start();
            query();
            samples.add(clock.nsecsElapsed());
        }
        samples.print();
    };
    time("today", [&] { statistics.today(library, kLastDay); });
    time("allTime", [&] { statistics.allTime(library); });
    time("streakDays", [&] { statistics.streakDays(library, kLastDay); });
    time("daily, 30 days", [&] { statistics.daily(library, kLastDay.addDays(-29), kLastDay); });
    time("radicals", [&] { statistics.radicals(library); });
    time("confusions", [&] { statistics.confusions(library); });
}

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns at every window shown; the figures are
// easier to read without that.
void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    defaultHandler = qInstallMessageHandler(quietOffscreen);
    QCommandLineParser parser;
    const QCommandLineOption answersOption(QStringLiteral("answers"), QStringLiteral("answers in the record"),
                                           QStringLiteral("N"), QStringLiteral("1000000"));
    const QCommandLineOption daysOption(QStringLiteral("days"), QStringLiteral("days they span"), QStringLiteral("N"),
                                        QStringLiteral("420"));
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"), QStringLiteral("save the window as PNG"),
                                              QStringLiteral("FILE"));
    parser.addOptions({answersOption, daysOption, screenshotOption});
    parser.addHelpOption();
    parser.process(app);
    const QString screenshot =
        parser.isSet(screenshotOption) ? QFileInfo(parser.value(screenshotOption)).absoluteFilePath() : QString();

    // Built-in settings in an empty working folder: the default skin.
    const BenchWorkplace workplace;
    Startup::prepare(app);
    AnswerRecord record;
    if (record.open(AnswerRecord::defaultPath()) != AnswerRecord::OpenResult::Opened) {
        std::fprintf(stderr, "cannot open the record: %s\n", qUtf8Printable(record.problem()));
        return 1;
    }
    const int answers = parser.value(answersOption).toInt();
    QElapsedTimer filling;
    filling.start();
    if (!BenchRecord::fill(record, answers, parser.value(daysOption).toInt(), kLastDay)) {
        std::fprintf(stderr, "the record refused the answers\n");
        return 1;
    }
    std::printf("== statistics window, %d answers over %s days (generated in %.1f s)\n", answers,
                qUtf8Printable(parser.value(daysOption)), filling.elapsed() / 1000.0);
    std::fflush(stdout);

    if (!screenshot.isEmpty()) {
        auto window = openWindow(record);
        BenchWorkplace::showAndSettle(*window);
        if (!window->grab().save(screenshot)) {
            std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(screenshot));
            return 1;
        }
        std::printf("saved %s\n", qUtf8Printable(screenshot));
        return 0;
    }
    opening(record);
    parts(record);
    return 0;
}
