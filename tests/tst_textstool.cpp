/*
 * Checks the way from fortune files to finished texts, first function by function and then through
 * the command itself. readFortunes() splits a file into entries, readTextTable() reads which
 * entries make up which text, assembleText() puts them together, and withFixes() mends words. The
 * command tests lay out their input with ToolRun, run the tool and look at its exit code, its
 * error output and the files it leaves. kPoems serves both halves, so a change to its lengths or
 * order moves many expectations.
 */
#include "texts/fortunefile.h"
#include "texts/textassembly.h"
#include "texts/textfixes.h"
#include "texts/texttable.h"
#include "toolrun.h"

#include <QtTest>

using namespace Texts;

namespace {

QByteArray utf8(const char *text)
{
    return QByteArray(text);
}

// "title|extra|author|source|line/line/..." of each entry.
QStringList described(const QVector<FortuneEntry> &entries)
{
    // A field that is missing leaves nothing between its bars, so a passage without a source
    // starts with four of them. A blank line within an entry shows as two slashes together.
    QStringList result;
    for (const FortuneEntry &entry : entries) {
        result << QStringList{entry.title, entry.titleExtra, entry.author, entry.source, entry.lines.join(QLatin1Char('/'))}
                      .join(QLatin1Char('|'));
    }
    return result;
}

QStringList strings(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// A fortune file of five-character lines, so that lengths are easy to count:
// each poem's verses have 12 characters, its title and author 2 + 2 + 2.
const QByteArray kPoems = utf8("《春晓》\n作者：孟浩然\n春眠不觉晓，处处闻啼鸟。\n%\n"
                               "《送别》\n作者：王维\n下马饮君酒，问君何所之。\n%\n"
                               "《送别》\n作者：李白\n青山横北郭，白水绕东城。\n%\n"
                               "《相思》\n作者：王维\n红豆生南国，春来发几枝。\n%\n");

// Each copy holds two passages from 《道德经》, one whose source goes on after the book's name and one
// whose source begins with the author, so that exact and partial matches of a source can be told
// apart.
const QByteArray kPassages = utf8("道可道，非常道。\n    --《道德经》\n%\n"
                                  "名可名，非常名。\n    --《道德经》\n%\n"
                                  "学而时习之。\n    --《论语》学而\n%\n"
                                  "希望本是无所谓有，无所谓无的。\n  -- 鲁迅《故乡》\n%\n");

// OpenCC is a program of the build machine: a test built for Windows has
// none to start.
bool haveOpenCC()
{
    return !QStringLiteral(KERUDO_TEST_OPENCC).isEmpty();
}

// A table of two texts from kPoems, the second cut to its poems 2 to 4.
const QByteArray kTable = utf8("# test\n春晓与相思\tpoems\t春晓 送别/李白 相思\n送别\tpoems\t#2-4\n");

TextLine tableLine(const char *line)
{
    // A bad line leaves the table without texts, and value(0) then gives a default TextLine
    // instead of reading past the end. assemblesTexts() catches that by the empty name.
    const TextTable table = readTextTable(QString::fromUtf8(line));
    return table.texts.value(0);
}

} // namespace

class tst_TextsTool : public QObject
{
    Q_OBJECT

private slots:
    void readsFortunes_data();
    void readsFortunes();
    void namesBadTableLines_data();
    void namesBadTableLines();
    void assemblesTexts_data();
    void assemblesTexts();
    void fixesConversions();
    void commandWritesTheTexts();
    void commandConvertsTheTexts();
    void commandRefuses_data();
    void commandRefuses();
};

void tst_TextsTool::readsFortunes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("poem in colour") << utf8("\x1b[32m《静夜思》\x1b[m\n\x1b[33m作者：李白\x1b[m\n床前明月光，\n疑是地上霜。\n%\n")
                                    << strings({"静夜思||李白||床前明月光，/疑是地上霜。"});
    // The words after the title's brackets go to titleExtra and the years after the author are
    // dropped. Indents go, the two blank lines before 其二 shrink to one, and blank lines at the
    // start and end of the poem vanish.
    QTest::newRow("song title, years, stanzas")
        << utf8("题目:《春居杂兴》二首\n作者:王禹偁（９５４－１００１）\n\n            其一\n\n两株桃杏映篱斜，\n\n\n其二\n春云如兽复如禽。\n\n")
        << strings({"春居杂兴|二首|王禹偁||其一//两株桃杏映篱斜，//其二/春云如兽复如禽。"});
    QTest::newRow("katakana middle dot") << utf8("《梦李白・其二》\n作者：杜甫\n浮云终日行。\n")
                                         << strings({"梦李白·其二||杜甫||浮云终日行。"});
    QTest::newRow("passage with its source")
        << utf8("程子曰：“学者当以论语孟子为本。\n         论语孟子既治。”\n    --《论语》孟子法\n")
        << strings({"|||《论语》孟子法|程子曰：“学者当以论语孟子为本。/论语孟子既治。”"});
    QTest::newRow("passage without source") << utf8("要有礼貌\n\n请保持礼貌。\n") << strings({"||||要有礼貌//请保持礼貌。"});
    // The colour code, \x01, \x7f and the zero-width space (e2 80 8b) disappear, while the tab
    // becomes a blank. The separator must be known although a carriage return follows it.
    QTest::newRow("control characters, tabs and CRLF")
        << utf8("\x1b[1;31m一\x01二\x7f三\t四\r\n%\r\n五\xe2\x80\x8b\r\n")
        << strings({"||||一二三 四", "||||五"});
    QTest::newRow("empty entries and separators with blanks") << utf8("%\n\n% \n%\n一\n%") << strings({"||||一"});
    QTest::newRow("title line without author is a passage") << utf8("《静夜思》\n床前明月光\n")
                                                            << strings({"||||《静夜思》/床前明月光"});
}

void tst_TextsTool::readsFortunes()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    QCOMPARE(described(readFortunes(file)), entries);
}

void tst_TextsTool::namesBadTableLines_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("problems");
    QTest::addColumn<int>("texts");

    QTest::newRow("good lines and comments") << QString::fromUtf8("# texts\n\n甲\ttang300\t春晓 相思\n乙\tchinese\t~鲁迅《 1-2\n")
                                             << QStringList() << 2;
    QTest::newRow("two fields") << QString::fromUtf8("甲\ttang300\n") << strings({"line 1: not name<TAB>file<TAB>choice"}) << 0;
    // The first line with the name is kept and the second reported, so there is one text beside
    // the one problem.
    QTest::newRow("a name twice") << QString::fromUtf8("甲\ta\t春晓\n甲\ta\t相思\n")
                                  << strings({"line 2: the text 甲 is named twice"}) << 1;
    QTest::newRow("an empty range") << QString::fromUtf8("甲\ta\t#5-3\n") << strings({"line 1: the range 5-3 is empty"}) << 0;
    // Entries are counted from 1, so a range that begins at 0 is refused with the same words as
    // one that runs backwards.
    QTest::newRow("a range from nought") << QString::fromUtf8("甲\ta\t=《道德经》 0-3\n")
                                         << strings({"line 1: the range 0-3 is empty"}) << 0;
    // The name becomes the name of the .text file, where a slash would point into another folder.
    QTest::newRow("a slash in the name") << QString::fromUtf8("甲/乙\ta\t春晓\n") << QStringList{QString()} << 0;
    QTest::newRow("one of Kerudo's own lists") << QString::fromUtf8("错字收集\ta\t春晓\n") << QStringList{QString()} << 0;
}

void tst_TextsTool::namesBadTableLines()
{
    QFETCH(QString, table);
    QFETCH(QStringList, problems);
    QFETCH(int, texts);
    const TextTable read = readTextTable(table);
    QCOMPARE(int(read.texts.size()), texts);
    // The counts are compared first: a mismatch ends the test here, so at(i) below stays within
    // both lists.
    QCOMPARE(read.problems.size(), problems.size());
    for (int i = 0; i < problems.size(); ++i) {
        // An empty expectation only asks for a problem on line 1.
        if (problems.at(i).isEmpty())
            QVERIFY2(read.problems.at(i).startsWith(QStringLiteral("line 1: ")), qPrintable(read.problems.at(i)));
        else
            QCOMPARE(read.problems.at(i), problems.at(i));
    }
}

void tst_TextsTool::assemblesTexts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    // The shape of an assembled text: title in its brackets, author without 作者, then the verses,
    // with a blank line between poems and a single line end after the last.
    const QString poems = QString::fromUtf8("《春晓》\n孟浩然\n春眠不觉晓，处处闻啼鸟。\n\n"
                                            "《送别》\n李白\n青山横北郭，白水绕东城。\n\n"
                                            "《相思》\n王维\n红豆生南国，春来发几枝。\n");
    QTest::newRow("poems by title, author where needed")
        << kPoems << QString::fromUtf8("甲\ta\t春晓 送别/李白 相思") << poems << QString();
    QTest::newRow("a range of entries") << kPoems << QString::fromUtf8("甲\ta\t#2-4")
                                        << QString::fromUtf8("《送别》\n王维\n下马饮君酒，问君何所之。\n\n"
                                                             "《送别》\n李白\n青山横北郭，白水绕东城。\n\n"
                                                             "《相思》\n王维\n红豆生南国，春来发几枝。\n")
                                        << QString();
    QTest::newRow("a title taken twice") << kPoems << QString::fromUtf8("甲\ta\t春晓 送别 相思") << QString()
                                         << QString::fromUtf8("2 poems are titled 送别: name the author as 送别/author");
    QTest::newRow("no such poem") << kPoems << QString::fromUtf8("甲\ta\t春晓 静夜思") << QString()
                                  << QString::fromUtf8("no poem 静夜思");
    QTest::newRow("a range past the file") << kPoems << QString::fromUtf8("甲\ta\t#3-5") << QString()
                                           << QString::fromUtf8("asks for entries up to 5, the file has 4 of them");
    // Brackets and punctuation count, line ends do not: 《春晓》 comes to 4 + 3 + 12 = 19 and 《相思》 to
    // 4 + 2 + 12 = 18, together 37.
    QTest::newRow("too short") << kPoems << QString::fromUtf8("短\ta\t春晓 相思") << QString()
                               << QString::fromUtf8("短 has 37 characters, not 50 to 2000");
    // Four copies hold eight matching passages of 8 characters. Seven make 56, while six would
    // make 48 and be too short. The range counts the matches, not the entries of the file.
    QTest::newRow("passages by their exact source, source left out")
        << kPassages + kPassages + kPassages + kPassages << QString::fromUtf8("甲\ta\t=《道德经》 1-7")
        << QString::fromUtf8("道可道，非常道。\n\n名可名，非常名。\n\n").repeated(3) + QString::fromUtf8("道可道，非常道。\n")
        << QString();
    // The three passages alone come to 45 characters, so their source lines must count for the
    // text to reach 50.
    QTest::newRow("passages holding a source, source kept")
        << kPassages + kPassages + kPassages << QString::fromUtf8("甲\ta\t~鲁迅《 1-3")
        << QString::fromUtf8("希望本是无所谓有，无所谓无的。\n——鲁迅《故乡》\n\n").repeated(2)
               + QString::fromUtf8("希望本是无所谓有，无所谓无的。\n——鲁迅《故乡》\n")
        << QString();
    QTest::newRow("a character the source could not write")
        << kPassages + utf8("未知牝牡之合而□作，精之至也。未知牝牡之合而□作，精之至也。\n    --《道德经》\n%\n")
        << QString::fromUtf8("甲\ta\t=《道德经》 1-3") << QString()
        << QString::fromUtf8("甲 holds \u25A1, a character the source could not write: mend it with --fix-source");
    // The number in the message is that of the matching passages, 0 here, though the file has four
    // entries.
    QTest::newRow("no passage of that source") << kPassages << QString::fromUtf8("甲\ta\t=《庄子》 1-1") << QString()
                                               << QString::fromUtf8("asks for entries up to 1, the file has 0 of them");
    // 101 passages of 20 characters make 2020; with one fewer the text would have exactly 2000 and
    // still fit.
    QByteArray longFile;
    for (int i = 0; i < 101; ++i)
        longFile += utf8("一二三四五六七八九十一二三四五六七八九十\n    --《长》\n%\n");
    QTest::newRow("too long") << longFile << QString::fromUtf8("长\ta\t=《长》 1-101") << QString()
                              << QString::fromUtf8("长 has 2020 characters, not 50 to 2000");
}

void tst_TextsTool::assemblesTexts()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const TextLine chosen = tableLine(line.toUtf8().constData());
    QVERIFY(!chosen.name.isEmpty());
    QString said;
    QCOMPARE(assembleText(chosen, readFortunes(file), &said), text);
    QCOMPARE(said, problem);
}

void tst_TextsTool::fixesConversions()
{
    const TextFixes fixes = readTextFixes(
        QString::fromUtf8("# mends\n長幹\t長干\r\n妾發\t妾髮\n無用\t无用\n壞\n（注）\t\n同\t同\n\t空\n"));
    QCOMPARE(fixes.problems,
        strings({"line 5: not wrong<TAB>right", "line 7: not wrong<TAB>right", "line 8: not wrong<TAB>right"}));
    QCOMPARE(int(fixes.fixes.size()), 4);
    QVector<int> used;
    QCOMPARE(withFixes(QString::fromUtf8("《長幹行》"), fixes.fixes, &used), QString::fromUtf8("《長干行》"));
    QCOMPARE(withFixes(QString::fromUtf8("妾發初覆額（注），同居長幹裡。早發白帝城"), fixes.fixes, &used),
        QString::fromUtf8("妾髮初覆額，同居長干裡。早發白帝城"));
    // One count for each fix, in the order of the file, added up over both calls: 長幹 is met once
    // in each, 無用 never. A count of 0 is how a fix without use can be noticed. 早發 stays, since the
    // fix is for 妾發.
    QCOMPARE(used, (QVector<int>{2, 1, 0, 1}));
}

void tst_TextsTool::commandWritesTheTexts()
{
    ToolRun run;
    run.addFile(QStringLiteral("poems"), kPoems);
    run.addFile(QStringLiteral("table.txt"), kTable);
    QDir().mkpath(run.path(QStringLiteral("out")));
    // A text the table no longer names goes; a character set stays.
    run.addFile(QStringLiteral("out/旧.text"), "old");
    run.addFile(QStringLiteral("out/常用字500.txt"), "set");
    // The source mended as it is read: a word changed, one dropped.
    run.addFile(QStringLiteral("source.txt"), utf8("春眠\t春睡\n，问君\t\n"));
    // --fortunes names the folder, and the second field of a table line the file within it. run()
    // tells no more than that the tool ran: it is true in commandRefuses() too, where the exit
    // code is not 0.
    QVERIFY(run.run({QStringLiteral("--fortunes"), run.path(QString()), QStringLiteral("--output"),
        run.path(QStringLiteral("out")), QStringLiteral("--fix-source"), run.path(QStringLiteral("source.txt")),
        run.path(QStringLiteral("table.txt"))}));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(QDir(run.path(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name),
        strings({"常用字500.txt", "春晓与相思.text", "送别.text"}));
    QVERIFY(run.read(QStringLiteral("out/春晓与相思.text")).startsWith(utf8("《春晓》\n孟浩然\n春睡不觉晓")));
    // The comma and 问君 are gone here. The three poems had 18 characters each, so the text falls
    // from 54 to 51 and stays just long enough.
    QVERIFY(run.read(QStringLiteral("out/送别.text")).startsWith(utf8("《送别》\n王维\n下马饮君酒何所之。\n")));
}

void tst_TextsTool::commandConvertsTheTexts()
{
    if (!haveOpenCC())
        QSKIP("OpenCC runs on the build machine only");
    ToolRun run;
    run.addFile(QStringLiteral("poems"), kPoems);
    run.addFile(QStringLiteral("table.txt"), kTable);
    // Converted to traditional characters, names too, and mended.
    run.addFile(QStringLiteral("fixes.txt"), utf8("# mend\n飲君\t飮君\n"));
    // The folder tw is not made beforehand, so the command has to create it. The fix is written in
    // traditional characters and can match only if it is applied after the conversion, as the
    // poems themselves have 饮君.
    QVERIFY(run.run({QStringLiteral("--fortunes"), run.path(QString()), QStringLiteral("--output"),
        run.path(QStringLiteral("tw")), QStringLiteral("--opencc"), QStringLiteral(KERUDO_TEST_OPENCC),
        QStringLiteral("--convert"), QStringLiteral(KERUDO_TEST_OPENCC_CONFIG), QStringLiteral("--fix"),
        run.path(QStringLiteral("fixes.txt")), run.path(QStringLiteral("table.txt"))}));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QDir(run.path(QStringLiteral("tw"))).entryList(QDir::Files, QDir::Name),
        strings({"春曉與相思.text", "送別.text"}));
    const QString farewell = QString::fromUtf8(run.read(QStringLiteral("tw/送別.text")));
    QVERIFY2(farewell.startsWith(QString::fromUtf8("《送別》\n王維\n下馬飮君酒，問君何所之。")), qPrintable(farewell));
}

// Bad contents end with exit code 1, a fortune file that cannot be read with 3. A fix that matches
// nothing is an error as well, though the table beside it is good: its four poems have 73
// characters. Fixes that begin with "source:" are meant for --fix-source, the others for --fix.
void tst_TextsTool::commandRefuses_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QByteArray>("fixes");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("a bad table line") << utf8("甲\tpoems\n") << QByteArray() << 1 << QStringLiteral("line 1: not name");
    QTest::newRow("a text too short") << utf8("甲\tpoems\t春晓\n") << QByteArray() << 1
                                      << QString::fromUtf8("line 1: 甲 has 19 characters");
    QTest::newRow("a missing fortune file") << utf8("甲\tnone\t春晓\n") << QByteArray() << 3 << QStringLiteral("cannot read");
    QTest::newRow("a fix that matches nothing") << utf8("甲\tpoems\t#1-4\n") << utf8("無此\t无此\n") << 1
                                               << QString::fromUtf8("line 1: 無此 is nowhere in the converted texts");
    QTest::newRow("a source fix that matches nothing") << utf8("甲\tpoems\t#1-4\n") << utf8("source:無此\t无此\n") << 1
                                                      << QString::fromUtf8("line 1: 無此 is nowhere in the fortune files");
    QTest::newRow("a bad fix line") << utf8("甲\tpoems\t#1-4\n") << utf8("無此\n") << 1
                                   << QStringLiteral("line 1: not wrong<TAB>right");
}

void tst_TextsTool::commandRefuses()
{
    QFETCH(QByteArray, table);
    QFETCH(QByteArray, fixes);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    ToolRun run;
    run.addFile(QStringLiteral("poems"), kPoems);
    run.addFile(QStringLiteral("table.txt"), table);
    QStringList arguments{QStringLiteral("--fortunes"), run.path(QString()), QStringLiteral("--output"),
        run.path(QStringLiteral("out"))};
    // The mark is taken off before the file is written; it is 7 characters long, hence mid(7).
    // Fixes without it need a conversion, so those rows are skipped where OpenCC is not at hand,
    // while the table and source rows still run.
    if (fixes.startsWith("source:")) {
        run.addFile(QStringLiteral("source.txt"), fixes.mid(7));
        arguments << QStringLiteral("--fix-source") << run.path(QStringLiteral("source.txt"));
    } else if (!fixes.isEmpty()) {
        if (!haveOpenCC())
            QSKIP("OpenCC runs on the build machine only");
        run.addFile(QStringLiteral("fixes.txt"), fixes);
        arguments << QStringLiteral("--opencc") << QStringLiteral(KERUDO_TEST_OPENCC) << QStringLiteral("--convert")
                  << QStringLiteral(KERUDO_TEST_OPENCC_CONFIG) << QStringLiteral("--fix") << run.path(QStringLiteral("fixes.txt"));
    }
    QVERIFY(run.run(arguments << run.path(QStringLiteral("table.txt"))));
    QCOMPARE(run.exitCode, exitCode);
    // The message is looked for anywhere in the error output, as a row may hold just part of it.
    // The check after it also passes when the folder out was never made, because a missing folder
    // lists no files.
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Nothing is written when anything is wrong.
    QVERIFY(QDir(run.path(QStringLiteral("out"))).entryList({QStringLiteral("*.text")}, QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(tst_TextsTool)
#include "tst_textstool.moc"
