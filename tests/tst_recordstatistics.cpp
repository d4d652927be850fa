// The statistics window's questions, asked of a small record whose answers
// are known. The test runs in China's time (UTC+8), so a local day differs
// from the UTC day in the morning hours.

#include "recordfixture.h"

#include "record/recordstatistics.h"

#include <QFile>
#include <QtTest>

Q_DECLARE_METATYPE(DayPoint)

namespace {

const QString wubi = QStringLiteral("五笔86");
const QString cangjie = QStringLiteral("仓颉");
const QString words = QStringLiteral("五笔86词");
const QString de = QStringLiteral("常用字500/的");     // rqyy
const QString zhongguo = QStringLiteral("常用词/中国"); // khlg
const QString zai = QStringLiteral("常用字500/在");     // dhfd
const QDate day1(2024, 3, 1);
const QDate day2(2024, 3, 2);
const QDate day3(2024, 3, 3);
const QDate day4(2024, 3, 4);

QDateTime local(const QDate &day, const QString &time)
{
    return QDateTime(day, QTime::fromString(time, QStringLiteral("HH:mm:ss")), Qt::LocalTime).toUTC();
}

// The medians come from 10 ms buckets below 2 s and 100 ms buckets above.
bool closeTo(int median, int expected)
{
    if (expected < 0)
        return median == -1;
    return qAbs(median - expected) <= (expected < 2000 ? 5 : 50);
}

// The keys of one entry as practice judges them, a second apart from start:
// "r q y y" all right; "r w!q y y" a w pressed where q was expected; a
// trailing "-" skips the entry. ms: the time of each key; entryMs is theirs
// summed when timed is set, and the last right key completes the entry.
QVector<Answer> entryKeys(const QString &item, const QString &keys, const QDateTime &start, int ms, bool timed)
{
    QVector<Answer> answers;
    int position = 0;
    bool clean = true;
    const QStringList tokens = keys.split(QLatin1Char(' '));
    for (int i = 0; i < tokens.size(); ++i) {
        const QString &token = tokens[i];
        Answer a = RecordFixture::answer(item, Answer::Kind::Right, ms, start.addSecs(i), QString(), words);
        a.set = item.section(QLatin1Char('/'), 0, 0);
        a.position = position;
        if (token == QLatin1String("-")) {
            a.kind = Answer::Kind::Skip;
            a.reactionMs = -1;
            a.expected = QStringLiteral("?");
            a.typed.clear();
        } else if (token.contains(QLatin1Char('!'))) {
            a.kind = Answer::Kind::Wrong;
            a.typed = token.section(QLatin1Char('!'), 0, 0);
            a.expected = token.section(QLatin1Char('!'), 1, 1);
            clean = false;
        } else {
            a.expected = a.typed = token;
            ++position;
        }
        const bool last = a.kind == Answer::Kind::Right && i == tokens.size() - 1;
        if (last) {
            a.completesEntry = true;
            a.entryClean = clean;
            a.entryMs = timed ? ms * int(tokens.size()) : -1;
        }
        answers << a;
    }
    return answers;
}

} // namespace

class tst_RecordStatistics : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void today_data();
    void today();
    void allTime_data();
    void allTime();
    void streak_data();
    void streak();
    void daily_data();
    void daily();
    void radicals_data();
    void radicals();
    void confusions();
    void entries_data();
    void entries();
    void entryRowsCountWholeEntries_data();
    void entryRowsCountWholeEntries();
    void entryConfusionsKeepTheKeysPlace();
    void csvHasEveryAnswerQuoted();
    void csvNamesTheKeyOfAnEntry();
    void csvToAnUnwritablePlaceFails();

private:
    RecordFixture fixture;
    AnswerRecord record;
    QVector<Answer> added;
};

void tst_RecordStatistics::initTestCase()
{
    QCOMPARE(QDateTime(day1, QTime(7, 30), Qt::LocalTime).offsetFromUtc(), 8 * 3600);
    using K = Answer::Kind;
    auto at = [](const QString &item, K kind, int ms, const QDateTime &when, const QString &typed = QString()) {
        return RecordFixture::answer(item, kind, ms, when, typed);
    };
    const QString wang = QStringLiteral("g王.png");
    const QString tu = QStringLiteral("f土.png");
    Answer quoted = at(QStringLiteral("𠂉.png"), K::Wrong, 1200, local(day2, "10:00:20"), QStringLiteral("\""));
    quoted.expected = QStringLiteral("p");
    quoted.set = QStringLiteral("横区, \"引号\"");
    added = {
        at(wang, K::Right, 400, local(day1, "07:30:00")), // the day before in UTC
        at(wang, K::Wrong, 900, local(day1, "08:10:00"), QStringLiteral("f")),
        at(wang, K::Right, 600, local(day1, "08:11:00")),
        at(tu, K::Right, 800, local(day1, "09:00:00")),
        at(tu, K::Skip, -1, local(day1, "09:01:00"), QStringLiteral("")),
        at(tu, K::Wrong, 700, local(day2, "10:00:00"), QStringLiteral("g")),
        at(tu, K::Wrong, 650, local(day2, "10:00:05"), QStringLiteral("g")),
        at(tu, K::Right, 1000, local(day2, "10:00:09")),
        quoted,
        at(wang, K::Right, 2500, local(day2, "23:59:59")),
        at(wang, K::Right, -1, local(day4, "00:00:00")),
        at(wang, K::Right, 300, local(day4, "12:00:00")),
    };
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    for (const Answer &answer : qAsConst(added))
        QVERIFY(record.add(answer));
    // Another library's answers must not leak into the first one's figures.
    QVERIFY(record.add(
        RecordFixture::answer(QStringLiteral("a日.png"), K::Right, 500, local(day3, "12:00:00"), QString(), cangjie)));
    QVERIFY(record.add(RecordFixture::answer(
        QStringLiteral("g王.png"), K::Wrong, 500, local(day4, "12:00:01"), QStringLiteral("b"), cangjie)));

    // Character sets, in a library of their own. Day 1: 的 with a slip,
    // timed; 中国 clean, timed; 的 clean, untimed. Day 2: 的 skipped after
    // one key; 中国 with a slip at its third key, timed; 在 skipped.
    const QVector<QVector<Answer>> entries{
        entryKeys(de, "r w!q q y y", local(day1, "10:00:00"), 480, true),
        entryKeys(zhongguo, "k h l g", local(day1, "10:01:00"), 450, true),
        entryKeys(de, "r q y y", local(day1, "10:02:00"), 300, false),
        entryKeys(de, "r -", local(day2, "10:00:00"), 500, true),
        entryKeys(zhongguo, "k h g!l l g", local(day2, "10:01:00"), 600, true),
        entryKeys(zai, "d -", local(day2, "10:02:00"), 500, true),
    };
    for (const QVector<Answer> &keys : entries)
        QVERIFY(record.addAll(keys));
}

void tst_RecordStatistics::today_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("medianMs");

    QTest::newRow("UTC day of the first answer") << wubi << QDate(2024, 2, 29) << 0 << 0 << -1;
    QTest::newRow("skip left out") << wubi << day1 << 4 << 3 << 600;
    QTest::newRow("until midnight") << wubi << day2 << 5 << 2 << 1000;
    QTest::newRow("no practice") << wubi << day3 << 0 << 0 << -1;
    QTest::newRow("untimed answer left out of the median") << wubi << day4 << 2 << 2 << 300;
    QTest::newRow("other library") << cangjie << day4 << 1 << 0 << -1;
    QTest::newRow("unknown library") << "无" << day1 << 0 << 0 << -1;
}

void tst_RecordStatistics::today()
{
    QFETCH(QString, library);
    QFETCH(QDate, day);
    QFETCH(int, answers);
    QFETCH(int, right);
    QFETCH(int, medianMs);

    const Totals totals = RecordStatistics(record).today(library, day);
    QCOMPARE(totals.answers, answers);
    QCOMPARE(totals.right, right);
    QVERIFY2(closeTo(totals.medianMs, medianMs), qPrintable(QString::number(totals.medianMs)));
}

void tst_RecordStatistics::allTime_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("medianMs");

    QTest::newRow("wubi") << wubi << 11 << 7 << 600;
    QTest::newRow("cangjie") << cangjie << 2 << 1 << 500;
    QTest::newRow("unknown") << "无" << 0 << 0 << -1;
}

void tst_RecordStatistics::allTime()
{
    QFETCH(QString, library);
    QFETCH(int, answers);
    QFETCH(int, right);
    QFETCH(int, medianMs);

    const Totals totals = RecordStatistics(record).allTime(library);
    QCOMPARE(totals.answers, answers);
    QCOMPARE(totals.right, right);
    QVERIFY2(closeTo(totals.medianMs, medianMs), qPrintable(QString::number(totals.medianMs)));
}

void tst_RecordStatistics::streak_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");

    QTest::newRow("before any answer") << wubi << QDate(2024, 2, 29) << 0;
    QTest::newRow("first day") << wubi << day1 << 1;
    QTest::newRow("second day") << wubi << day2 << 2;
    QTest::newRow("not yet today") << wubi << day3 << 2;
    QTest::newRow("after a gap") << wubi << day4 << 1;
    QTest::newRow("day after, not yet practised") << wubi << day4.addDays(1) << 1;
    QTest::newRow("broken") << wubi << day4.addDays(2) << 0;
    QTest::newRow("other library") << cangjie << day4 << 2;
}

void tst_RecordStatistics::streak()
{
    QFETCH(QString, library);
    QFETCH(QDate, today);
    QFETCH(int, days);

    QCOMPARE(RecordStatistics(record).streakDays(library, today), days);
}

void tst_RecordStatistics::daily_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QVector<DayPoint>>("points");

    QTest::newRow("all") << wubi << day1.addDays(-3) << day4.addDays(3)
                         << QVector<DayPoint>{{day1, 4, 3, 600}, {day2, 5, 2, 1000}, {day4, 2, 2, 300}};
    QTest::newRow("inside") << wubi << day2 << day3 << QVector<DayPoint>{{day2, 5, 2, 1000}};
    QTest::newRow("nothing") << wubi << day3 << day3 << QVector<DayPoint>{};
    QTest::newRow("other library") << cangjie << day1 << day4 << QVector<DayPoint>{{day3, 1, 1, 500}, {day4, 1, 0, -1}};
}

void tst_RecordStatistics::daily()
{
    QFETCH(QString, library);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QVector<DayPoint>, points);

    const QVector<DayPoint> got = RecordStatistics(record).daily(library, from, to);
    QCOMPARE(got.size(), points.size());
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i].day, points[i].day);
        QCOMPARE(got[i].answers, points[i].answers);
        QCOMPARE(got[i].right, points[i].right);
        QVERIFY2(closeTo(got[i].medianMs, points[i].medianMs), qPrintable(QString::number(got[i].medianMs)));
    }
}

void tst_RecordStatistics::radicals_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("medianMs");
    QTest::addColumn<QDateTime>("last");

    QTest::newRow("skip left out") << "f土.png" << 4 << 2 << 800 << local(day2, "10:00:09");
    QTest::newRow("over days") << "g王.png" << 6 << 5 << 400 << local(day4, "12:00:00");
    QTest::newRow("never right") << "𠂉.png" << 1 << 0 << -1 << local(day2, "10:00:20");
}

void tst_RecordStatistics::radicals()
{
    QFETCH(QString, item);
    QFETCH(int, attempts);
    QFETCH(int, right);
    QFETCH(int, medianMs);
    QFETCH(QDateTime, last);

    const QVector<RadicalStats> all = RecordStatistics(record).radicals(wubi);
    QCOMPARE(all.size(), 3);
    const auto found = std::find_if(all.cbegin(), all.cend(), [&](const RadicalStats &r) { return r.item == item; });
    QVERIFY(found != all.cend());
    QCOMPARE(found->attempts, attempts);
    QCOMPARE(found->right, right);
    QVERIFY2(closeTo(found->medianMs, medianMs), qPrintable(QString::number(found->medianMs)));
    QCOMPARE(found->last, last);
    QCOMPARE(found->recentCount, attempts);
}

void tst_RecordStatistics::confusions()
{
    const QVector<Confusion> got = RecordStatistics(record).confusions(wubi);
    const QVector<Confusion> expected{
        {"f土.png", "f", "g", 2, 0, QString(), 0},
        {"g王.png", "g", "f", 1, 0, QString(), 0},
        {"𠂉.png", "p", "\"", 1, 0, QString(), 0},
    };
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i].item, expected[i].item);
        QCOMPARE(got[i].expected, expected[i].expected);
        QCOMPARE(got[i].typed, expected[i].typed);
        QCOMPARE(got[i].count, expected[i].count);
    }
}

void tst_RecordStatistics::entries_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QDate>("day"); // all time when invalid
    QTest::addColumn<int>("completed");
    QTest::addColumn<int>("clean");
    QTest::addColumn<double>("entriesPerMinute");
    QTest::addColumn<double>("charactersPerMinute");

    // Day 1: 的 in 5 × 480 ms and 中国 (two characters) in 4 × 450 ms timed.
    QTest::newRow("a day, one entry untimed") << words << day1 << 3 << 2 << 2 * 60000.0 / 4200 << 3 * 60000.0 / 4200;
    QTest::newRow("skips are no entries") << words << day2 << 1 << 0 << 60000.0 / 3000 << 2 * 60000.0 / 3000;
    QTest::newRow("all time") << words << QDate() << 4 << 2 << 3 * 60000.0 / 7200 << 5 * 60000.0 / 7200;
    QTest::newRow("a day without practice") << words << day3 << 0 << 0 << -1.0 << -1.0;
    QTest::newRow("radicals only") << wubi << QDate() << 0 << 0 << -1.0 << -1.0;
}

void tst_RecordStatistics::entries()
{
    QFETCH(QString, library);
    QFETCH(QDate, day);
    QFETCH(int, completed);
    QFETCH(int, clean);
    QFETCH(double, entriesPerMinute);
    QFETCH(double, charactersPerMinute);

    const RecordStatistics statistics(record);
    const EntryTotals totals = day.isValid() ? statistics.entriesToday(library, day) : statistics.entriesAllTime(library);
    QCOMPARE(totals.completed, completed);
    QCOMPARE(totals.clean, clean);
    QCOMPARE(totals.entriesPerMinute(), entriesPerMinute);
    QCOMPARE(totals.charactersPerMinute(), charactersPerMinute);
}

void tst_RecordStatistics::entryRowsCountWholeEntries_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("recentOutcomes");
    QTest::addColumn<int>("recentMs");
    QTest::addColumn<QDateTime>("last");

    // 的: a slip, then clean untimed; the skip on day 2 changes nothing.
    QTest::newRow("slip, then clean") << de << 2 << 1 << 0b01 << 5 * 480 << local(day1, "10:02:03");
    // 中国: clean in 1800 ms, then a slip in 3000 ms: 0.7 × 1800 + 0.3 × 3000.
    QTest::newRow("clean, then a slip") << zhongguo << 2 << 1 << 0b10 << 2160 << local(day2, "10:01:04");
}

void tst_RecordStatistics::entryRowsCountWholeEntries()
{
    QFETCH(QString, item);
    QFETCH(int, attempts);
    QFETCH(int, right);
    QFETCH(int, recentOutcomes);
    QFETCH(int, recentMs);
    QFETCH(QDateTime, last);

    // 在 was never completed and has no figures to show.
    const QVector<RadicalStats> all = RecordStatistics(record).radicals(words);
    QStringList items;
    for (const RadicalStats &row : all)
        items << row.item;
    QCOMPARE(items, (QStringList{de, zhongguo}));
    const RadicalStats &found = all.at(items.indexOf(item));
    QCOMPARE(found.attempts, attempts);
    QCOMPARE(found.right, right);
    QCOMPARE(int(found.recentOutcomes), recentOutcomes);
    QCOMPARE(found.recentCount, attempts);
    QCOMPARE(found.recentMs, recentMs);
    QCOMPARE(found.last, last);
}

void tst_RecordStatistics::entryConfusionsKeepTheKeysPlace()
{
    const QVector<Confusion> got = RecordStatistics(record).confusions(words);
    QCOMPARE(got.size(), 2);
    QCOMPARE(got[0].item, de);
    QCOMPARE(got[0].position, 1);
    QCOMPARE(got[0].expected, QStringLiteral("q"));
    QCOMPARE(got[0].typed, QStringLiteral("w"));
    QCOMPARE(got[0].count, 1);
    QCOMPARE(got[1].item, zhongguo);
    QCOMPARE(got[1].position, 2);
    QCOMPARE(got[1].expected, QStringLiteral("l"));
    QCOMPARE(got[1].typed, QStringLiteral("g"));

    // Day totals count the keys, as for radicals: day 2 has seven, the skips aside.
    const Totals day2Keys = RecordStatistics(record).today(words, day2);
    QCOMPARE(day2Keys.answers, 7);
    QCOMPARE(day2Keys.right, 6);
}

void tst_RecordStatistics::csvHasEveryAnswerQuoted()
{
    const QString path = fixture.path(QStringLiteral("export.csv"));
    QString error;
    QVERIFY2(RecordStatistics(record).exportCsv(wubi, path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QFile::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + added.size() + 1); // header, answers, the empty rest after the last break
    QCOMPARE(lines.first(), QStringLiteral("时间,字根库,练习内容,字根,编码,按键,结果,反应时间(毫秒),第几键"));
    QCOMPARE(lines.last(), QString());
    QCOMPARE(lines[1], QStringLiteral("2024-03-01 07:30:00,五笔86,全部字根,g王.png,g,g,对,400,1"));
    QCOMPARE(lines[5], QStringLiteral("2024-03-01 09:01:00,五笔86,全部字根,f土.png,f,,跳过,,1"));
    QCOMPARE(lines[9], QStringLiteral("2024-03-02 10:00:20,五笔86,\"横区, \"\"引号\"\"\",𠂉.png,p,\"\"\"\",错,1200,1"));
}

void tst_RecordStatistics::csvNamesTheKeyOfAnEntry()
{
    const QString path = fixture.path(QStringLiteral("entries.csv"));
    QString error;
    QVERIFY2(RecordStatistics(record).exportCsv(words, path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QFile::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"));
    // The slip of the first 的 and the key after it: both the second key.
    QCOMPARE(lines[2], QStringLiteral("2024-03-01 10:00:01,五笔86词,常用字500,常用字500/的,q,w,错,480,2"));
    QCOMPARE(lines[3], QStringLiteral("2024-03-01 10:00:02,五笔86词,常用字500,常用字500/的,q,q,对,480,2"));
}

void tst_RecordStatistics::csvToAnUnwritablePlaceFails()
{
    QString error;
    QVERIFY(!RecordStatistics(record).exportCsv(wubi, fixture.path(QStringLiteral("missing/folder/x.csv")), &error));
    QVERIFY(!error.isEmpty());
}

QTEST_GUILESS_MAIN(tst_RecordStatistics)
#include "tst_recordstatistics.moc"
