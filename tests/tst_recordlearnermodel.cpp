// The set "薄弱字根": which radicals it holds and in what order, from answer
// histories recorded in a real record, and how never-practised radicals join.

#include "recordfixture.h"

#include "record/learnermodel.h"

#include <QtTest>

namespace {

const QString library = QStringLiteral("五笔86");
const QDateTime now = QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);

// "W800 R R650": wrong in 800 ms, right untimed, right in 650 ms; one answer a
// minute, the last one daysAgo days before now.
QVector<Answer> history(const QString &item, const QString &answers, double daysAgo)
{
    const QStringList tokens = answers.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVector<Answer> result;
    QDateTime when = now.addSecs(qint64(-daysAgo * 86400) - 60 * tokens.size());
    for (const QString &token : tokens) {
        when = when.addSecs(60);
        const bool right = token.startsWith(QLatin1Char('R'));
        const int ms = token.size() > 1 ? token.mid(1).toInt() : -1;
        result << RecordFixture::answer(item, right ? Answer::Kind::Right : Answer::Kind::Wrong, ms, when);
    }
    return result;
}

QString repeated(const QString &token, int times)
{
    QStringList tokens;
    for (int i = 0; i < times; ++i)
        tokens << token;
    return tokens.join(QLatin1Char(' '));
}

// The parameters the expectations below are worked out from.
LearnerModel::Parameters sizes()
{
    LearnerModel::Parameters p;
    p.firstBatch = 8;
    p.batch = 4;
    p.minSize = 12;
    p.maxSize = 24;
    return p;
}

RadicalStats stats(const QString &item, bool sure)
{
    RadicalStats s;
    s.item = item;
    s.last = now.addSecs(-3600);
    s.attempts = 10;
    s.right = sure ? 10 : 5;
    s.recentCount = 10;
    s.recentOutcomes = sure ? 0x3ff : 0x155;
    s.recentMs = sure ? 700 : 1500;
    return s;
}

// Entries of a character set typed one a minute, the last one a minute before
// now: "C900" clean in 900 ms, "S900" with a slip; a four-key code each.
QVector<Answer> entryHistory(const QString &item, const QString &entries)
{
    const QStringList tokens = entries.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVector<Answer> result;
    QDateTime when = now.addSecs(-60 * tokens.size());
    for (const QString &token : tokens) {
        when = when.addSecs(60);
        if (token.startsWith(QLatin1Char('S')))
            result << RecordFixture::answer(item, Answer::Kind::Wrong, 300, when.addSecs(-1), QStringLiteral("x"));
        Answer last = RecordFixture::answer(item, Answer::Kind::Right, 300, when, QStringLiteral("y"));
        last.expected = last.typed;
        last.position = 3;
        last.completesEntry = true;
        last.entryClean = token.startsWith(QLatin1Char('C'));
        last.entryMs = token.mid(1).toInt();
        result << last;
    }
    return result;
}

} // namespace

class tst_RecordLearnerModel : public QObject
{
    Q_OBJECT

private slots:
    void weakerComesFirst_data();
    void weakerComesFirst();
    void newRadicalsJoinInBatches_data();
    void newRadicalsJoinInBatches();
    void aNewLearnerGrowsIntoTheLibrary();
    void weakEntriesArePractisedEntriesOfTheLibrary_data();
    void weakEntriesArePractisedEntriesOfTheLibrary();
    void weakEntriesAreSizedAsWeakRadicals_data();
    void weakEntriesAreSizedAsWeakRadicals();
};

void tst_RecordLearnerModel::weakerComesFirst_data()
{
    QTest::addColumn<QString>("weaker");
    QTest::addColumn<double>("weakerDaysAgo");
    QTest::addColumn<QString>("stronger");
    QTest::addColumn<double>("strongerDaysAgo");

    QTest::newRow("wrong 3 of 5 above always right")
        << "W800 R800 W800 R800 W800" << 0.0 << repeated("R800", 5) << 0.0;
    QTest::newRow("slow above fast at equal accuracy") << repeated("R2500", 5) << 0.0 << repeated("R700", 5) << 0.0;
    QTest::newRow("slower above faster, both quick enough")
        << repeated("R1500", 6) << 0.0 << repeated("R600", 6) << 0.0;
    QTest::newRow("long unseen decays") << repeated("R800", 5) << 30.0 << repeated("R800", 5) << 0.0;
    QTest::newRow("a recent mistake weighs more than an old one")
        << "R800 R800 R800 R800 W800" << 0.0 << "W800 R800 R800 R800 R800" << 0.0;
    QTest::newRow("a long run of right answers is forgotten more slowly")
        << repeated("R800", 3) << 5.0 << repeated("R800", 12) << 5.0;
    QTest::newRow("getting faster counts") << "R600 R600 R600 R2500 R2500 R2500" << 0.0
                                           << "R2500 R2500 R2500 R600 R600 R600" << 0.0;
}

void tst_RecordLearnerModel::weakerComesFirst()
{
    QFETCH(QString, weaker);
    QFETCH(double, weakerDaysAgo);
    QFETCH(QString, stronger);
    QFETCH(double, strongerDaysAgo);

    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    QVERIFY(record.addAll(history(QStringLiteral("a.png"), weaker, weakerDaysAgo)));
    QVERIFY(record.addAll(history(QStringLiteral("b.png"), stronger, strongerDaysAgo)));

    // The library's order puts the stronger one first, so only the model can swap them.
    const QStringList set = LearnerModel(sizes()).weakSet(record, library, {"b.png", "a.png"}, now);
    QVERIFY2(set.contains("a.png") && set.contains("b.png"), qPrintable(set.join(' ')));
    QVERIFY2(set.indexOf("a.png") < set.indexOf("b.png"), qPrintable(set.join(' ')));
}

void tst_RecordLearnerModel::newRadicalsJoinInBatches_data()
{
    QTest::addColumn<int>("sure");
    QTest::addColumn<int>("unsure");
    QTest::addColumn<int>("librarySize");
    QTest::addColumn<int>("newcomers");
    QTest::addColumn<int>("size");

    QTest::newRow("a brand-new learner") << 0 << 0 << 130 << 8 << 8;
    QTest::newRow("a library smaller than the first batch") << 0 << 0 << 5 << 5 << 5;
    QTest::newRow("first batch sure") << 8 << 0 << 130 << 4 << 12;
    QTest::newRow("four in five sure") << 8 << 2 << 130 << 4 << 12;
    QTest::newRow("seven in ten sure") << 7 << 3 << 130 << 0 << 10;
    QTest::newRow("nothing sure") << 0 << 6 << 130 << 0 << 6;
    QTest::newRow("many unsure") << 0 << 40 << 130 << 0 << 24;
    QTest::newRow("everything practised and sure") << 130 << 0 << 130 << 0 << 12;
}

void tst_RecordLearnerModel::newRadicalsJoinInBatches()
{
    QFETCH(int, sure);
    QFETCH(int, unsure);
    QFETCH(int, librarySize);
    QFETCH(int, newcomers);
    QFETCH(int, size);

    // Practised radicals are at the end of the library, newcomers join from its start.
    QStringList items;
    for (int i = 0; i < librarySize; ++i)
        items << QStringLiteral("k%1.png").arg(i, 3, 10, QLatin1Char('0'));
    const int firstPractised = librarySize - sure - unsure;
    QVector<RadicalStats> known;
    for (int i = firstPractised; i < librarySize; ++i)
        known << stats(items[i], i - firstPractised < sure);
    known << stats(QStringLiteral("no longer in the library.png"), false);

    const LearnerModel model(sizes());
    const QStringList set = model.choose(items, known, now);
    QCOMPARE(set.size(), size);
    QCOMPARE(set.size(), QSet<QString>(set.cbegin(), set.cend()).size());
    QStringList joined;
    for (const QString &item : set) {
        QVERIFY(items.contains(item));
        if (items.indexOf(item) < firstPractised)
            joined << item;
    }
    QCOMPARE(joined, items.mid(0, newcomers));
    // Every unsure radical is in the set before any sure one, as far as room allows.
    const int unsureInSet = std::min(unsure, sizes().maxSize);
    for (int i = 0; i < unsureInSet; ++i)
        QVERIFY(items.indexOf(set[i]) >= firstPractised + sure);
}

void tst_RecordLearnerModel::aNewLearnerGrowsIntoTheLibrary()
{
    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    QStringList items;
    for (int i = 0; i < 30; ++i)
        items << QStringLiteral("r%1.png").arg(i, 2, 10, QLatin1Char('0'));
    const LearnerModel model(sizes());

    const QStringList first = model.weakSet(record, library, items, now);
    QCOMPARE(first, items.mid(0, 8));

    // Half-known: mistakes keep the batch as it is.
    for (const QString &item : first)
        QVERIFY(record.addAll(history(item, "W900 R900 W900", 0.01)));
    QStringList second = model.weakSet(record, library, items, now);
    std::sort(second.begin(), second.end());
    QCOMPARE(second, first);

    // Learnt: the next four join.
    for (const QString &item : first)
        QVERIFY(record.addAll(history(item, repeated("R700", 8), 0.0)));
    const QStringList third = model.weakSet(record, library, items, now);
    QCOMPARE(third.mid(0, 4), items.mid(8, 4));
    QCOMPARE(third.size(), 12);
}

void tst_RecordLearnerModel::weakEntriesArePractisedEntriesOfTheLibrary_data()
{
    QTest::addColumn<QStringList>("inLibrary");
    QTest::addColumn<QStringList>("weakest");

    const QString slipping = QStringLiteral("常用字/二");
    const QString slow = QStringLiteral("常用字/三");
    const QString sure = QStringLiteral("常用字/一");
    QTest::newRow("all in the library") << QStringList{sure, slipping, slow, "常用字/四"}
                                        << QStringList{slipping, slow, sure};
    QTest::newRow("the weakest left the library") << QStringList{sure, slow} << QStringList{slow, sure};
    QTest::newRow("none left in the library") << QStringList{} << QStringList{};
}

void tst_RecordLearnerModel::weakEntriesArePractisedEntriesOfTheLibrary()
{
    QFETCH(QStringList, inLibrary);
    QFETCH(QStringList, weakest);

    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    QVERIFY(record.addAll(entryHistory(QStringLiteral("常用字/一"), repeated("C900", 5))));
    QVERIFY(record.addAll(entryHistory(QStringLiteral("常用字/二"), "S900 C900 S900 C900 S900")));
    QVERIFY(record.addAll(entryHistory(QStringLiteral("常用字/三"), repeated("C6000", 5))));
    // Begun and skipped, never completed: nothing to judge it by.
    Answer skipped = RecordFixture::answer(QStringLiteral("常用字/四"), Answer::Kind::Skip, -1, now);
    QVERIFY(record.add(skipped));
    // Radicals are the weak radicals' business, however weak.
    QVERIFY(record.addAll(history(QStringLiteral("a.png"), "W800 W800 W800", 0.0)));

    const auto stillInLibrary = [&inLibrary](const QString &item) { return inLibrary.contains(item); };
    QCOMPARE(LearnerModel(sizes()).weakEntries(record, library, stillInLibrary, now), weakest);
}

void tst_RecordLearnerModel::weakEntriesAreSizedAsWeakRadicals_data()
{
    QTest::addColumn<int>("sure");
    QTest::addColumn<int>("unsure");
    QTest::addColumn<int>("size");

    QTest::newRow("few, all sure") << 5 << 0 << 5;
    QTest::newRow("sure ones fill up the set") << 20 << 3 << 12;
    QTest::newRow("many unsure") << 4 << 30 << 24;
}

void tst_RecordLearnerModel::weakEntriesAreSizedAsWeakRadicals()
{
    QFETCH(int, sure);
    QFETCH(int, unsure);
    QFETCH(int, size);

    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    QVector<Answer> answers;
    for (int i = 0; i < sure + unsure; ++i) {
        const QString item = QStringLiteral("常用字/%1").arg(i, 2, 10, QLatin1Char('0'));
        answers << entryHistory(item, i < sure ? repeated("C900", 5) : "S900 S900");
    }
    QVERIFY(record.addAll(answers));

    const QStringList set =
        LearnerModel(sizes()).weakEntries(record, library, [](const QString &) { return true; }, now);
    QCOMPARE(set.size(), size);
    // The unsure come first, as far as room allows.
    for (int i = 0; i < std::min(unsure, size); ++i)
        QVERIFY2(set[i].mid(4).toInt() >= sure, qPrintable(set.join(' ')));
}

QTEST_GUILESS_MAIN(tst_RecordLearnerModel)
#include "tst_recordlearnermodel.moc"
