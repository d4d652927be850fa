/*
 * Feeds hand-made runs to TextProgress::daily() and TextProgress::texts() and compares the results
 * with lines written out in full. runEnded() builds a run from its end in UTC, dayLine() and
 * textLine() turn a point or a row into one string, and the data functions hold the runs beside
 * the strings they should give. One test goes on through TextTableModel and a sorting proxy to
 * check what the list shows. The expected days hold only in the fixed time zone, since runs are
 * grouped by local date.
 */
#include "record/recordtypes.h"
#include "statistics/statisticstexts.h"
#include "statistics/textprogress.h"
#include "statistics/texttablemodel.h"

#include <QSortFilterProxyModel>
#include <QtTest>

// Lets QTest::addColumn() and QFETCH() carry a vector of runs in a QVariant. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(QVector<TextRun>)

// Runs through texts turned into the days of the chart and the rows of the
// list. The test runs eight hours east of UTC (TZ=CST-8), so a
// local day is not a UTC day.
namespace {

const QString kLibrary = QStringLiteral("五笔86");
const QString kPoem = QStringLiteral("静夜思.text");
const QString kOtherPoem = QStringLiteral("登高.text");

struct Keys
{
    int right = 0;
    int wrong = 0;
};

// A run that ended at endedUtc ("2024-05-06T02:00:00") after lasting secs.
TextRun runEnded(const char *endedUtc, int characters, qint64 ms, Keys keys = {}, bool finished = false,
                 const QString &text = kPoem, const QString &library = kLibrary, int secs = 600)
{
    TextRun run;
    // The added Z makes Qt read the time as UTC. Without it the string would be local time, and
    // 02:00 would mean 18:00 UTC of the day before.
    run.ended = QDateTime::fromString(QLatin1String(endedUtc) + QLatin1Char('Z'), Qt::ISODate);
    // The start is counted back from the end and has no link to ms: by default a run spans 600 s,
    // while most rows give it 60000 ms of typing.
    run.started = run.ended.addSecs(-secs);
    run.library = library;
    run.text = text;
    run.characters = characters;
    run.rightKeys = keys.right;
    run.wrongKeys = keys.wrong;
    run.ms = ms;
    run.finished = finished;
    return run;
}

QString dayLine(const TextDayPoint &point)
{
    // accuracy() is asked for only when the point has keys; -1.0 stands for no figure and shows as
    // a dash. One arg() call fills the places in a single pass, so a percent sign in a value is
    // not taken for another place.
    return QStringLiteral("%1：%2 遍，%3 字 %4 ms，%5 字/分，正确率 %6")
        .arg(point.day.toString(Qt::ISODate), QString::number(point.runs), QString::number(point.characters),
             QString::number(point.ms), StatisticsTexts::perMinuteText(point.charactersPerMinute()),
             StatisticsTexts::shareText(point.hasKeys() ? point.accuracy() : -1.0));
}

QString textLine(const TextProgressRow &row)
{
    // The last time goes back to UTC, so an expected line ends with the time given to runEnded().
    // latestAccuracy is passed on unchecked: the row itself must hold a value that shows as a dash
    // when there is none.
    return QStringLiteral("%1：%2 遍，打完 %3，最快 %4，最近 %5，正确率 %6，%7")
        .arg(row.text, QString::number(row.runs), QString::number(row.finished),
             StatisticsTexts::perMinuteText(row.bestPerMinute), StatisticsTexts::perMinuteText(row.latestPerMinute),
             StatisticsTexts::shareText(row.latestAccuracy), row.last.toUTC().toString(Qt::ISODate));
}

} // namespace

class tst_TextProgress : public QObject
{
    Q_OBJECT

private slots:
    void daysAddUpTheirRuns_data();
    void daysAddUpTheirRuns();
    void textsKeepTheirBestAndLatest_data();
    void textsKeepTheirBestAndLatest();
    void tableShowsTheNameAndSortsByNumber();
    void daysTellKeysAndCodeLength_data();
    void daysTellKeysAndCodeLength();
};

// Accuracy is worked out from sums, as speed is. In the first row with runs, 155 right keys of 159
// give 97.5%; the mean of the two runs' own shares would be 98.0%. In the row with one untimed
// run, 130 of 140 give 92.9%: its keys count, while its 40 characters stay out of the sum.
void tst_TextProgress::daysAddUpTheirRuns_data()
{
    QTest::addColumn<QVector<TextRun>>("runs");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("days");

    const QDate may1(2024, 5, 1);
    const QDate may31(2024, 5, 31);
    // No runs give no points: days without typing are not filled in, or 31 lines would stand here.
    QTest::newRow("nothing typed") << QVector<TextRun>() << may1 << may31 << QStringList();
    // 100 characters in a minute and 60 in two: 160 in three minutes, not
    // the mean of 100 and 30.
    QTest::newRow("a day's runs add up before dividing")
        << QVector<TextRun>{runEnded("2024-05-06T02:00:00", 100, 60000, {95, 4}),
                            runEnded("2024-05-06T03:00:00", 60, 120000, {60, 0})}
        << may1 << may31 << QStringList{"2024-05-06：2 遍，160 字 180000 ms，53.3 字/分，正确率 97.5%"};
    // 15:00 UTC is 23:00 on the 6th and 17:30 UTC is 01:30 on the 7th, so one UTC day makes two
    // points, the earlier day first.
    QTest::newRow("days are local days")
        << QVector<TextRun>{runEnded("2024-05-06T15:00:00", 50, 60000), runEnded("2024-05-06T17:30:00", 80, 60000)}
        << may1 << may31
        << QStringList{"2024-05-06：1 遍，50 字 60000 ms，50.0 字/分，正确率 —",
                       "2024-05-07：1 遍，80 字 60000 ms，80.0 字/分，正确率 —"};
    // Started 23:50 local on the 6th, ended ten past midnight.
    QTest::newRow("a run over midnight counts on the day it ended")
        << QVector<TextRun>{runEnded("2024-05-06T16:10:00", 120, 60000, {}, false, kPoem, kLibrary, 1200)} << may1
        << may31 << QStringList{"2024-05-07：1 遍，120 字 60000 ms，120.0 字/分，正确率 —"};
    // The 8th has a run of another library alone, so it must give no point at all, not one with
    // noughts.
    QTest::newRow("other libraries count nowhere")
        << QVector<TextRun>{runEnded("2024-05-06T02:00:00", 100, 60000),
                            runEnded("2024-05-06T03:00:00", 900, 60000, {}, false, kPoem, QStringLiteral("仓颉")),
                            runEnded("2024-05-08T03:00:00", 900, 60000, {}, false, kPoem, QStringLiteral("仓颉"))}
        << may1 << may31 << QStringList{"2024-05-06：1 遍，100 字 60000 ms，100.0 字/分，正确率 —"};
    // Characters typed while the clock stood have no time to divide by.
    QTest::newRow("an untimed run adds no speed")
        << QVector<TextRun>{runEnded("2024-05-06T02:00:00", 100, 60000, {100, 0}),
                            runEnded("2024-05-06T03:00:00", 40, 0, {30, 10})}
        << may1 << may31 << QStringList{"2024-05-06：2 遍，100 字 60000 ms，100.0 字/分，正确率 92.9%"};
    QTest::newRow("a day of untimed runs alone has no speed")
        << QVector<TextRun>{runEnded("2024-05-06T03:00:00", 40, 0, {30, 10})} << may1 << may31
        << QStringList{"2024-05-06：1 遍，0 字 0 ms，— 字/分，正确率 75.0%"};
    // Both ends are tried in local time: the first run falls on 30 April, and 16:30 UTC on 31 May
    // is already 00:30 on 1 June, so it is out although its UTC date is inside.
    QTest::newRow("days outside the span are left out")
        << QVector<TextRun>{runEnded("2024-04-30T02:00:00", 10, 60000), runEnded("2024-05-06T02:00:00", 20, 60000),
                            runEnded("2024-05-31T16:30:00", 30, 60000)}
        << may1 << may31 << QStringList{"2024-05-06：1 遍，20 字 60000 ms，20.0 字/分，正确率 —"};
}

void tst_TextProgress::daysAddUpTheirRuns()
{
    QFETCH(QVector<TextRun>, runs);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, days);

    QStringList shown;
    for (const TextDayPoint &point : TextProgress::daily(runs, kLibrary, from, to))
        shown << dayLine(point);
    QCOMPARE(shown, days);
}

void tst_TextProgress::textsKeepTheirBestAndLatest_data()
{
    QTest::addColumn<QVector<TextRun>>("runs");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("nothing typed") << QVector<TextRun>() << QStringList();
    // Best and latest come from different runs: 120 characters in a minute on the 7th, 45 on the
    // 8th. Accuracy belongs to the latest, 45 of 50 keys, and the unfinished third run leaves the
    // finished count at 2.
    QTest::newRow("best, latest and finished runs of one text")
        << QVector<TextRun>{runEnded("2024-05-06T02:00:00", 60, 60000, {50, 10}, true),
                            runEnded("2024-05-07T02:00:00", 120, 60000, {100, 0}, true),
                            runEnded("2024-05-08T02:00:00", 45, 60000, {45, 5})}
        << QStringList{"静夜思.text：3 遍，打完 2，最快 120.0，最近 45.0，正确率 90.0%，2024-05-08T02:00:00Z"};
    QTest::newRow("the order runs come in does not matter")
        << QVector<TextRun>{runEnded("2024-05-08T02:00:00", 45, 60000, {45, 5}),
                            runEnded("2024-05-06T02:00:00", 60, 60000, {50, 10}, true),
                            runEnded("2024-05-07T02:00:00", 120, 60000, {100, 0}, true)}
        << QStringList{"静夜思.text：3 遍，打完 2，最快 120.0，最近 45.0，正确率 90.0%，2024-05-08T02:00:00Z"};
    // Opened and left again: it counts as typed then, but has no figures.
    QTest::newRow("an empty latest run keeps the figures of the one before")
        << QVector<TextRun>{runEnded("2024-05-06T02:00:00", 60, 60000, {50, 10}),
                            runEnded("2024-05-07T02:00:00", 0, 0)}
        << QStringList{"静夜思.text：2 遍，打完 0，最快 60.0，最近 60.0，正确率 83.3%，2024-05-07T02:00:00Z"};
    QTest::newRow("never timed")
        << QVector<TextRun>{runEnded("2024-05-06T02:00:00", 0, 0)}
        << QStringList{"静夜思.text：1 遍，打完 0，最快 —，最近 —，正确率 —，2024-05-06T02:00:00Z"};
    // The third run is both the newest and the fastest, so without the check on its library its
    // text would head the list.
    QTest::newRow("the latest typed first, other libraries left out")
        << QVector<TextRun>{runEnded("2024-05-06T02:00:00", 60, 60000, {60, 0}, false, kOtherPoem),
                            runEnded("2024-05-07T02:00:00", 30, 60000, {30, 0}),
                            runEnded("2024-05-09T02:00:00", 90, 60000, {9, 1}, true, QStringLiteral("将进酒.text"),
                                     QStringLiteral("仓颉"))}
        << QStringList{"静夜思.text：1 遍，打完 0，最快 30.0，最近 30.0，正确率 100.0%，2024-05-07T02:00:00Z",
                       "登高.text：1 遍，打完 0，最快 60.0，最近 60.0，正确率 100.0%，2024-05-06T02:00:00Z"};
}

void tst_TextProgress::textsKeepTheirBestAndLatest()
{
    QFETCH(QVector<TextRun>, runs);
    QFETCH(QStringList, texts);

    QStringList shown;
    for (const TextProgressRow &row : TextProgress::texts(runs, kLibrary))
        shown << textLine(row);
    QCOMPARE(shown, texts);
}

void tst_TextProgress::tableShowsTheNameAndSortsByNumber()
{
    TextTableModel model;
    // texts() puts the latest typed first, so 登高 of the 7th is row 0 and 静夜思 row 1, which the
    // checks below count on.
    model.setTexts(TextProgress::texts({runEnded("2024-05-06T02:00:00", 95, 60000, {95, 5}, true),
                                        runEnded("2024-05-07T02:00:00", 120, 60000, {120, 0}, false, kOtherPoem)},
                                       kLibrary));
    QCOMPARE(model.rowCount(), 2);
    const auto cell = [&model](int row, int column, int role = Qt::DisplayRole) {
        return model.index(row, column).data(role);
    };
    // The name without its ending; the file's name is the tooltip.
    QCOMPARE(cell(0, TextTableModel::TextColumn).toString(), QStringLiteral("登高"));
    QCOMPARE(cell(0, TextTableModel::TextColumn, Qt::ToolTipRole).toString(), kOtherPoem);
    QCOMPARE(cell(1, TextTableModel::TextColumn).toString(), QStringLiteral("静夜思"));
    QCOMPARE(cell(1, TextTableModel::FinishedColumn).toInt(), 1);
    QCOMPARE(cell(1, TextTableModel::BestColumn).toString(), QStringLiteral("95.0"));
    QCOMPARE(cell(1, TextTableModel::AccuracyColumn).toString(), QStringLiteral("95.0%"));
    QCOMPARE(cell(1, TextTableModel::LastColumn).toString(), QStringLiteral("2024-05-06 10:00"));

    // Sorted as the window sorts: 95 is slower than 120, though "95.0" > "120.0" as words.
    QSortFilterProxyModel sorter;
    sorter.setSourceModel(&model);
    // A proxy sorts by the display text unless it is given another role, so this is what makes it
    // compare numbers.
    sorter.setSortRole(TextTableModel::SortRole);
    sorter.sort(TextTableModel::BestColumn, Qt::AscendingOrder);
    QCOMPARE(sorter.index(0, TextTableModel::TextColumn).data().toString(), QStringLiteral("静夜思"));
    QCOMPARE(sorter.index(1, TextTableModel::TextColumn).data().toString(), QStringLiteral("登高"));
}

namespace {

// A run that knows its shortest way, as runs kept since record version 7 do.
TextRun withShortest(TextRun run, int keys, int characters)
{
    run.shortestKeys = keys;
    run.shortestCharacters = characters;
    return run;
}

QString figure(double value)
{
    return value < 0 ? QStringLiteral("—") : QString::number(value, 'f', 2);
}

} // namespace

// With an untimed run, 300 keys in 60 s give 5.00 but 400 keys for 150 characters give 2.67, so
// here the untimed characters count too. In the row of runs that do not know it, 420 keys in 90 s
// for 150 characters give 4.67 and 2.80. Its shortest figure is 88 / 40 = 2.20, from the finished
// run alone; with the half-way one it would be 288 / 120 = 2.40.
void tst_TextProgress::daysTellKeysAndCodeLength_data()
{
    QTest::addColumn<QVector<TextRun>>("runs");
    QTest::addColumn<QString>("day");
    // 380 keys in 90 s; 380 keys for 150 characters; the shortest 340 for 150.
    QTest::newRow("a day's runs add up")
        << QVector<TextRun>{withShortest(runEnded("2024-05-06T02:00:00", 100, 60000, {250, 10}, true), 230, 100),
                            withShortest(runEnded("2024-05-06T03:00:00", 50, 30000, {120, 0}, true), 110, 50)}
        << QStringLiteral("击键 4.22 码长 2.53 理论 2.27");
    // The untimed run's keys count in 码长, not in 击键.
    QTest::newRow("an untimed run")
        << QVector<TextRun>{runEnded("2024-05-06T02:00:00", 100, 60000, {300, 0}, true),
                            runEnded("2024-05-06T03:00:00", 50, 0, {100, 0}, true)}
        << QStringLiteral("击键 5.00 码长 2.67 理论 —");
    // A run kept before record version 7, or left half-way, tells no 理论码长.
    QTest::newRow("runs that do not know it")
        << QVector<TextRun>{runEnded("2024-05-06T02:00:00", 100, 60000, {300, 0}, true),
                            withShortest(runEnded("2024-05-06T03:00:00", 10, 6000, {30, 0}, false), 200, 80),
                            withShortest(runEnded("2024-05-06T04:00:00", 40, 24000, {90, 0}, true), 88, 40)}
        << QStringLiteral("击键 4.67 码长 2.80 理论 2.20");
    // A run with nothing in it still makes a point, as the test asks for exactly one; its three
    // figures are below nought.
    QTest::newRow("no keys") << QVector<TextRun>{runEnded("2024-05-06T02:00:00", 0, 0, {}, false)}
                             << QStringLiteral("击键 — 码长 — 理论 —");
}

void tst_TextProgress::daysTellKeysAndCodeLength()
{
    QFETCH(QVector<TextRun>, runs);
    const QVector<TextDayPoint> points = TextProgress::daily(runs, kLibrary, QDate(2024, 5, 1), QDate(2024, 5, 31));
    // QCOMPARE leaves the function when it fails, so first() is not reached with an empty vector.
    QCOMPARE(points.size(), 1);
    const TextDayPoint &point = points.first();
    QTEST(QStringLiteral("击键 %1 码长 %2 理论 %3")
              .arg(figure(point.keysPerSecond()), figure(point.codeLength()), figure(point.shortestCodeLength())),
          "day");
}

QTEST_MAIN(tst_TextProgress)
#include "tst_textprogress.moc"
