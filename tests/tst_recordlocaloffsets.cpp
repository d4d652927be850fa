// Local days and export times come from a cached time-zone offset; across a
// daylight-saving change they must still agree with Qt's own conversion.
// The test runs in Europe/Berlin (TZ=Europe/Berlin).

#include "record/localoffsets.h"

#include <QOperatingSystemVersion>
#include <QtTest>

class tst_RecordLocalOffsets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theZoneIsBerlins_data();
    void theZoneIsBerlins();
    void agreesWithQt_data();
    void agreesWithQt();
};

namespace {

QDateTime utc(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}

} // namespace

// Windows' C runtime reads TZ only in the POSIX form without rules
// ("CET-1CEST") and then moves the clocks on the United States' dates.
// Without TZ it takes the system's zone, as a learner's program does there;
// under Wine that zone follows the Unix TZ the test was started with.
void tst_RecordLocalOffsets::initTestCase()
{
    if (QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows)
        qunsetenv("TZ");
}

// Berlin's clocks go forward and back at one in the morning UTC on the last
// Sundays of March and October.
void tst_RecordLocalOffsets::theZoneIsBerlins_data()
{
    QTest::addColumn<QDateTime>("when"); // UTC
    QTest::addColumn<int>("offsetSecs");

    QTest::newRow("winter") << utc(2024, 1, 15, 12, 0) << 3600;
    QTest::newRow("summer") << utc(2024, 7, 1, 10, 0) << 2 * 3600;
    QTest::newRow("before the clocks go forward") << utc(2024, 3, 31, 0, 59) << 3600;
    QTest::newRow("once they went forward") << utc(2024, 3, 31, 1, 0) << 2 * 3600;
    QTest::newRow("before the clocks go back") << utc(2024, 10, 27, 0, 59) << 2 * 3600;
    QTest::newRow("once they went back") << utc(2024, 10, 27, 1, 0) << 3600;
    QTest::newRow("America's summer time, not Berlin's") << utc(2024, 3, 20, 12, 0) << 3600;
}

void tst_RecordLocalOffsets::theZoneIsBerlins()
{
    QFETCH(QDateTime, when);
    QTEST(when.toLocalTime().offsetFromUtc(), "offsetSecs");
}

void tst_RecordLocalOffsets::agreesWithQt_data()
{
    QTest::addColumn<QDateTime>("from"); // UTC
    QTest::addColumn<int>("stepSecs");
    QTest::addColumn<int>("steps");

    QTest::newRow("clocks go forward") << utc(2024, 3, 30, 23, 0) << 59 << 200;
    QTest::newRow("clocks go back") << utc(2024, 10, 26, 23, 0) << 61 << 200;
    QTest::newRow("local midnight") << utc(2024, 6, 1, 21, 50) << 7 << 200;
    QTest::newRow("before 1970") << utc(1969, 12, 31, 22, 0) << 97 << 100;
    QTest::newRow("backwards in time") << utc(2024, 3, 31, 3, 0) << -67 << 200;
}

void tst_RecordLocalOffsets::agreesWithQt()
{
    QFETCH(QDateTime, from);
    QFETCH(int, stepSecs);
    QFETCH(int, steps);

    QCOMPARE(QDateTime(QDate(2024, 7, 1), QTime(12, 0), Qt::LocalTime).offsetFromUtc(), 2 * 3600);
    LocalOffsets offsets;
    for (int i = 0; i < steps; ++i) {
        const QDateTime when = from.addSecs(qint64(i) * stepSecs);
        const QDateTime local = when.toLocalTime();
        const QDateTime wallClock = offsets.wallClock(when);
        QCOMPARE(wallClock.date(), local.date());
        QCOMPARE(wallClock.time(), local.time());
        QCOMPARE(offsets.date(when), local.date());
    }
}

QTEST_GUILESS_MAIN(tst_RecordLocalOffsets)
#include "tst_recordlocaloffsets.moc"
