// The reaction clock on a fake clock: only timings that mean something count.

#include "record/reactionclock.h"

#include <QtTest>

using Events = QVector<QPair<QString, qint64>>; // what happens, and when (ms)

class tst_RecordReactionClock : public QObject
{
    Q_OBJECT

private slots:
    void elapsed_data();
    void elapsed();
};

void tst_RecordReactionClock::elapsed_data()
{
    QTest::addColumn<Events>("events");
    QTest::addColumn<qint64>("readAt");
    QTest::addColumn<int>("expected");

    QTest::newRow("timed") << Events{{"start", 1000}} << qint64(1850) << 850;
    QTest::newRow("at once") << Events{{"start", 1000}} << qint64(1000) << 0;
    QTest::newRow("never started") << Events{} << qint64(500) << -1;
    QTest::newRow("focus lost in between") << Events{{"start", 0}, {"focusLost", 200}} << qint64(500) << -1;
    QTest::newRow("focus lost before the radical appeared")
        << Events{{"focusLost", 0}, {"start", 100}} << qint64(400) << 300;
    QTest::newRow("next radical after a lost focus")
        << Events{{"start", 0}, {"focusLost", 100}, {"start", 5000}} << qint64(5600) << 600;
    QTest::newRow("a minute exactly") << Events{{"start", 0}} << qint64(60000) << 60000;
    QTest::newRow("idle over a minute") << Events{{"start", 0}} << qint64(60001) << -1;
    QTest::newRow("next radical after idling") << Events{{"start", 0}, {"start", 70000}} << qint64(70500) << 500;
}

void tst_RecordReactionClock::elapsed()
{
    QFETCH(Events, events);
    QFETCH(qint64, readAt);
    QFETCH(int, expected);

    qint64 now = 0;
    ReactionClock clock([&now] { return now; });
    for (const auto &event : events) {
        now = event.second;
        if (event.first == QLatin1String("start"))
            clock.start();
        else
            clock.focusLost();
    }
    now = readAt;
    QCOMPARE(clock.elapsed(), expected);
}

QTEST_GUILESS_MAIN(tst_RecordReactionClock)
#include "tst_recordreactionclock.moc"
