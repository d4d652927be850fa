/*
 * Checks when CourseProgress counts a stage as met, from answers for radicals and characters and
 * from runs for texts. The first test turns short lines into answers, adds them to an AnswerRecord
 * and passes on the statistics with no runs; the second builds TextRun values and passes no
 * statistics. Both use the same three-stage course, and the item lists they hand over must stand
 * in the order of its stages.
 */
#include "practice/courseprogress.h"
#include "record/answerrecord.h"
#include "record/recordstatistics.h"
#include "recordfixture.h"

#include <QBuffer>

namespace {

const QString kWubi = QStringLiteral("五笔86");
const QStringList kZone{"g王.png", "f土.png", "d大.png"};
const QStringList kCharacters{"常用字500/的", "常用字500/是"};
const QStringList kTexts{"静夜思.text", "春晓.text"};

CourseFile course()
{
    QBuffer buffer;
    // The rows below are worked out against these goals, so changing a number here can turn their
    // results over. What a line leaves out, such as the accuracy for 常用字500, takes its default.
    buffer.setData("# kerudo-course 1\n"
                   "字根\t横区\tms=1000 accuracy=75 recent=4\n"
                   "字\t常用字500\tcpm=60\n"
                   "文章\t文章\tcpm=40 accuracy=90 recent=2\n");
    buffer.open(QIODevice::ReadOnly);
    return CourseFile::read(buffer, [](const QString &) { return true; });
}

// "g王.png R 500" is a right answer at 500 ms, "W" a wrong one; "x3" after
// it repeats it. An entry's right answer completes it in that time.
QVector<Answer> answersOf(const QStringList &lines)
{
    QVector<Answer> answers;
    QDateTime when(QDate(2024, 6, 1), QTime(9, 0), Qt::UTC);
    for (const QString &line : lines) {
        const QStringList words = line.split(QLatin1Char(' '));
        const int times = words.size() > 3 ? words.at(3).mid(1).toInt() : 1;
        for (int i = 0; i < times; ++i) {
            // Each answer comes five seconds after the one before, so the lines read oldest first;
            // which answers are the latest four rests on this.
            when = when.addSecs(5);
            const Answer::Kind kind = words.at(1) == QLatin1String("R") ? Answer::Kind::Right : Answer::Kind::Wrong;
            Answer answer = RecordFixture::answer(words.at(0), kind, words.at(2).toInt(), when);
            // A slash marks an item of the character set. A right answer there completes its
            // entry, with the reaction time as the time of the whole entry; a wrong one leaves it
            // incomplete, with entryMs at -1.
            if (answer.item.contains(QLatin1Char('/'))) {
                answer.set = QStringLiteral("常用字500");
                answer.expected = QStringLiteral("r");
                answer.typed = kind == Answer::Kind::Right ? answer.expected : QStringLiteral("x");
                answer.completesEntry = kind == Answer::Kind::Right;
                answer.entryClean = answer.completesEntry;
                answer.entryMs = answer.completesEntry ? answer.reactionMs : -1;
            }
            answers << answer;
        }
    }
    return answers;
}

} // namespace

class tst_CourseProgress : public QObject
{
    Q_OBJECT

private slots:
    void goalsAreMetFromTheRecord_data();
    void goalsAreMetFromTheRecord();
    void textsAreMetByTheirLatestRuns_data();
    void textsAreMetByTheirLatestRuns();
};

void tst_CourseProgress::goalsAreMetFromTheRecord_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("radicalsMet");
    QTest::addColumn<bool>("charactersMet");
    QTest::addColumn<int>("firstNotMet");

    const QStringList zoneLearnt{"g王.png R 600 x4", "f土.png R 700 x4", "d大.png R 800 x4"};
    QTest::newRow("nothing answered") << QStringList() << false << false << 0;
    QTest::newRow("every radical right, fast and sure") << zoneLearnt << true << false << 1;
    QTest::newRow("one answer each is too few to tell")
        << QStringList{"g王.png R 600", "f土.png R 700", "d大.png R 800"} << false << false << 0;
    QTest::newRow("a radical never answered")
        << QStringList{"g王.png R 600 x4", "f土.png R 700 x4"} << false << false << 0;
    // 8 of these 10 answers are right, 80 percent against the 75 asked, and the times are short; a
    // radical without a right answer still holds the stage back.
    QTest::newRow("a radical only ever wrong")
        << QStringList{"g王.png R 600 x4", "f土.png R 700 x4", "d大.png W 700 x2"} << false << false << 0;
    // The median of these twelve times is 1400 ms, over the goal of 1000.
    QTest::newRow("too slow by the median")
        << QStringList{"g王.png R 600 x4", "f土.png R 1400 x4", "d大.png R 1500 x4"} << false << false << 0;
    // 8 right out of 12 is 67 percent, under the 75 asked, while every time is short enough.
    QTest::newRow("too many wrong among the latest")
        << QStringList{"g王.png R 600 x2", "g王.png W 600 x2", "f土.png R 700 x2", "f土.png W 700 x2",
                       "d大.png R 800 x4"}
        << false << false << 0;
    // Of all 21 answers only 12 are right, 57 percent, but the latest four for each radical are
    // all right.
    QTest::newRow("wrong answers older than the latest four count no more")
        << QStringList{"g王.png W 600 x3", "f土.png W 600 x3", "d大.png W 600 x3"} + zoneLearnt << true << false
        << 1;
    // 1 character in 800 ms is 75 字/分; in 1500 ms, 40.
    QTest::newRow("characters fast enough")
        << zoneLearnt + QStringList{"常用字500/的 R 800 x4", "常用字500/是 R 900 x4"} << true << true << 2;
    QTest::newRow("characters too slow")
        << zoneLearnt + QStringList{"常用字500/的 R 1500 x4", "常用字500/是 R 1500 x4"} << true << false << 1;
    // firstNotMet stays 0, since a later stage that is met does not carry the course past an
    // earlier one.
    QTest::newRow("a later stage met before an earlier one")
        << QStringList{"常用字500/的 R 800 x4", "常用字500/是 R 900 x4"} << false << true << 0;
}

void tst_CourseProgress::goalsAreMetFromTheRecord()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, radicalsMet);
    QFETCH(bool, charactersMet);
    QFETCH(int, firstNotMet);

    RecordFixture fixture;
    AnswerRecord record;
    QCOMPARE(record.open(fixture.path()), AnswerRecord::OpenResult::Opened);
    for (const Answer &answer : answersOf(answers))
        QVERIFY(record.add(answer));
    const CourseProgress progress(course(), {kZone, kCharacters, kTexts},
                                  RecordStatistics(record).radicals(kWubi), {});
    QCOMPARE(progress.stages().size(), 3);
    QCOMPARE(progress.stages().at(0).met, radicalsMet);
    QCOMPARE(progress.stages().at(1).met, charactersMet);
    QCOMPARE(progress.stages().at(0).items, 3);
    // Items of the character set have no ".png" in their names, so answers to them alone must not
    // begin the radicals stage.
    QCOMPARE(progress.stages().at(0).begun, answers.join(QString()).contains(QLatin1String(".png")));
    QCOMPARE(progress.firstNotMet(), firstNotMet);
}

void tst_CourseProgress::textsAreMetByTheirLatestRuns_data()
{
    // speeds and wrongKeys need the same length, as the test reads both by the index of speeds. No
    // speed may be 0, because the test divides by it.
    QTest::addColumn<QVector<int>>("speeds"); // 字/分 of each run, oldest first
    QTest::addColumn<QVector<int>>("wrongKeys");
    QTest::addColumn<bool>("finishedLast");
    QTest::addColumn<bool>("met");

    QTest::newRow("no run") << QVector<int>{} << QVector<int>{} << false << false;
    QTest::newRow("through at speed") << QVector<int>{45} << QVector<int>{2} << true << true;
    QTest::newRow("at speed but never through") << QVector<int>{45} << QVector<int>{2} << false << false;
    // Together these are 200 characters in 500000 ms, 24 a minute against the 40 asked.
    QTest::newRow("through but too slow") << QVector<int>{20, 30} << QVector<int>{0, 0} << true << false;
    // 200 right keys out of 230 are 87 percent, under the 90 asked.
    QTest::newRow("through but too many wrong keys") << QVector<int>{45} << QVector<int>{30} << true << false;
    // With recent=2 only the two runs at 50 count. All three together would be 300 characters in
    // 1440000 ms, 12.5 a minute, and miss the goal.
    QTest::newRow("a slow start no longer counts") << QVector<int>{5, 50, 50} << QVector<int>{0, 1, 1} << true
                                                   << true;
}

void tst_CourseProgress::textsAreMetByTheirLatestRuns()
{
    QFETCH(QVector<int>, speeds);
    QFETCH(QVector<int>, wrongKeys);
    QFETCH(bool, finishedLast);
    QFETCH(bool, met);

    QVector<TextRun> runs;
    for (int i = 0; i < speeds.size(); ++i) {
        TextRun run;
        run.library = kWubi;
        run.text = kTexts.at(i % 2);
        run.characters = 100;
        // Turns the row's speed into a duration: 100 characters at 50 字/分 take 120000 ms.
        run.ms = 100 * 60000 / speeds.at(i);
        run.rightKeys = 200;
        run.wrongKeys = wrongKeys.at(i);
        run.finished = i == speeds.size() - 1 && finishedLast;
        runs << run;
    }
    // A run through a text that is not one of the stage's does not count.
    TextRun other;
    other.library = QStringLiteral("仓颉");
    other.text = QStringLiteral("别的.text");
    other.characters = 100;
    other.ms = 1000;
    other.rightKeys = 200;
    other.finished = true;
    // Placed first, as the oldest run. It is finished and runs at 6000 字/分, so counting it would
    // begin the stage in the row without runs and lend a finish to the row that never gets
    // through.
    runs.prepend(other);
    const CourseProgress progress(course(), {kZone, kCharacters, kTexts}, {}, runs);
    QCOMPARE(progress.stages().at(2).met, met);
    QCOMPARE(progress.stages().at(2).begun, !speeds.isEmpty());
}

QTEST_GUILESS_MAIN(tst_CourseProgress)
#include "tst_courseprogress.moc"
