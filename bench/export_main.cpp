// 导出… in the statistics window on a record of a million answers: how long
// the export takes and how smoothly the window keeps painting meanwhile.
//   bench_export [--answers N] [--days N] [--screenshot FILE.png]
// The record is generated first (not timed) in a temporary folder. The window
// is asked to repaint every 16 ms, as an animation would, and the time
// between its paints is taken: first for two seconds with nothing running,
// then while the export runs. The export on the window's own thread, as
// RecordStatistics::exportCsv does it, is timed last: the window could not
// paint at all during it. With --screenshot the screen is saved instead,
// showing the progress dialog half-way (run it under Xvfb for that).
// Runs on the offscreen platform unless another one is asked for.

#include "app/startup.h"
#include "benchrecord.h"
#include "benchworkplace.h"
#include "record/answerrecord.h"
#include "record/recordstatistics.h"
#include "statistics/statisticswindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

const QDate kLastDay(2024, 5, 10);
constexpr int kFrameMs = 16;

// The times between the paints of one widget.
class FrameClock final : public QObject
{
public:
    explicit FrameClock(QWidget *widget)
    {
        widget->installEventFilter(this);
        clock.start();
    }

    void restart()
    {
        gaps.clear();
        last = -1;
    }

    void print(const char *what) const
    {
        QVector<qint64> sorted = gaps;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&sorted](double p) {
            return sorted.isEmpty() ? 0.0 : sorted.at(int(p * double(sorted.size() - 1) + 0.5)) / 1e6;
        };
        std::printf("%-34s frames %6d  median %6.1f ms  p99 %6.1f ms  longest %6.1f ms\n", what, int(sorted.size()),
                    at(0.5), at(0.99), at(1.0));
        std::fflush(stdout);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0)
                gaps.append(now - last);
            last = now;
        }
        return false;
    }

private:
    QElapsedTimer clock;
    QVector<qint64> gaps;
    qint64 last = -1;
};

QWidget *progressDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("ExportProgressDialog") && widget->isVisible())
            return widget;
    return nullptr;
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
    const QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                              QStringLiteral("save the screen with the progress as PNG"),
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
    std::printf("== export, %d answers over %s days (generated in %.1f s)\n", answers,
                qUtf8Printable(parser.value(daysOption)), filling.elapsed() / 1000.0);
    std::fflush(stdout);

    StatisticsWindow window(&record);
    window.setToday([] { return kLastDay; });
    window.setLibraryItems(BenchRecord::items());
    window.setLibrary(BenchRecord::library());
    BenchWorkplace::showAndSettle(window);

    FrameClock frames(&window);
    QTimer animation;
    animation.setTimerType(Qt::PreciseTimer);
    QObject::connect(&animation, &QTimer::timeout, &window, [&window] { window.update(); });
    animation.start(kFrameMs);

    QEventLoop loop;
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    frames.print("nothing running");

    const QString target = QFileInfo(QStringLiteral("export.csv")).absoluteFilePath();
    QObject::connect(&window, &StatisticsWindow::exportFinished, &loop, &QEventLoop::quit);
    QTimer halfWay;
    if (!screenshot.isEmpty()) {
        // Saved once the bar has passed the middle, with the window behind it.
        halfWay.setInterval(20);
        QObject::connect(&halfWay, &QTimer::timeout, &app, [&] {
            QWidget *dialog = progressDialog();
            const auto *bar = dialog ? dialog->findChild<QProgressBar *>(QStringLiteral("progressExport")) : nullptr;
            if (!bar || bar->value() < bar->maximum() / 2)
                return;
            halfWay.stop();
            QApplication::processEvents();
            const QRect area = dialog->frameGeometry().adjusted(-12, -12, 12, 12);
            const QPixmap shot = dialog->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            std::printf(shot.save(screenshot) ? "saved %s\n" : "cannot write %s\n", qUtf8Printable(screenshot));
        });
        halfWay.start();
    }
    frames.restart();
    QElapsedTimer exporting;
    exporting.start();
    if (!window.exportTo(target)) {
        std::fprintf(stderr, "the export did not start\n");
        return 1;
    }
    loop.exec();
    const double exportSeconds = exporting.elapsed() / 1000.0;
    frames.print("exporting on its own thread");
    std::printf("%-34s %.2f s, %lld bytes\n", "  the export took", exportSeconds,
                static_cast<long long>(QFileInfo(target).size()));
    animation.stop();

    QElapsedTimer blocking;
    blocking.start();
    QString error;
    if (!RecordStatistics(record).exportCsv(BenchRecord::library(), target, &error))
        std::fprintf(stderr, "the export failed: %s\n", qUtf8Printable(error));
    std::printf("%-34s %.2f s: one frame of that length\n", "exporting on the window's thread",
                blocking.elapsed() / 1000.0);
    return 0;
}
