// The set "今日复习": when an answered item comes back, how a right and a
// wrong answer move that time, and how new items join, with the clock pinned.

#include "recordfixture.h"

#include "record/recordstatistics.h"
#include "record/reviewschedule.h"

#include <QtTest>

namespace {

const QString library = QStringLiteral("五笔86");
// Seven in the evening in Shanghai (the test runs with TZ=Asia/Shanghai),
// eleven in the morning UTC: days are local ones.
const QDateTime start = QDateTime(QDate(2024, 6, 1), QTime(11, 0), Qt::UTC);
const QStringList letters{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
constexpr qint64 day = 24 * 3600;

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

QDateTime endOfLocalDay(const QDateTime &t)
{
    return QDateTime(t.toLocalTime().date().addDays(1), QTime(0, 0), Qt::LocalTime);
}

} // namespace

class tst_RecordReviewSchedule : public QObject
{
    Q_OBJECT

private slots:
    void scheduleAfterAnswer_data();
    void scheduleAfterAnswer();
    void dueAfterRecordedAnswers_data();
    void dueAfterRecordedAnswers();
    void setHolds_data();
    void setHolds();
    void aWrongAnswerComesFirst();
    void olderRowsEstimated_data();
    void olderRowsEstimated();
    void dueCountUntil();
};

void tst_RecordReviewSchedule::scheduleAfterAnswer_data()
{
    QTest::addColumn<int>("attempts");      // 0: never answered
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<double>("growth");     // 0: a row from before growth was kept
    QTest::addColumn<qint64>("wrongAgo");   // seconds before the last answer; -1: never wrong
    QTest::addColumn<qint64>("waited");     // since the last answer
    QTest::addColumn<bool>("right");
    QTest::addColumn<qint64>("expectedInterval");
    QTest::addColumn<double>("expectedGrowth");

    // First interval a day, first growth 1.2; a review recalled × 1.05, forgotten × 0.5.
    QTest::newRow("first answer right: the next day") << 0 << qint64(0) << 0.0 << qint64(-1) << qint64(0) << true
                                                      << day << 1.2;
    QTest::newRow("first answer wrong: the next day too, after relearning")
        << 0 << qint64(0) << 0.0 << qint64(-1) << qint64(0) << false << day << 1.2;
    QTest::newRow("right when due: grows by the item's growth")
        << 3 << day << 2.0 << qint64(-1) << day << true << 2 * day << 2.1;
    QTest::newRow("right a day late: grows from the whole wait")
        << 3 << day << 2.0 << qint64(-1) << 2 * day << true << 4 * day << 2.1;
    QTest::newRow("right at half the interval: tested, grows from the wait")
        << 3 << 4 * day << 2.5 << qint64(-1) << 2 * day << true << 5 * day << 2.625;
    QTest::newRow("right before half the interval: stays") << 3 << 4 * day << 2.5 << qint64(-1) << day << true
                                                           << 4 * day << 2.5;
    QTest::newRow("right minutes after a wrong one: stays")
        << 3 << 2 * day << 2.0 << qint64(0) << qint64(300) << true << 2 * day << 2.0;
    QTest::newRow("right a day after a wrong one: relearnt, the shortened interval stays")
        << 3 << day << 2.0 << qint64(0) << day << true << day << 2.0;
    QTest::newRow("a row from before growth was kept: the first growth")
        << 3 << day << 0.0 << qint64(-1) << day << true << qint64(103680) << 1.26;
    QTest::newRow("a short interval from before: at least a day")
        << 3 << qint64(1200) << 0.0 << qint64(-1) << qint64(1200) << true << day << 1.26;
    QTest::newRow("growth never above the most") << 3 << day << 4.875 << qint64(-1) << day << true
                                                 << qint64(4.875 * day) << 5.0;
    QTest::newRow("never longer than the longest") << 3 << 300 * day << 2.0 << qint64(-1) << 300 * day << true
                                                   << 365 * day << 2.1;
    QTest::newRow("wrong when due: shortens, the growth shrinks")
        << 3 << 10 * day << 3.0 << qint64(-1) << 10 * day << false << 3 * day << 1.5;
    QTest::newRow("wrong before half the interval: shortens, the growth stays")
        << 3 << 10 * day << 3.0 << qint64(-1) << day << false << 3 * day << 3.0;
    QTest::newRow("wrong: never below a day") << 3 << 2 * day << 3.0 << qint64(-1) << 2 * day << false << day << 1.5;
    QTest::newRow("growth never below the least") << 3 << 2 * day << 1.4 << qint64(-1) << 2 * day << false << day
                                                  << 1.1;
    QTest::newRow("wrong again while relearning: the same forgetting")
        << 3 << 3 * day << 1.5 << qint64(0) << qint64(300) << false << 3 * day << 1.5;
}

void tst_RecordReviewSchedule::scheduleAfterAnswer()
{
    QFETCH(int, attempts);
    QFETCH(qint64, interval);
    QFETCH(double, growth);
    QFETCH(qint64, wrongAgo);
    QFETCH(qint64, waited);
    QFETCH(bool, right);

    RadicalStats before;
    before.item = QStringLiteral("a");
    before.attempts = attempts;
    before.right = attempts;
    before.recentCount = attempts;
    before.recentOutcomes = quint16((1u << attempts) - 1);
    if (attempts > 0)
        before.last = start;
    if (wrongAgo >= 0)
        before.lastWrong = start.addSecs(-wrongAgo);
    before.intervalSecs = interval;
    before.reviewGrowth = growth;
    const ReviewSchedule::State after = ReviewSchedule().afterAnswer(before, start.addSecs(waited), right);
    QTEST(after.intervalSecs, "expectedInterval");
    QFETCH(double, expectedGrowth);
    QVERIFY2(qAbs(after.growth - expectedGrowth) < 1e-9, qPrintable(QString::number(after.growth)));
}

// Answers recorded at pinned times; whether the item is due some minutes
// after the last one, read back from the record as practice reads it.
void tst_RecordReviewSchedule::dueAfterRecordedAnswers_data()
{
    QTest::addColumn<QString>("answers"); // minute:R or minute:W, from 19:00 local
    QTest::addColumn<int>("minutesAfterLast");
    QTest::addColumn<bool>("due");

    // A first answer: a day, due from the next calendar day, but not before
    // half of it has run; a right answer when due: 1.2 × the wait, and
    // after a forgotten review 1.2 × 0.5, at least 1.1.
    QTest::newRow("new: not back the same evening") << "0:R" << 240 << false;
    QTest::newRow("new: not back just after midnight") << "0:R" << 719 << false;
    QTest::newRow("new: back the next morning") << "0:R" << 720 << true;
    QTest::newRow("new: back the next evening") << "0:R" << 1440 << true;
    QTest::newRow("answered at 23:50: not back at 00:10") << "290:R" << 20 << false;
    QTest::newRow("answered at 23:50: back at noon") << "290:R" << 720 << true;
    QTest::newRow("right the next day: not before half of 1.2 days") << "0:R 1440:R" << 863 << false;
    QTest::newRow("right the next day: back the morning after") << "0:R 1440:R" << 864 << true;
    QTest::newRow("right again at once: as before") << "0:R 1:R" << 720 << true;
    QTest::newRow("wrong: not back at once") << "0:R 1440:W" << 4 << false;
    QTest::newRow("wrong: back within minutes") << "0:R 1440:W" << 5 << true;
    QTest::newRow("wrong, typed right at once: still back within minutes") << "0:R 1440:W 1440:R" << 5 << true;
    QTest::newRow("relearnt: not back the same evening") << "0:R 1440:W 1440:R 1445:R" << 60 << false;
    QTest::newRow("relearnt: back the next day") << "0:R 1440:W 1440:R 1445:R" << 720 << true;
    QTest::newRow("forgotten once: recalled the day after, back sooner than if never forgotten")
        << "0:R 1440:W 1440:R 1445:R 2880:R" << 800 << true;
    QTest::newRow("never forgotten: not back as soon") << "0:R 1440:R" << 800 << false;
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
    // What is due now counts among what is due today.
    if (due)
        QCOMPARE(ReviewSchedule().dueCount(stats, any, endOfLocalDay(now)), 1);
}

void tst_RecordReviewSchedule::setHolds_data()
{
    QTest::addColumn<int>("dueItems");      // answered and due, the first the longest overdue
    QTest::addColumn<int>("waitingItems");  // answered and not yet due
    QTest::addColumn<QStringList>("expected");

    // Items in their order: a..l; the answered ones come first. Rounds of
    // at most 8, 5 of them new.
    QTest::newRow("nothing answered: the first five join") << 0 << 0 << QStringList{"a", "b", "c", "d", "e"};
    QTest::newRow("some waiting, none due: the next five join") << 0 << 3 << QStringList{"d", "e", "f", "g", "h"};
    QTest::newRow("due items first, then new ones") << 2 << 1 << QStringList{"a", "b", "d", "e", "f", "g", "h"};
    QTest::newRow("more due than fit: the most overdue, and new ones all the same")
        << 5 << 0 << QStringList{"a", "b", "c", "f", "g", "h", "i", "j"};
    QTest::newRow("few new left: more room for the due") << 8 << 2 << QStringList{"a", "b", "c", "d", "e", "f", "k", "l"};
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
    p.newBatch = 5;
    p.maxSize = 8;
    QTEST(ReviewSchedule(p).choose(letters, stats, any, now), "expected");
}

// Of two items due, the one answered wrongly minutes ago comes first,
// however long the other is overdue.
void tst_RecordReviewSchedule::aWrongAnswerComesFirst()
{
    const QDateTime now = start.addDays(5);
    RadicalStats forgotten = answered(QStringLiteral("b"), 400, day, now);
    forgotten.lastWrong = forgotten.last;
    forgotten.recentOutcomes = 0;
    const QVector<RadicalStats> stats{answered(QStringLiteral("a"), 4 * day, day, now), forgotten};
    ReviewSchedule::Parameters p;
    p.newBatch = 0;
    QCOMPARE(ReviewSchedule(p).choose({}, stats, any, now), (QStringList{"b", "a"}));
}

void tst_RecordReviewSchedule::olderRowsEstimated_data()
{
    QTest::addColumn<quint16>("outcomes"); // bit 0 the newest, 1 right
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("expected");

    const ReviewSchedule::Parameters p;
    QTest::newRow("last answer wrong: back within minutes") << quint16(0b1110) << 4 << p.relearnSecs;
    QTest::newRow("one right: the first interval") << quint16(0b0101) << 3 << p.firstIntervalSecs;
    QTest::newRow("three right in a row: grown twice")
        << quint16(0b0111) << 3 << qint64(p.firstIntervalSecs * p.firstGrowth * p.firstGrowth);
    QTest::newRow("sixteen right in a row: maybe one afternoon's, grown twice too")
        << quint16(0xffff) << 16 << qint64(p.firstIntervalSecs * p.firstGrowth * p.firstGrowth);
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
