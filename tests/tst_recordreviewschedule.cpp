// The set "今日复习": when an answered item comes back, how a right and a
// wrong answer move that time, and how new items join, with the clock pinned.

#include "recordfixture.h"

#include "record/recordstatistics.h"
#include "record/reviewschedule.h"

#include <QtTest>

namespace {

const QString library = QStringLiteral("五笔86");
const QDateTime start = QDateTime(QDate(2024, 6, 1), QTime(19, 0), Qt::UTC);
const QStringList letters{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};

// An item answered some time ago with a known interval.
RadicalStats answered(const QString &item, qint64 secondsAgo, qint64 interval, const QDateTime &now)
{
    RadicalStats s;
    s.item = item;
    s.attempts = 1;
    s.right = 1;
    s.recentCount = 1;
    s.recentOutcomes = 1;
    s.last = now.addSecs(-secondsAgo);
    s.intervalSecs = interval;
    return s;
}

bool any(const QString &)
{
    return true;
}

} // namespace

class tst_RecordReviewSchedule : public QObject
{
    Q_OBJECT

private slots:
    void intervalAfterAnswer_data();
    void intervalAfterAnswer();
    void dueAfterRecordedAnswers_data();
    void dueAfterRecordedAnswers();
    void setHolds_data();
    void setHolds();
    void olderRowsEstimated_data();
    void olderRowsEstimated();
    void dueCountUntil();
};

void tst_RecordReviewSchedule::intervalAfterAnswer_data()
{
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<qint64>("expected");

    const ReviewSchedule::Parameters p;
    QTest::newRow("first answer right") << qint64(0) << qint64(0) << true << p.firstIntervalSecs;
    QTest::newRow("first answer wrong") << qint64(0) << qint64(0) << false << p.shortestIntervalSecs;
    QTest::newRow("right when due: grows") << qint64(4000) << qint64(4000) << true << qint64(6400);
    QTest::newRow("right at three quarters: grows from the wait") << qint64(4000) << qint64(3000) << true
                                                                  << qint64(4800);
    QTest::newRow("right halfway: stays") << qint64(4000) << qint64(2000) << true << qint64(4000);
    QTest::newRow("right at once: stays") << qint64(4000) << qint64(3) << true << qint64(4000);
    QTest::newRow("right long after: grows from the whole wait")
        << qint64(4000) << qint64(86400) << true << qint64(138240);
    QTest::newRow("wrong: shortens") << qint64(10000) << qint64(10000) << false << qint64(3000);
    QTest::newRow("wrong at once: shortens too") << qint64(10000) << qint64(1) << false << qint64(3000);
    QTest::newRow("wrong: never below the shortest") << qint64(600) << qint64(600) << false
                                                     << p.shortestIntervalSecs;
}

void tst_RecordReviewSchedule::intervalAfterAnswer()
{
    QFETCH(qint64, interval);
    QFETCH(qint64, elapsed);
    QFETCH(bool, right);
    QTEST(ReviewSchedule().nextInterval(interval, elapsed, right), "expected");
}

// Answers recorded at pinned times; whether the item is due some minutes
// after the last one, read back from the record as practice reads it.
void tst_RecordReviewSchedule::dueAfterRecordedAnswers_data()
{
    QTest::addColumn<QString>("answers"); // minute:R or minute:W
    QTest::addColumn<int>("minutesAfterLast");
    QTest::addColumn<bool>("due");

    // First interval 20 minutes; right × 1.6 the wait; wrong × 0.3.
    QTest::newRow("answered once: not due before its interval") << "0:R" << 19 << false;
    QTest::newRow("answered once: due after its interval") << "0:R" << 20 << true;
    QTest::newRow("right again when due: back later") << "0:R 20:R" << 31 << false;
    QTest::newRow("right again when due: back after 32 minutes") << "0:R 20:R" << 32 << true;
    QTest::newRow("right again at once: back as before") << "0:R 1:R" << 20 << true;
    QTest::newRow("wrong when due: back sooner") << "0:R 20:R 70:W" << 10 << true;
    QTest::newRow("wrong when due: not at once") << "0:R 20:R 70:W" << 9 << false;
    QTest::newRow("wrong, then typed right: still back soon") << "0:R 20:R 70:W 70:R" << 10 << true;
    QTest::newRow("right a day later: not back within 1.6 days") << "0:R 1440:R" << 2303 << false;
    QTest::newRow("right a day later: back after 1.6 days") << "0:R 1440:R" << 2304 << true;
}

void tst_RecordReviewSchedule::dueAfterRecordedAnswers()
{
    QFETCH(QString, answers);
    QFETCH(int, minutesAfterLast);
    QFETCH(bool, due);

    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    int lastMinute = 0;
    for (const QString &token : answers.split(QLatin1Char(' '))) {
        lastMinute = token.section(QLatin1Char(':'), 0, 0).toInt();
        const bool right = token.endsWith(QLatin1Char('R'));
        QVERIFY(record.add(RecordFixture::answer(QStringLiteral("g王.png"),
                                                 right ? Answer::Kind::Right : Answer::Kind::Wrong, 900,
                                                 start.addSecs(60 * lastMinute))));
    }
    const QDateTime now = start.addSecs(60 * (lastMinute + minutesAfterLast));
    const QVector<RadicalStats> stats = RecordStatistics(record).radicals(library);
    const QStringList set = ReviewSchedule().choose({QStringLiteral("g王.png")}, stats, any, now);
    QCOMPARE(set.contains(QStringLiteral("g王.png")), due);
    QCOMPARE(ReviewSchedule().dueCount(stats, any, now), due ? 1 : 0);
}

void tst_RecordReviewSchedule::setHolds_data()
{
    QTest::addColumn<int>("dueItems");      // answered and due, the first the longest overdue
    QTest::addColumn<int>("waitingItems");  // answered and not yet due
    QTest::addColumn<QStringList>("expected");

    // Items in their order: a..l; the answered ones come first.
    QTest::newRow("nothing answered: the first five join") << 0 << 0 << QStringList{"a", "b", "c", "d", "e"};
    QTest::newRow("some waiting, none due: the next five join") << 0 << 3 << QStringList{"d", "e", "f", "g", "h"};
    QTest::newRow("due items first, then new ones") << 2 << 1 << QStringList{"a", "b", "d", "e", "f", "g", "h"};
    QTest::newRow("below the limit due: new ones still join")
        << 7 << 0 << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    QTest::newRow("the limit due: no new one joins") << 8 << 0 << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
    QTest::newRow("all answered, none due: nothing") << 0 << 12 << QStringList{};
    QTest::newRow("all answered, one due: that one") << 1 << 11 << QStringList{"a"};
}

void tst_RecordReviewSchedule::setHolds()
{
    QFETCH(int, dueItems);
    QFETCH(int, waitingItems);

    const QDateTime now = start.addDays(3);
    QVector<RadicalStats> stats;
    // Listed in the record's order (by name), reversed here so that the
    // order of the set cannot come from the order of the rows.
    for (int i = dueItems - 1; i >= 0; --i)
        stats << answered(letters[i], 3600 * (dueItems - i + 1), 3600, now); // a: the most overdue
    for (int i = dueItems; i < dueItems + waitingItems; ++i)
        stats << answered(letters[i], 60, 3600, now);
    ReviewSchedule::Parameters p;
    p.newWhileDueBelow = 8;
    QTEST(ReviewSchedule(p).choose(letters, stats, any, now), "expected");
}

void tst_RecordReviewSchedule::olderRowsEstimated_data()
{
    QTest::addColumn<quint16>("outcomes"); // bit 0 the newest, 1 right
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("expected");

    const ReviewSchedule::Parameters p;
    QTest::newRow("last answer wrong: the shortest") << quint16(0b1110) << 4 << p.shortestIntervalSecs;
    QTest::newRow("one right: the first interval") << quint16(0b0101) << 3 << p.firstIntervalSecs;
    QTest::newRow("three right in a row: grown twice")
        << quint16(0b0111) << 3 << qint64(p.firstIntervalSecs * p.growth * p.growth);
}

// Rows written before intervals were kept have none stored.
void tst_RecordReviewSchedule::olderRowsEstimated()
{
    QFETCH(quint16, outcomes);
    QFETCH(int, count);
    RadicalStats s = answered(QStringLiteral("a"), 0, 0, start);
    s.attempts = count;
    s.recentOutcomes = outcomes;
    s.recentCount = count;
    QTEST(ReviewSchedule().intervalOf(s), "expected");
}

void tst_RecordReviewSchedule::dueCountUntil()
{
    const QDateTime now = start;
    const QVector<RadicalStats> stats{answered(QStringLiteral("a"), 7200, 3600, now),
                                      answered(QStringLiteral("b"), 0, 3 * 3600, now),
                                      answered(QStringLiteral("c"), 0, 30 * 3600, now),
                                      answered(QStringLiteral("x"), 7200, 3600, now)};
    const auto inLibrary = [](const QString &item) { return item != QLatin1String("x"); };
    QCOMPARE(ReviewSchedule().dueCount(stats, inLibrary, now), 1);
    QCOMPARE(ReviewSchedule().dueCount(stats, inLibrary, now.addSecs(5 * 3600)), 2);
    QCOMPARE(ReviewSchedule().dueCount(stats, inLibrary, now.addDays(2)), 3);
}

QTEST_GUILESS_MAIN(tst_RecordReviewSchedule)
#include "tst_recordreviewschedule.moc"
