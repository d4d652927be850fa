/*
 * Runs CourseFile and VerseFile over small inputs and checks what comes back. Course bytes go
 * through readCourse(), which parses them from memory with kSets as the library, and stageSets()
 * reduces the result to its set names. Good lines must give ordered stages with goals; a bad one
 * must give a problem with its line number and leave the rest standing. Two tests use paths in a
 * temporary directory instead, because they are about the file itself: one must stay untouched,
 * the other does not exist.
 */
#include "library/coursefile.h"
#include "library/versefile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 提手旁 has to stay out of this list, as a row below counts on it being unknown. 常用词 is in it but in
// no course here, which lets indexOf be asked for a known set without a stage.
const QStringList kSets{"横区", "竖区", "全部字根", "常用字500", "常用词"};

CourseFile readCourse(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return CourseFile::read(buffer, [](const QString &set) { return kSets.contains(set); });
}

QStringList stageSets(const CourseFile &course)
{
    QStringList sets;
    for (const CourseFile::Stage &stage : course.stages())
        sets << stage.set;
    return sets;
}

} // namespace

class tst_CourseFile : public QObject
{
    Q_OBJECT

private slots:
    void goodFileGivesStagesInOrderWithTheirGoals();
    void badLinesAreLeftOutAndTold_data();
    void badLinesAreLeftOutAndTold();
    void readingNeverWritesTheFile();
    void missingFileIsNoCourse();
    void versesAreShownWithTheirKey_data();
    void versesAreShownWithTheirKey();
};

void tst_CourseFile::goodFileGivesStagesInOrderWithTheirGoals()
{
    // The byte order mark, comment, blank line, CRLF ending and goals parted by spaces as well as
    // tabs must all pass without a problem. The mark's last hex escape ends at "#"; a digit or a
    // letter from a to f in that place would be read as part of the escape.
    const CourseFile course = readCourse("\xEF\xBB\xBF# kerudo-course 1\n"
                                         "# a comment\n"
                                         "字根\t横区\tms=1500\n"
                                         "\n"
                                         "字根\t竖区\r\n"
                                         "字\t常用字500\tseen=90 cpm=60\taccuracy=95 recent=4\n"
                                         "文章\t\tcpm=40\n");
    QVERIFY2(course.problems().isEmpty(), qPrintable(course.problemText()));
    QCOMPARE(stageSets(course), (QStringList{"横区", "竖区", "常用字500", CourseFile::textsStage}));
    const QVector<CourseFile::Stage> &stages = course.stages();
    QCOMPARE(stages.at(0).group, CourseFile::Group::Radicals);
    QCOMPARE(stages.at(0).goal.medianMs, 1500);
    // What a line leaves out keeps its default.
    const StageGoal defaults;
    QCOMPARE(stages.at(1).goal.medianMs, defaults.medianMs);
    QCOMPARE(stages.at(1).goal.accuracyPercent, defaults.accuracyPercent);
    QCOMPARE(stages.at(2).group, CourseFile::Group::Characters);
    QCOMPARE(stages.at(2).goal.seenPercent, 90);
    QCOMPARE(stages.at(2).goal.charactersPerMinute, 60);
    QCOMPARE(stages.at(2).goal.accuracyPercent, 95);
    QCOMPARE(stages.at(2).goal.recent, 4);
    QCOMPARE(stages.at(2).line, 6);
    QCOMPARE(stages.at(3).group, CourseFile::Group::Texts);
    QCOMPARE(course.indexOf(QStringLiteral("常用字500")), 2);
    QCOMPARE(course.indexOf(QStringLiteral("常用词")), -1);
}

// Each bad line is left out with its line number told; the good ones stay.
void tst_CourseFile::badLinesAreLeftOutAndTold_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("stages");
    QTest::addColumn<int>("problemLine");
    QTest::addColumn<QString>("told");

    const QByteArray header = "# kerudo-course 1\n";
    const QByteArray good = "字根\t横区\n";
    QTest::newRow("unknown stage") << header + good + "拼音\t竖区\n" << QStringList{"横区"} << 3 << "拼音";
    QTest::newRow("set not in the library") << header + "字根\t提手旁\n" + good << QStringList{"横区"} << 2
                                            << "提手旁";
    QTest::newRow("goal too high") << header + good + "字根\t竖区\taccuracy=101\n" << QStringList{"横区"} << 3
                                   << "accuracy";
    QTest::newRow("goal too low") << header + good + "字\t常用字500\tcpm=0\n" << QStringList{"横区"} << 3 << "cpm";
    QTest::newRow("goal not a number") << header + good + "字根\t竖区\tms=fast\n" << QStringList{"横区"} << 3
                                       << "ms";
    QTest::newRow("unknown goal") << header + good + "字根\t竖区\tspeed=3\n" << QStringList{"横区"} << 3
                                  << "speed=3";
    QTest::newRow("duplicated stage") << header + good + "字根\t竖区\n" + good << QStringList{"横区", "竖区"} << 4
                                      << "横区";
    QTest::newRow("bad UTF-8") << header + "字根\t\xE6\xA8\n" + good << QStringList{"横区"} << 2 << "UTF-8";
    // Any reason contains an empty text, so this row checks the line number and the stages but not
    // the wording.
    QTest::newRow("no tab") << header + good + "字根 竖区\n" << QStringList{"横区"} << 3 << "";
    QTest::newRow("newer format version") << "# kerudo-course 2\n" + good << QStringList{"横区"} << 0 << "2";
    QTest::newRow("no format line") << good << QStringList{"横区"} << 0 << "kerudo-course";
}

void tst_CourseFile::badLinesAreLeftOutAndTold()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, stages);
    QFETCH(int, problemLine);
    QFETCH(QString, told);

    const CourseFile course = readCourse(bytes);
    QCOMPARE(stageSets(course), stages);
    QCOMPARE(course.problems().size(), 1);
    QCOMPARE(course.problems().at(0).line, problemLine);
    QVERIFY2(course.problems().at(0).reason.contains(told), qPrintable(course.problems().at(0).reason));
    QVERIFY(course.problemText().startsWith(CourseFile::fileName));
}

void tst_CourseFile::readingNeverWritesTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(CourseFile::fileName);
    // Three problems are expected: the format version, the second 横区 and the unknown 拼音.
    const QByteArray bytes = "# kerudo-course 9\n字根\t横区\n字根\t横区\n拼音\t全部字根\n";
    {
        // The block closes the file before its time is taken, so buffered bytes are written first
        // and cannot move the time later.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QDateTime written = QFileInfo(path).lastModified();
    const CourseFile course = CourseFile::read(path, [](const QString &set) { return kSets.contains(set); });
    QCOMPARE(stageSets(course), QStringList{"横区"});
    QCOMPARE(course.problems().size(), 3);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), written);
}

void tst_CourseFile::missingFileIsNoCourse()
{
    QTemporaryDir dir;
    // The predicate takes every set, so only the absent file can account for the empty course.
    const CourseFile course = CourseFile::read(dir.filePath(CourseFile::fileName), [](const QString &) { return true; });
    QVERIFY(course.isEmpty());
    QVERIFY(course.problems().isEmpty());
}

void tst_CourseFile::versesAreShownWithTheirKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a key with its verse") << "g" << "G 王旁青头戋（兼）五一";
    QTest::newRow("upper case asks the same key") << "G" << "G 王旁青头戋（兼）五一";
    QTest::newRow("a verse with its commas") << "k" << "K 口与川，字根稀";
    QTest::newRow("a key without a verse") << "z" << "";
    QTest::newRow("a line of bad UTF-8 is passed over") << "f" << "";
    QTest::newRow("a line without a tab is passed over") << "d" << "";
}

void tst_CourseFile::versesAreShownWithTheirKey()
{
    QFETCH(QString, key);
    QFETCH(QString, shown);
    QBuffer buffer;
    // The f line stops inside a three-byte sequence and the d line has a space where the tab
    // belongs; both give an empty verse, just like z, which has no line. The k line checks that
    // the CR is taken off.
    buffer.setData("# kerudo-verses 1\n"
                   "g\t王旁青头戋（兼）五一\n"
                   "f\t\xE5\x9C\n"
                   "d 大犬三羊古石厂\n"
                   "k\t口与川，字根稀\r\n");
    buffer.open(QIODevice::ReadOnly);
    const VerseFile verses = VerseFile::read(buffer);
    QCOMPARE(verses.shownVerse(key), shown);
}

QTEST_GUILESS_MAIN(tst_CourseFile)
#include "tst_coursefile.moc"
