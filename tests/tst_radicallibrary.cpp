/*
 * Checks how a RadicalLibrary turns a folder on disk into sets and their pictures. Tests that need
 * entries on disk lay them out through a Fixture of their own, build a library on its root and
 * compare the returned names or paths with exact lists, so order counts as much as content. The
 * library's fixed entries frame the sets found on disk, and names that would lead out of the root
 * must come back empty. Nothing is shared between tests, so they can run in any order.
 */
#include "fixture.h"
#include "library/radicallibrary.h"

#include <QtTest>

class tst_RadicalLibrary : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the one of the same name plus _data and runs it once per row, so
    // renaming one without the other breaks the pairing.
    void setNames_data();
    void setNames();
    void setNamesWithoutLibrary();
    void items_data();
    void items();
    void collectionPicturesComeFromAllRadicals();
    void namesLeavingTheRootHaveNoFolder_data();
    void namesLeavingTheRootHaveNoFolder();
    void sortIgnoresCaseByCodeUnit();
};

void tst_RadicalLibrary::setNames_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");

    // 今日复习 comes first and the other fixed entries last, whatever the sets are called; just the
    // part between them is sorted.
    QTest::newRow("two sets") << QStringList{"木", "全部字根"} << QStringList{}
                              << QStringList{"今日复习", "全部字根", "木", "薄弱字根", "错字收集", "上次进度"};
    QTest::newRow("a plain file is a set too") << QStringList{"全部字根"} << QStringList{"notes.md"}
                                               << QStringList{"今日复习", "notes.md", "全部字根", "薄弱字根", "错字收集", "上次进度"};
    // A .txt file is listed without its suffix, and its presence brings in two more fixed entries,
    // 薄弱字词 and 可省键词. The notes.md row above keeps its suffix and adds neither.
    QTest::newRow("a character set by its name, with the weak entries")
        << QStringList{"全部字根"} << QStringList{"常用字500.txt", "一级简码.txt"}
        << QStringList{"今日复习", "一级简码", "全部字根", "常用字500", "薄弱字根", "薄弱字词", "错字收集", "可省键词", "上次进度"};
    // The name 木 appears once, and 薄弱字词 and 可省键词 stay away: a .txt file hidden behind a folder
    // does not count as a character set.
    QTest::newRow("a folder wins over a character set of its name")
        << QStringList{"全部字根", "木"} << QStringList{"木.txt"}
        << QStringList{"今日复习", "全部字根", "木", "薄弱字根", "错字收集", "上次进度"};
    QTest::newRow("a file cannot stand for a set the program makes")
        << QStringList{"全部字根"} << QStringList{"错字收集.txt"}
        << QStringList{"今日复习", "全部字根", "薄弱字根", "错字收集", "上次进度"};
    // "!" (U+0021) and "-" (U+002D) sort before "." (U+002E), so a listing that drops its first
    // two entries as "." and ".." would lose these folders instead.
    QTest::newRow("names below the dot are kept")
        << QStringList{"-extra", "!first", "全部字根"} << QStringList{}
        << QStringList{"今日复习", "!first", "-extra", "全部字根", "薄弱字根", "错字收集", "上次进度"};
    // By plain code units the order would be A, C, b, since capitals come before small letters.
    QTest::newRow("case is ignored") << QStringList{"b", "A", "C"} << QStringList{}
                                     << QStringList{"今日复习", "A", "b", "C", "薄弱字根", "错字收集", "上次进度"};
    QTest::newRow("hidden entries are left out") << QStringList{".hidden", "全部字根"} << QStringList{}
                                                 << QStringList{"今日复习", "全部字根", "薄弱字根", "错字收集", "上次进度"};
    // Digit by digit, 1500 would come before 500 and 第10课 before 第9课. Runs of digits compare as
    // numbers, while the text around them still goes by code unit: 全 (U+5168), 常 (U+5E38), 第
    // (U+7B2C).
    QTest::newRow("numbers in names by their value")
        << QStringList{"全部字根", "第10课", "第9课"} << QStringList{"常用字3500.txt", "常用字500.txt", "常用字1500.txt"}
        << QStringList{"今日复习", "全部字根", "常用字500", "常用字1500", "常用字3500", "第9课", "第10课", "薄弱字根",
                       "薄弱字词", "错字收集", "可省键词", "上次进度"};
    QTest::newRow("the course and the verses are no sets")
        << QStringList{"全部字根"} << QStringList{"课程.course", "口诀.verses"}
        << QStringList{"今日复习", "全部字根", "薄弱字根", "错字收集", "上次进度"};
    QTest::newRow("empty library") << QStringList{} << QStringList{} << QStringList{"今日复习", "薄弱字根", "错字收集", "上次进度"};
}

void tst_RadicalLibrary::setNames()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    Fixture fixture;
    // The folders are made without pictures, so an empty folder must be listed as a set too.
    for (const QString &folder : folders)
        fixture.addSet(folder, {});
    for (const QString &file : files)
        fixture.addFile(QStringLiteral("字根/") + file, "text");

    QTEST(RadicalLibrary(fixture.libraryRoot()).setNames(), "expected");
}

// A root that does not exist and an empty root both leave just the four fixed entries, and asking
// for a set's items then gives an empty list.
void tst_RadicalLibrary::setNamesWithoutLibrary()
{
    Fixture fixture;
    const RadicalLibrary library(fixture.path() + QStringLiteral("/nowhere"));
    QCOMPARE(library.setNames(), (QStringList{"今日复习", "薄弱字根", "错字收集", "上次进度"}));
    QVERIFY(library.itemsOf(QStringLiteral("全部字根")).isEmpty());
    // No library found at all: nothing in the working folder is a set.
    QCOMPARE(RadicalLibrary(QString()).setNames(), (QStringList{"今日复习", "薄弱字根", "错字收集", "上次进度"}));
}

void tst_RadicalLibrary::items_data()
{
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("patterns ignore case") << QStringList{"b.jpg", "A.PNG"} << QStringList{}
                                          << QStringList{"A.PNG", "b.jpg"};
    QTest::newRow("all four formats") << QStringList{"d.bmp", "c.gif", "b.png", "a.jpg"} << QStringList{}
                                      << QStringList{"a.jpg", "b.png", "c.gif", "d.bmp"};
    // "c.jpeg" is not among the accepted suffixes, and "png" has no dot, so matching on the ending
    // letters alone would wrongly let it in.
    QTest::newRow("other files are not items") << QStringList{"a.png"} << QStringList{"b.txt", "c.jpeg", "png"}
                                               << QStringList{"a.png"};
    QTest::newRow("hidden pictures are left out") << QStringList{".a.png", "b.png"} << QStringList{}
                                                 << QStringList{"b.png"};
    QTest::newRow("a separator in the name is never listed")
        << QStringList{"a|b.png", "c.png"} << QStringList{} << QStringList{"c.png"};
    QTest::newRow("twice-size pictures belong to their radical")
        << QStringList{"g王.png", "g王@2x.png", "a@2x.jpg"} << QStringList{} << QStringList{"g王.png"};
    QTest::newRow("an at sign alone is no twice-size mark")
        << QStringList{"@2.png", "a@2xb.png", "x@3x.png"} << QStringList{}
        << QStringList{"@2.png", "a@2xb.png", "x@3x.png"};
    // The first letters decide here: a, m, x once lower-cased. Without that, "M" (U+004D) would
    // come before "a" (U+0061).
    QTest::newRow("CJK names sort by code unit") << QStringList{"x難.png", "a日.png", "M一.png"} << QStringList{}
                                                 << QStringList{"a日.png", "M一.png", "x難.png"};
}

void tst_RadicalLibrary::items()
{
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, others);
    for (const QString &picture : pictures) {
        // QSKIP leaves the function for the current row only, so the remaining rows still run.
        if (!Fixture::systemHolds(picture))
            QSKIP("the file system cannot hold such a name, so the program never meets one");
    }
    Fixture fixture;
    fixture.addSet(QStringLiteral("set"), pictures);
    for (const QString &other : others)
        fixture.addFile(QStringLiteral("字根/set/") + other, "x");

    QTEST(RadicalLibrary(fixture.libraryRoot()).itemsOf(QStringLiteral("set")), "expected");
}

void tst_RadicalLibrary::collectionPicturesComeFromAllRadicals()
{
    Fixture fixture;
    const RadicalLibrary library(fixture.libraryRoot());
    // 错字收集 has no folder of its own and borrows that of 全部字根, while an ordinary name is simply
    // appended to the root. The test adds neither folder first, so the path must follow from the
    // name alone.
    QCOMPARE(library.folderOf(QStringLiteral("错字收集")), fixture.libraryRoot() + QStringLiteral("/全部字根"));
    QCOMPARE(library.folderOf(QStringLiteral("木")), fixture.libraryRoot() + QStringLiteral("/木"));
}

void tst_RadicalLibrary::namesLeavingTheRootHaveNoFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "..";
    QTest::newRow("self") << ".";
    QTest::newRow("relative path") << "../outside";
    QTest::newRow("absolute path") << "/etc";
    // Refused on each platform, also where a backslash is an ordinary character in file names, so
    // that a name means the same everywhere.
    QTest::newRow("backslash") << "..\\outside";
    QTest::newRow("empty") << "";
}

void tst_RadicalLibrary::namesLeavingTheRootHaveNoFolder()
{
    QFETCH(QString, name);
    Fixture fixture;
    // The decoys give ".." and "../outside" real pictures to find. Without them an empty list
    // could just mean that nothing was there.
    fixture.addFile(QStringLiteral("outside/a.png"), "decoy");
    fixture.addFile(QStringLiteral("b.png"), "decoy");
    const RadicalLibrary library(fixture.libraryRoot());

    QVERIFY(library.folderOf(name).isEmpty());
    QVERIFY(library.itemsOf(name).isEmpty());
    QVERIFY(RadicalLibrary::picturePath(fixture.libraryRoot(), name).isEmpty());
}

void tst_RadicalLibrary::sortIgnoresCaseByCodeUnit()
{
    // "b" is given before "B" but must come out after it. A stable sort that only ignores case
    // would keep the given order; here the tie is settled by code unit, "B" (U+0042) before "b"
    // (U+0062).
    QStringList names{"b", "B", "a", "_", "Z"};
    RadicalLibrary::sortIgnoringCase(names);
    // Lower-cased, "Z" becomes "z" and sorts after "_" (U+005F), though "Z"
    // itself sorts before it; names equal but for case keep a fixed order.
    QCOMPARE(names, (QStringList{"_", "a", "B", "b", "Z"}));
}

QTEST_GUILESS_MAIN(tst_RadicalLibrary)
#include "tst_radicallibrary.moc"
