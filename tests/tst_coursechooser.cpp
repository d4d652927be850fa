/*
 * Checks how CourseChooser::entries orders and marks a library's sets, with a course and without
 * one. course() parses a seven-stage course from memory, the table-driven test passes it on with
 * the set names, the stages met and the index in force, and shown() flattens the returned entries
 * into strings. One string list per row can thus state order, headings and marks together.
 */
#include "practice/coursechooser.h"

#include <QBuffer>
#include <QTest>

namespace {

// A library's sets as RadicalLibrary lists them, texts last.
const QStringList kSetNames{"今日复习", "一级简码", "全部字根", "常用字500", "常用词", "我的字", "横区", "竖区",
                            "薄弱字根", "薄弱字词", "错字收集", "上次进度", "春晓.text", "静夜思.text"};

CourseFile course()
{
    QBuffer buffer;
    buffer.setData("# kerudo-course 1\n"
                   "字根\t横区\n"
                   "字根\t竖区\n"
                   "字根\t全部字根\n"
                   "字\t一级简码\n"
                   "字\t常用字500\n"
                   "词\t常用词\n"
                   "文章\t文章\n");
    buffer.open(QIODevice::ReadOnly);
    // Stages come out in line order and count from 0, 横区 as 0 up to 文章 as 6; the rows' inForce is
    // such an index.
    return CourseFile::read(buffer, [](const QString &set) { return kSetNames.contains(set); });
}

bool isText(const QString &set)
{
    return set.endsWith(QLatin1String(".text"));
}

// "#字根" a heading, "*横区" the stage in force, "+横区" a stage met.
QStringList shown(const QVector<CourseChooser::Entry> &entries)
{
    QStringList names;
    for (const CourseChooser::Entry &entry : entries) {
        // In force wins over met, so an entry that is both shows "*" alone. On a heading the mark
        // follows the "#", as in "#*文章".
        const QString mark = entry.inForce ? QStringLiteral("*") : entry.met ? QStringLiteral("+") : QString();
        names << (entry.heading.isEmpty() ? QString(mark + entry.set) : QString(QStringLiteral("#") + mark + entry.heading));
    }
    return names;
}

} // namespace

class tst_CourseChooser : public QObject
{
    Q_OBJECT

private slots:
    void chooserFollowsTheCourse_data();
    void chooserFollowsTheCourse();
};

void tst_CourseChooser::chooserFollowsTheCourse_data()
{
    QTest::addColumn<bool>("withCourse");
    QTest::addColumn<QVector<bool>>("met");
    QTest::addColumn<int>("inForce");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a new learner")
        << true << QVector<bool>{} << 0
        << QStringList{"今日复习", "#字根", "*横区", "竖区", "全部字根", "#字", "一级简码", "常用字500", "#词",
                       "常用词", "我的字", "薄弱字根", "薄弱字词", "错字收集", "上次进度", "#文章", "春晓.text",
                       "静夜思.text"};
    // The met list may be shorter than the course: its two flags are for stages 0 and 1, and the
    // stages past its end count as not met.
    QTest::newRow("two zones met, the third in force")
        << true << QVector<bool>{true, true} << 2
        << QStringList{"今日复习", "#字根", "+横区", "+竖区", "*全部字根", "#字", "一级简码", "常用字500", "#词",
                       "常用词", "我的字", "薄弱字根", "薄弱字词", "错字收集", "上次进度", "#文章", "春晓.text",
                       "静夜思.text"};
    QTest::newRow("the texts in force")
        << true << QVector<bool>{true, true, true, true, true, true} << 6
        << QStringList{"今日复习", "#字根", "+横区", "+竖区", "+全部字根", "#字", "+一级简码", "+常用字500", "#词",
                       "+常用词", "我的字", "薄弱字根", "薄弱字词", "错字收集", "上次进度", "#*文章", "春晓.text",
                       "静夜思.text"};
    // Here the test passes a default CourseFile, and with -1 no stage is in force, so no entry
    // carries a mark.
    QTest::newRow("no course: the library's order, texts grouped")
        << false << QVector<bool>{} << -1
        << QStringList{"今日复习", "一级简码", "全部字根", "常用字500", "常用词", "我的字", "横区", "竖区",
                       "薄弱字根", "薄弱字词", "错字收集", "上次进度", "#文章", "春晓.text", "静夜思.text"};
}

void tst_CourseChooser::chooserFollowsTheCourse()
{
    QFETCH(bool, withCourse);
    QFETCH(QVector<bool>, met);
    QFETCH(int, inForce);
    QFETCH(QStringList, expected);
    const QVector<CourseChooser::Entry> entries =
        CourseChooser::entries(kSetNames, isText, withCourse ? course() : CourseFile(), met, inForce);
    QCOMPARE(shown(entries), expected);
}

QTEST_GUILESS_MAIN(tst_CourseChooser)
#include "tst_coursechooser.moc"
