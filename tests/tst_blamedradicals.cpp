// A wrong key inside a character or word, blamed on the radical it stood
// for, reaches everything that judges radicals: the radical's row in 练习统计,
// 薄弱字根 and the map's error colours.

#include "fixture.h"
#include "recordfixture.h"

#include "map/keymeasures.h"
#include "map/radicalmaplayout.h"
#include "record/learnermodel.h"
#include "record/recordstatistics.h"

#include <QtTest>

Q_DECLARE_METATYPE(Answer::Kind)

namespace {

const QString kLibrary = QStringLiteral("五笔86");
const QDateTime kNow = QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC);

// A key of an entry of a character set, blamed on the radical blamed.
Answer entryKey(const QString &item, Answer::Kind kind, const QString &blamed, int character, const QDateTime &when)
{
    Answer answer = RecordFixture::answer(item, kind, 700, when, kind == Answer::Kind::Wrong ? QStringLiteral("r")
                                                                                              : QStringLiteral("t"));
    answer.expected = QStringLiteral("t");
    answer.position = 1;
    answer.blamed = blamed;
    answer.blamedCharacter = character;
    return answer;
}

// "item attempts/right" for every row of the library.
QStringList rowsOf(const AnswerRecord &record)
{
    QStringList rows;
    for (const RadicalStats &row : RecordStatistics(record).radicals(kLibrary))
        rows << QStringLiteral("%1 %2/%3").arg(row.item).arg(row.attempts).arg(row.right);
    return rows;
}

} // namespace

class tst_BlamedRadicals : public QObject
{
    Q_OBJECT

private slots:
    void theBlamedRadicalsRowCountsTheKey_data();
    void theBlamedRadicalsRowCountsTheKey();
    void aMixUpNamesTheLatestBlamedRadical();
    void weakRadicalsAndTheMapLearnFromEntries_data();
    void weakRadicalsAndTheMapLearnFromEntries();
};

void tst_BlamedRadicals::theBlamedRadicalsRowCountsTheKey_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<Answer::Kind>("kind");
    QTest::addColumn<QString>("blamed");
    QTest::addColumn<int>("character");
    QTest::addColumn<QStringList>("rows");     // of 练习统计
    QTest::addColumn<QString>("mixUp");        // blamed radical and character of the one mix-up; "none": no mix-up

    const Answer::Kind wrong = Answer::Kind::Wrong;
    QTest::newRow("a radical of a character") << "常用字500/首" << wrong << "t丿.png" << 0
                                              << QStringList{"t丿.png 1/0"} << "t丿.png@0";
    QTest::newRow("the identification key") << "常用字500/首" << wrong << "f识别码" << 0
                                            << QStringList{"f识别码 1/0"} << "f识别码@0";
    QTest::newRow("a radical of a word's second character") << "常用词/中国" << wrong << "l囗.png" << 1
                                                            << QStringList{"l囗.png 1/0"} << "l囗.png@1";
    QTest::newRow("unknown split") << "常用字500/首" << wrong << "" << 0 << QStringList{} << "@0";
    QTest::newRow("a right key blames nobody") << "常用字500/首" << Answer::Kind::Right << "t丿.png" << 0
                                               << QStringList{} << "none";
    QTest::newRow("a skip blames nobody") << "常用字500/首" << Answer::Kind::Skip << "t丿.png" << 0 << QStringList{}
                                          << "none";
    QTest::newRow("a radical's own wrong answer blames no other") << "g王.png" << wrong << "t丿.png" << 0
                                                                  << QStringList{"g王.png 1/0"} << "@0";
    QTest::newRow("an entry is never blamed") << "常用字500/首" << wrong << "常用字500/的" << 0 << QStringList{}
                                              << "@0";
}

void tst_BlamedRadicals::theBlamedRadicalsRowCountsTheKey()
{
    QFETCH(QString, item);
    QFETCH(Answer::Kind, kind);
    QFETCH(QString, blamed);
    QFETCH(int, character);
    QFETCH(QString, mixUp);
    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);

    QVERIFY(record.add(entryKey(item, kind, blamed, character, kNow)));

    QTEST(rowsOf(record), "rows");
    const QVector<Confusion> confusions = RecordStatistics(record).confusions(kLibrary);
    QCOMPARE(confusions.isEmpty(), mixUp == QLatin1String("none"));
    if (!confusions.isEmpty()) {
        QCOMPARE(confusions.size(), 1);
        QCOMPARE(confusions.first().blamed + QLatin1Char('@') + QString::number(confusions.first().blamedCharacter),
                 mixUp);
    }
    // The day counts the key once, whoever is blamed.
    QCOMPARE(RecordStatistics(record).allTime(kLibrary).answers, kind == Answer::Kind::Skip ? 0 : 1);
}

// A mix-up counted before its split was known learns its radical from the
// next blamed answer, and does not forget it when a later one knows none.
void tst_BlamedRadicals::aMixUpNamesTheLatestBlamedRadical()
{
    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    const QString shou = QStringLiteral("常用字500/首");
    const auto mixUp = [&record]() {
        const QVector<Confusion> confusions = RecordStatistics(record).confusions(kLibrary);
        return confusions.size() == 1 ? QStringLiteral("%1 %2").arg(confusions.first().blamed).arg(confusions.first().count)
                                      : QStringLiteral("%1 mix-ups").arg(confusions.size());
    };

    QVERIFY(record.add(entryKey(shou, Answer::Kind::Wrong, QString(), 0, kNow)));
    QCOMPARE(mixUp(), QStringLiteral(" 1"));
    QVERIFY(record.add(entryKey(shou, Answer::Kind::Wrong, QStringLiteral("t丿.png"), 0, kNow.addSecs(5))));
    QCOMPARE(mixUp(), QStringLiteral("t丿.png 2"));
    QVERIFY(record.add(entryKey(shou, Answer::Kind::Wrong, QString(), 0, kNow.addSecs(10))));
    QCOMPARE(mixUp(), QStringLiteral("t丿.png 3"));
    // Only the answer that knew its radical counted against it.
    QCOMPARE(rowsOf(record), QStringList{"t丿.png 1/0"});
}

void tst_BlamedRadicals::weakRadicalsAndTheMapLearnFromEntries_data()
{
    QTest::addColumn<QString>("blamed");
    QTest::addColumn<QString>("weakest");
    QTest::addColumn<double>("errorRateOfT");

    // Every radical answered right five times; then three wrong keys inside 首.
    QTest::newRow("blamed on 丿") << "t丿.png" << "t丿.png" << 3.0 / 8;
    QTest::newRow("blamed on the identification key") << "f识别码" << "" << 0.0;
    QTest::newRow("nobody blamed") << "" << "" << 0.0;
}

void tst_BlamedRadicals::weakRadicalsAndTheMapLearnFromEntries()
{
    QFETCH(QString, blamed);
    QFETCH(QString, weakest);
    QFETCH(double, errorRateOfT);
    Fixture library;
    const QStringList radicals{"f土.png", "g王.png", "h目.png", "t丿.png", "u丷.png"};
    library.addSet(QStringLiteral("全部字根"), radicals);
    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);

    QVector<Answer> answers;
    QDateTime when = kNow.addSecs(-3600);
    for (int round = 0; round < 5; ++round) {
        for (const QString &item : radicals)
            answers << RecordFixture::answer(item, Answer::Kind::Right, 600, when = when.addSecs(30));
    }
    for (int i = 0; i < 3; ++i)
        answers << entryKey(QStringLiteral("常用字500/首"), Answer::Kind::Wrong, blamed, 0, when = when.addSecs(30));
    QVERIFY(record.addAll(answers));

    // 薄弱字根 puts the blamed radical first; with nobody blamed the radicals
    // are all alike and nothing ranks above the others.
    const QStringList weak = LearnerModel().weakSet(record, kLibrary, radicals, kNow);
    QVERIFY(!weak.isEmpty());
    QVERIFY2(!weak.contains(QStringLiteral("f识别码")), qPrintable(weak.join(' ')));
    if (!weakest.isEmpty()) {
        QCOMPARE(weak.first(), weakest);
    } else {
        const QVector<RadicalStats> rows = RecordStatistics(record).radicals(kLibrary);
        for (const RadicalStats &row : rows) {
            if (radicals.contains(row.item))
                QCOMPARE(row.right, row.attempts);
        }
    }

    // The map colours the key of the blamed radical by its errors.
    const RadicalMapLayout layout = RadicalMapLayout::build(library.libraryRoot());
    const KeyMeasures measures(layout, RecordStatistics(record).radicals(kLibrary));
    double rate = -1;
    QVERIFY(measures.value(layout.keyIndex(QStringLiteral("t")), MapView::ErrorRate, &rate));
    QCOMPARE(rate, errorRateOfT);
    QVERIFY(measures.value(layout.keyIndex(QStringLiteral("f")), MapView::ErrorRate, &rate));
    QCOMPARE(rate, 0.0);
}

QTEST_MAIN(tst_BlamedRadicals)
#include "tst_blamedradicals.moc"
