/*
 * Checks the table reader, the chooser and the finished tool in two layers. The first feeds bytes
 * through a QBuffer straight to the library functions; the second gives a ToolRun some files and
 * arguments, then looks at its exit code, its error text and the files it left. Most tests take
 * their rows from the function of the same name ending in _data, which Qt Test runs first and
 * whose columns QFETCH picks up by name and type. Results are flattened to strings such as "工 aaaa
 * a", so one comparison covers an entry's text, its codes and their order. Each row that runs the
 * tool makes its own ToolRun.
 */
#include "charactersets/frequencylist.h"
#include "charactersets/gb2312.h"
#include "charactersets/selection.h"
#include "charactersets/tablereader.h"
#include "library/splittable.h"
#include "toolrun.h"

#include <QtTest>

using namespace CharacterSets;

// Test columns travel as QVariant, so addColumn and QFETCH need these types known to the meta-type
// system. The macro specialises a Qt template and so has to stand outside every namespace, which
// is why the full names are spelled out despite the using directive.
Q_DECLARE_METATYPE(CharacterSets::TableFormat)
Q_DECLARE_METATYPE(CharacterSets::Selection)

namespace {

// The buffer ends with this function, so whatever the returned ReadTable holds must not refer back
// to it.
ReadTable readBytes(const QByteArray &text, TableFormat format)
{
    QBuffer buffer;
    // setData has no effect on an open QBuffer, so it has to come before open.
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return readTable(buffer, format);
}

// "text code code" for each entry, codes in the table's order.
QStringList described(const QVector<CodedEntry> &entries)
{
    QStringList lines;
    for (const CodedEntry &entry : entries)
        lines << entry.text + QLatin1Char(' ') + entry.codes.join(QLatin1Char(' '));
    return lines;
}

// Overload for what choose() returns. It gives the same form as the one for table entries, but
// here the code order is the selection's: by default the longest code first, not the table's
// first.
QStringList described(const QVector<ChosenEntry> &entries)
{
    QStringList lines;
    for (const ChosenEntry &entry : entries)
        lines << entry.text + QLatin1Char(' ') + entry.codes.join(QLatin1Char(' '));
    return lines;
}

// Decodes the literals as UTF-8, so a row can list its expected Chinese text without a
// QStringLiteral for each item.
QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// Eight lines that set the body's columns to text, code and weight. It must end in a line break,
// since rows append their body directly to it. It names no licence, so tables built on it read
// back an empty one.
const QByteArray kRimeHeader("# Rime dictionary\n---\nname: test\ncolumns:\n  - text\n  - code\n  - weight\n...\n");


} // namespace

// Qt Test calls the private slots in the order declared here and treats a name ending in _data as
// the row source of its test, so a pair must keep matching names.
class tst_CharsetTool : public QObject
{
    Q_OBJECT

private slots:
    void readsTables_data();
    void readsTables();
    void namesBadLines_data();
    void namesBadLines();
    void guessesTheFormat_data();
    void guessesTheFormat();
    void chooses_data();
    void chooses();
    void ranksByFrequencyList();
    void knowsGb2312_data();
    void knowsGb2312();
    void writesTheSet_data();
    void writesTheSet();
    void badTableWritesNothing();
    void writesSplitsFromKeyRadicals_data();
    void writesSplitsFromKeyRadicals();
    void refusesBadCommandLines_data();
    void refusesBadCommandLines();
};

// Every row here is a table without faults; the weights never show in the expected entries, only
// texts and codes do.
void tst_CharsetTool::readsTables_data()
{
    QTest::addColumn<TableFormat>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("licence");

    // 工 stands on two lines and must come back once, with its codes in line order: a, then aaaa. 的
    // starts a second entry.
    QTest::newRow("rime: lines after the header, one entry for all its codes")
        << TableFormat::Rime << kRimeHeader + "工\ta\t10\n工\taaaa\t20\n的\trqyy\t30\n" << lines({"工 a aaaa", "的 rqyy"})
        << QString();
    // The header lists code before text, so "ab" is the code and 明 the entry. Without a weight
    // column no problem may be reported.
    QTest::newRow("rime: columns in the header's order, weight missing")
        << TableFormat::Rime << QByteArray("---\ncolumns:\n  - code\n  - text\n...\nab\t明\n") << lines({"明 ab"})
        << QString();
    // The licence comes from a comment above the header's opening dashes. In the body, "#王" is
    // skipped as a comment instead of becoming an entry, and "ab'gr" from the stem column must not
    // turn into a second code.
    QTest::newRow("rime: comments in the body, a stem column, the header's licence")
        << TableFormat::Rime << QByteArray("# License: GPL\n---\ncolumns:\n  - text\n  - code\n  - stem\n...\n"
                                           "#王\tg\n\n晭\tabgr\tab'gr\n")
        << lines({"晭 abgr"}) << QStringLiteral("GPL");
    // Splitting and joining turns every header line end into CR LF, including the last one,
    // because split leaves an empty part after it. If the carriage return stayed on, the weight
    // would read "1\r"; if the byte order mark stayed on, the first line would no longer start
    // with "#".
    QTest::newRow("rime: byte order mark and Windows line ends")
        << TableFormat::Rime << QByteArray("\xEF\xBB\xBF") + kRimeHeader.split('\n').join("\r\n") + "日\ta\t1\r\n"
        << lines({"日 a"}) << QString();
    // The four bytes are U+20000 in UTF-8. In a QString it takes two QChars, so the expected text
    // is built from UCS-4.
    QTest::newRow("rime: a word and a character outside the BMP")
        << TableFormat::Rime << kRimeHeader + "中国\tkhlg\t5\n\xF0\xA0\x80\x80\tmnn\t1\n"
        << QStringList{QStringLiteral("中国 khlg"), QString::fromUcs4(U"\U00020000 mnn")} << QString();
    // "日 a" inside BEGIN_GOUCIMA has the columns the other way round and must not leak into the
    // entries. The last table line has no weight and still counts.
    QTest::newRow("ibus: code first, only the table section, the definition's licence")
        << TableFormat::Ibus
        << QByteArray("### comment\nBEGIN_DEFINITION\nLICENSE = Freely redistributable\nNAME = x\nEND_DEFINITION\n"
                      "BEGIN_GOUCIMA\n日\ta\nEND_GOUCIMA\nBEGIN_TABLE\na\t日\t1000\nab\t明\t999\nmf\t不\nEND_TABLE\n")
        << lines({"日 a", "明 ab", "不 mf"}) << QStringLiteral("Freely redistributable");
    // One plain line may hold several codes; they keep the order written, "aaaa a aaa", and are
    // not sorted by length.
    QTest::newRow("plain: several codes after blanks, comments, blank lines")
        << TableFormat::Plain << QByteArray("# set\n\n工\taaaa a aaa\n\n的\trqyy\n") << lines({"工 aaaa a aaa", "的 rqyy"})
        << QString();
}

void tst_CharsetTool::readsTables()
{
    QFETCH(TableFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, entries);
    QFETCH(QString, licence);

    const ReadTable read = readBytes(text, format);
    // Any problem ends the row here with its line and reason, which says more than the differing
    // lists the comparison below would print.
    for (const LineProblem &problem : read.problems)
        QFAIL(qUtf8Printable(QStringLiteral("%1: %2").arg(problem.line).arg(problem.reason)));
    QCOMPARE(described(read.table.entries()), entries);
    QCOMPARE(read.table.licence, licence);
}

// Line numbers count from 1 over the whole input, header included.
void tst_CharsetTool::namesBadLines_data()
{
    QTest::addColumn<TableFormat>("format");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<qint64>>("problemLines");
    // A word each problem's reason must hold, in the same order.
    QTest::addColumn<QStringList>("reasons");

    const qint64 afterHeader = kRimeHeader.count('\n');
    // The good line 月 after the bad one shows that reading goes on, and that it adds no second
    // problem.
    QTest::newRow("rime: no tab") << TableFormat::Rime << kRimeHeader + "日 a\n月\tb\n"
                                  << QList<qint64>{afterHeader + 1} << lines({"no tab"});
    QTest::newRow("rime: empty code") << TableFormat::Rime << kRimeHeader + "日\t\t1\n"
                                      << QList<qint64>{afterHeader + 1} << lines({"empty code"});
    // A blank inside a Rime code is an error, whereas in the plain format it separates two codes.
    QTest::newRow("rime: code with a blank") << TableFormat::Rime << kRimeHeader + "日\ta b\t1\n"
                                             << QList<qint64>{afterHeader + 1} << lines({"blank"});
    // The code is a full-width ａ, which looks like a letter but lies outside ASCII.
    QTest::newRow("rime: code that is no ASCII") << TableFormat::Rime << kRimeHeader + "日\tａ\t1\n"
                                                 << QList<qint64>{afterHeader + 1} << lines({"non-ASCII"});
    QTest::newRow("rime: weight that is no number") << TableFormat::Rime << kRimeHeader + "日\ta\tmany\n"
                                                    << QList<qint64>{afterHeader + 1} << lines({"not a number"});
    QTest::newRow("ibus: no tab, every bad line named")
        << TableFormat::Ibus << QByteArray("BEGIN_TABLE\na 日\nb\t月\nc\n") << QList<qint64>{2, 4}
        << lines({"no tab", "no tab"});
    // The second line starts a three-byte character and breaks off after two bytes.
    QTest::newRow("plain: invalid UTF-8") << TableFormat::Plain << QByteArray("日\ta\n\xE6\x97\ta\n")
                                          << QList<qint64>{2} << lines({"UTF-8"});
    // The length is given because the constructor would otherwise stop at the NUL. 日 takes 3
    // bytes; tab, a, NUL, b and the line break make 8.
    QTest::newRow("plain: NUL") << TableFormat::Plain << QByteArray("日\ta\0b\n", 8) << QList<qint64>{1}
                                << lines({"NUL"});
    QTest::newRow("plain: empty entry") << TableFormat::Plain << QByteArray("\ta\n") << QList<qint64>{1}
                                        << lines({"empty entry"});
    QTest::newRow("plain: tab but no code") << TableFormat::Plain << QByteArray("日\t \n") << QList<qint64>{1}
                                            << lines({"empty code"});
    // The first code, a, is fine by itself, but the line is rejected as a whole.
    QTest::newRow("plain: a bad code among good ones") << TableFormat::Plain << QByteArray("日\ta 日\n")
                                                       << QList<qint64>{1} << lines({"non-ASCII"});
}

// The last loop expects every surviving entry to have exactly one code of one letter. Good lines
// put into these rows must keep to that, as "月 b" does, or the test fails without a reader fault.
void tst_CharsetTool::namesBadLines()
{
    QFETCH(TableFormat, format);
    QFETCH(QByteArray, text);
    QFETCH(QList<qint64>, problemLines);
    QFETCH(QStringList, reasons);

    const ReadTable read = readBytes(text, format);
    QList<qint64> foundLines;
    for (const LineProblem &problem : read.problems)
        foundLines << problem.line;
    // Comparing the line lists first also settles the number of problems, which the indexing below
    // relies on. A row must therefore not list more reasons than lines.
    QCOMPARE(foundLines, problemLines);
    for (int i = 0; i < reasons.size(); ++i)
        QVERIFY2(read.problems.at(i).reason.contains(reasons.at(i)), qUtf8Printable(read.problems.at(i).reason));
    // A bad line adds nothing, not even its good codes.
    for (const CodedEntry &entry : read.table.entries())
        QVERIFY2(entry.codes.size() == 1 && entry.codes.first().size() == 1, qUtf8Printable(entry.text));
}

void tst_CharsetTool::guessesTheFormat_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<TableFormat>("format");

    // The body alone would pass for plain, so this row shows that the file name outweighs the
    // content.
    QTest::newRow("rime by name") << QStringLiteral("wubi86.dict.yaml") << QByteArray("日\ta\n") << TableFormat::Rime;
    QTest::newRow("rime by header") << QStringLiteral("t.txt") << kRimeHeader << TableFormat::Rime;
    // The section marker stands on the second line, so the guess has to look past the leading
    // comment.
    QTest::newRow("ibus by section") << QStringLiteral("t.txt") << QByteArray("### x\nBEGIN_DEFINITION\n")
                                     << TableFormat::Ibus;
    QTest::newRow("plain otherwise") << QStringLiteral("t.txt") << QByteArray("日\ta\n") << TableFormat::Plain;
}

void tst_CharsetTool::guessesTheFormat()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, text);
    QFETCH(TableFormat, format);
    // The buffer works on the fetched array itself, which therefore has to outlive it.
    QBuffer buffer(&text);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(guessFormat(fileName, buffer), format);
    // Guessing reads nothing away.
    QCOMPARE(buffer.pos(), 0);
}

// An entry's weight is that of its heaviest line. In the table below that makes 中华人民 70, 中国 60, 工
// 50, 经 40, 在 40, 了 30 and 国 5.
void tst_CharsetTool::chooses_data()
{
    QTest::addColumn<QByteArray>("rimeBody");
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("missing");

    // Wubi-like: full codes, short codes with weights of their own, words.
    const QByteArray wubi("工\ta\t10\n了\tb\t30\n工\taaaa\t50\n了\tbnh\t20\n经\txcag\t40\n经\txc\t1\n"
                          "中国\tkhlg\t60\n中华人民\tkwwn\t70\n在\tdhfd\t40\n国\tlgyi\t5\n国\tlg\t2\n");
    // An untouched Selection keeps everything and does not rank: 国 with 5 stays where the table
    // has it. Within an entry the longest code moves to the front, so 工 turns from "a aaaa" into
    // "aaaa a".
    Selection all;
    QTest::newRow("everything in table order, the full code first")
        << wubi << all << lines({"工 aaaa a", "了 bnh b", "经 xcag xc", "中国 khlg", "中华人民 kwwn", "在 dhfd", "国 lgyi lg"})
        << QStringList();

    // The weights 70, 60 and 50 win. 工 gets its 50 from the aaaa line; its first line has only 10.
    Selection top3;
    top3.top = 3;
    QTest::newRow("top by the heaviest line of each entry")
        << wubi << top3 << lines({"中华人民 kwwn", "中国 khlg", "工 aaaa a"}) << QStringList();

    // 工 would lead with 50, but it is taken out before the top two are counted. 经 and 在 then tie
    // at 40, and 经 comes first because the table has it first.
    Selection ties;
    ties.top = 2;
    ties.kind = Selection::Kind::Characters;
    ties.except = lines({"工"});
    QTest::newRow("ties keep the table's order") << wubi << ties << lines({"经 xcag xc", "在 dhfd"}) << QStringList();

    // Asking for more than there is gives what is there: five characters, still ranked by weight,
    // with no error.
    Selection chars;
    chars.kind = Selection::Kind::Characters;
    chars.top = 10;
    QTest::newRow("characters only")
        << wubi << chars << lines({"工 aaaa a", "经 xcag xc", "在 dhfd", "了 bnh b", "国 lgyi lg"}) << QStringList();

    // With no top set, the words stay in table order although 中华人民 is heavier than 中国.
    Selection words;
    words.kind = Selection::Kind::Words;
    QTest::newRow("words of any length") << wubi << words << lines({"中国 khlg", "中华人民 kwwn"}) << QStringList();
    Selection twoCharacters = words;
    twoCharacters.wordLength = 2;
    QTest::newRow("words of two characters") << wubi << twoCharacters << lines({"中国 khlg"}) << QStringList();

    // Only entries with a code of exactly this length remain, sorted by that code. The short code
    // now leads its entry, the reverse of the default order.
    Selection firstLevel;
    firstLevel.shortCodeLength = 1;
    QTest::newRow("one-key short codes first, by code")
        << wubi << firstLevel << lines({"工 a aaaa", "了 b bnh"}) << QStringList();

    // 民 and 乙 both have na; 民 wins with 5 against 1. 乙 then drops out altogether, since its other
    // code, nnll, is not two keys long.
    Selection secondLevel;
    secondLevel.shortCodeLength = 2;
    secondLevel.kind = Selection::Kind::Characters;
    QTest::newRow("two-key short codes: the heaviest character of each code")
        << QByteArray("乙\tnnll\t1\n民\tna\t5\n民\tnav\t5\n乙\tna\t1\n经\txcag\t4\n经\txc\t4\n")
        << secondLevel << lines({"民 na nav", "经 xc xcag"}) << QStringList();

    // The order of the list replaces the table's. A listed text without an entry, here 了不起, is
    // handed back in missing and does not fail the choice.
    Selection only;
    only.only = lines({"在", "工", "了不起", "国"});
    QTest::newRow("only these, in their order")
        << wubi << only << lines({"在 dhfd", "工 aaaa a", "国 lgyi lg"}) << lines({"了不起"});

    // 時 and 為 outweigh 时 in the table; the simplified standard keeps 时
    // and ranks it among the characters left.
    const QByteArray mixed("時\tjffy\t90\n为\tylyi\t80\n為\tyloo\t70\n时\tjfy\t60\n县\tegcu\t50\n"
                           "中國\tkhlg\t95\n中国\tkhlg\t40\n");
    // The standard has to filter before the top is counted. Otherwise 時 with 90 would use up one
    // of the two places and fewer than two entries would be left.
    Selection simplified;
    simplified.gb2312Only = true;
    simplified.kind = Selection::Kind::Characters;
    simplified.top = 2;
    QTest::newRow("GB 2312 only, the top counted among those")
        << mixed << simplified << lines({"为 ylyi", "时 jfy"}) << QStringList();
    // 中國 is the heaviest word, and its first character is in the standard, but 國 is not, so the
    // whole word goes.
    Selection simplifiedWords;
    simplifiedWords.gb2312Only = true;
    simplifiedWords.kind = Selection::Kind::Words;
    QTest::newRow("GB 2312 only, every character of a word")
        << mixed << simplifiedWords << lines({"中国 khlg"}) << QStringList();

    // By default xno would come before no, being longer.
    Selection tableOrder;
    tableOrder.longestCodeFirst = false;
    QTest::newRow("codes in the table's order")
        << QByteArray("久\tno\t1\n久\txno\t1\n") << tableOrder << lines({"久 no xno"}) << QStringList();
}

void tst_CharsetTool::chooses()
{
    QFETCH(QByteArray, rimeBody);
    QFETCH(Selection, selection);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, missing);

    const ReadTable read = readBytes(kRimeHeader + rimeBody, TableFormat::Rime);
    // A slip in a row's table would drop its line, and the choice would then look wrong for an
    // unrelated reason.
    QVERIFY(read.problems.isEmpty());
    const Choice choice = choose(read.table, selection);
    QCOMPARE(described(choice.entries), chosen);
    QCOMPARE(choice.missing, missing);
}

// A list of words counts most characters only inside words, so a
// character's frequency is what all the words holding it add up to.
void tst_CharsetTool::ranksByFrequencyList()
{
    // The plain format carries no weights, so the ranking below can come only from the frequency
    // list.
    const ReadTable read = readBytes("國\twirm\n的\thapi\n人\to\n", TableFormat::Plain);
    QVERIFY(read.problems.isEmpty());
    QByteArray essay("的\t50\n國\t10\n中國\t30\n國家\t30\n人\t60\n");
    QBuffer buffer(&essay);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVector<LineProblem> problems;
    const FrequencyList frequencies = FrequencyList::read(buffer, &problems);
    QVERIFY(problems.isEmpty());
    // 10 from its own line, 30 from 中國 and 30 from 國家. The word 中國 stands in no longer entry and
    // keeps its own 30.
    QCOMPARE(frequencies.of(QStringLiteral("國")), 70.0);
    QCOMPARE(frequencies.of(QStringLiteral("中國")), 30.0);

    // The ranking is 70, 60, 50. By its own line alone, 國 would have 10 and come last.
    Selection top;
    top.top = 3;
    QCOMPARE(described(choose(read.table, top, &frequencies).entries), lines({"國 wirm", "人 o", "的 hapi"}));
}

void tst_CharsetTool::knowsGb2312_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inGb2312");

    QTest::newRow("common simplified") << QStringLiteral("的") << true;
    QTest::newRow("simplified 时") << QStringLiteral("时") << true;
    QTest::newRow("simplified 齐") << QStringLiteral("齐") << true;
    QTest::newRow("rare but in the standard 亍") << QStringLiteral("亍") << true;
    // The standard holds punctuation as well as characters, so full-width marks count as inside.
    QTest::newRow("full-width comma") << QStringLiteral("，") << true;
    QTest::newRow("simplified word") << QStringLiteral("中国") << true;
    QTest::newRow("traditional 時") << QStringLiteral("時") << false;
    QTest::newRow("traditional 見") << QStringLiteral("見") << false;
    QTest::newRow("traditional 為") << QStringLiteral("為") << false;
    QTest::newRow("Japanese 円") << QStringLiteral("円") << false;
    QTest::newRow("Japanese 県") << QStringLiteral("県") << false;
    QTest::newRow("rare outside the standard 齰") << QStringLiteral("齰") << false;
    // This character is a surrogate pair in a QString and has to be judged as one character, not
    // as two halves.
    QTest::newRow("extension B 𠀀") << QStringLiteral("𠀀") << false;
    QTest::newRow("ASCII, one byte") << QStringLiteral("a") << false;
    QTest::newRow("a word with a traditional character") << QStringLiteral("中國") << false;
    // Empty text is not in the standard, although a plain "every character is in it" would hold
    // for it.
    QTest::newRow("nothing") << QString() << false;
}

void tst_CharsetTool::knowsGb2312()
{
    QFETCH(QString, text);
    QFETCH(bool, inGb2312);
    QCOMPARE(isGb2312Text(text), inGb2312);
}

// The paths are relative to the folder that ToolRun reads from.
void tst_CharsetTool::writesTheSet_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("entryLines");

    const QString table = QStringLiteral("wubi86.dict.yaml");
    // 了 has 60 from its bnh line and 工 has 50, so 了 is written first although the table starts
    // with 工.
    QTest::newRow("--output and --set name the file")
        << QStringList{QStringLiteral("--output"), QStringLiteral("lib"), QStringLiteral("--set"), QStringLiteral("常用字"),
               QStringLiteral("--chars"), QStringLiteral("--top"), QStringLiteral("2"), table}
        << QStringLiteral("lib/常用字.txt") << lines({"了\tbnh b", "工\taaaa a"});
    // Here the word length is an argument of its own, and the table name after it must still be
    // taken as the table.
    QTest::newRow("--library writes into the user's own library")
        << QStringList{QStringLiteral("--library"), QStringLiteral("我的五笔"), QStringLiteral("--set"),
               QStringLiteral("词"), QStringLiteral("--words"), QStringLiteral("2"), table}
        << QStringLiteral("data/kerudo/字根库/我的五笔/词.txt") << lines({"中国\tkhlg"});
    // With neither --output nor --set, the folder is 字根 and the set is named after the table,
    // without ".dict.yaml".
    QTest::newRow("--words=N, default folder and set name")
        << QStringList{QStringLiteral("--words=4"), table} << QStringLiteral("字根/wubi86.txt")
        << lines({"中华人民\tkwwn"});
}

void tst_CharsetTool::writesTheSet()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, written);
    QFETCH(QStringList, entryLines);

    ToolRun tool;
    tool.addFile(QStringLiteral("wubi86.dict.yaml"),
        kRimeHeader + "工\ta\t10\n了\tb\t30\n工\taaaa\t50\n了\tbnh\t60\n中国\tkhlg\t60\n中华人民\tkwwn\t70\n");
    QVERIFY(tool.run(arguments));
    QVERIFY2(tool.exitCode == 0, qUtf8Printable(tool.err));
    // Skipping empty parts drops the one after the final line break, and with it any blank lines,
    // which this test therefore does not check.
    const QStringList fileLines = QString::fromUtf8(tool.read(written)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList comments;
    QStringList entries;
    for (const QString &line : fileLines)
        (line.startsWith(QLatin1Char('#')) ? comments : entries) << line;
    QCOMPARE(entries, entryLines);
    // The set's first lines name where it came from and under which terms.
    QVERIFY(!comments.isEmpty() && fileLines.first().startsWith(QLatin1Char('#')));
    // The table names no licence, so this also shows that the licence line is written when there
    // is none to give.
    QVERIFY(comments.join(QLatin1Char('\n')).contains(QStringLiteral("Source: wubi86.dict.yaml")));
    QVERIFY(comments.join(QLatin1Char('\n')).contains(QStringLiteral("Licence: ")));
}

// A split line is the entry, a tab, one "radical:key" for each key of the code, and a second tab
// with nothing after it. For arf, a gives 日, r gives 口 and f gives 火.
void tst_CharsetTool::writesSplitsFromKeyRadicals_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("splitLines");

    QTest::newRow("each key its radical") << QByteArray("照\tarf\n") << lines({"照\t日:a 口:r 火:f\t"});
    // The longer xhjwg would win under the default code order; the split must follow hjwg, which
    // the table has first.
    QTest::newRow("the first code of the table") << QByteArray("重\thjwg\n重\txhjwg\n")
                                                 << lines({"重\t竹:h 十:j 田:w 土:g\t"});
    // Each key gives its own part, so the two v keys give 女 twice.
    QTest::newRow("難 stands for x") << QByteArray("腦\txbvvw\n") << lines({"腦\t難:x 月:b 女:v 女:v 田:w\t"});
    // z has no line in the radicals file. The whole entry is dropped, not just that key, and the
    // tool still exits with 0.
    QTest::newRow("a key naming no radical is left out") << QByteArray("照\tarf\n㐀\tzxab\n")
                                                          << lines({"照\t日:a 口:r 火:f\t"});
    QTest::newRow("in the table's order") << QByteArray("日\ta\n月\tb\n")
                                          << lines({"日\t日:a\t", "月\t月:b\t"});
}

// 仓颉's splits: a code spelled out with the key radicals, never an
// auxiliary shape, which stands for its key only inside characters.
void tst_CharsetTool::writesSplitsFromKeyRadicals()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, splitLines);

    ToolRun tool;
    tool.addFile(QStringLiteral("cangjie5.txt"), table);
    // For a the auxiliary shape 曰 comes before 日, and for f 灬 comes after 火, so taking simply the
    // first or the last line of a key would fail. No row uses d; its line shows that the longer
    // form does not stop the tool.
    tool.addFile(QStringLiteral("radicals.txt"),
                 "# comment\na 曰 @辅助字形\na 日\nb 月\nf 火\nf 灬 @辅助字形\ng 土\nh 竹\nj 十\nr 口\n"
                 "v 女\nw 田\nx 難\nd 羊 = ⺶ keep 0 24 100 100\n");
    // The format is named outright, and "--code-order table" keeps the codes as they stand, which
    // the split of 重 depends on.
    QVERIFY(tool.run({QStringLiteral("--format"), QStringLiteral("plain"), QStringLiteral("--output"),
                      QStringLiteral("lib"), QStringLiteral("--chars"), QStringLiteral("--code-order"),
                      QStringLiteral("table"), QStringLiteral("--splits"), QStringLiteral("radicals.txt"),
                      QStringLiteral("cangjie5.txt")}));
    QVERIFY2(tool.exitCode == 0, qUtf8Printable(tool.err));
    const QStringList fileLines =
        QString::fromUtf8(tool.read(QStringLiteral("lib/拆分.splits"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!fileLines.isEmpty());
    QCOMPARE(fileLines.first(), SplitTable::formatLine);
    QStringList splits;
    // The format line is not among the expected splits, so it has to start with "#" like the other
    // comments.
    for (const QString &line : fileLines) {
        if (!line.startsWith(QLatin1Char('#')))
            splits << line;
    }
    QCOMPARE(splits, splitLines);
    // No set was written beside it, and the program reads every line.
    QCOMPARE(QDir(tool.path(QStringLiteral("lib"))).entryList(QDir::Files), QStringList{QStringLiteral("拆分.splits")});
    const SplitTable read = SplitTable::read(tool.path(QStringLiteral("lib/拆分.splits")));
    QVERIFY(read.isReadable());
    QCOMPARE(read.badLines(), 0);
    // The cast gives both sides the same type, which QCOMPARE demands.
    QCOMPARE(read.size(), int(splitLines.size()));
}

// A bad line stops the tool before it writes: a set already there stays as it was.
void tst_CharsetTool::badTableWritesNothing()
{
    ToolRun tool;
    tool.addFile(QStringLiteral("table.txt"), "工\taaaa\n了 bnh\n经\txcag\n国\t\n");
    // The folder is made first so that the earlier set can be put into it.
    QVERIFY(QDir().mkpath(tool.path(QStringLiteral("lib"))));
    tool.addFile(QStringLiteral("lib/set.txt"), "earlier\n");
    QVERIFY(tool.run({QStringLiteral("--output"), QStringLiteral("lib"), QStringLiteral("--set"), QStringLiteral("set"),
        QStringLiteral("table.txt")}));
    QCOMPARE(tool.exitCode, 1);
    QVERIFY2(tool.err.contains(QStringLiteral("table.txt:2: no tab")), qUtf8Printable(tool.err));
    QVERIFY2(tool.err.contains(QStringLiteral("table.txt:4: empty code")), qUtf8Printable(tool.err));
    QCOMPARE(tool.read(QStringLiteral("lib/set.txt")), QByteArray("earlier\n"));
    // Nothing else may be left beside the old set, such as a half-written file.
    QCOMPARE(QDir(tool.path(QStringLiteral("lib"))).entryList(QDir::Files), QStringList{QStringLiteral("set.txt")});
}

// The exit codes tell the kinds of failure apart: 2 for a command line that is refused, 3 for a
// table that cannot be read, and 1 when the table was read but gave nothing to write.
void tst_CharsetTool::refusesBadCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");

    const QString table = QStringLiteral("table.txt");
    QTest::newRow("no table") << QStringList() << 2 << QStringLiteral("name one table");
    QTest::newRow("chars and words") << QStringList{QStringLiteral("--chars"), QStringLiteral("--words"), table} << 2
                                     << QStringLiteral("either --chars or --words");
    QTest::newRow("top is no number") << QStringList{QStringLiteral("--top"), QStringLiteral("many"), table} << 2
                                      << QStringLiteral("--top");
    QTest::newRow("unknown format") << QStringList{QStringLiteral("--format"), QStringLiteral("fcitx"), table} << 2
                                    << QStringLiteral("--format");
    QTest::newRow("a set name Kerudo uses itself")
        << QStringList{QStringLiteral("--set"), QStringLiteral("错字收集"), table} << 2 << QStringLiteral("错字收集");
    // This row and the next use names that start with a dot; ".." would lead out of the library
    // folder.
    QTest::newRow("a library name leading out")
        << QStringList{QStringLiteral("--library"), QStringLiteral(".."), table} << 2 << QStringLiteral("--library");
    QTest::newRow("a hidden library name")
        << QStringList{QStringLiteral("--library"), QStringLiteral(".mine"), table} << 2 << QStringLiteral("--library");
    QTest::newRow("a table that is not there") << QStringList{QStringLiteral("missing.txt")} << 3
                                               << QStringLiteral("cannot read the table missing.txt");
    // --words stands directly before the table here, so table.txt must not be taken as its length.
    // The table holds only the character 工, which leaves no words to write.
    QTest::newRow("a choice that holds nothing") << QStringList{QStringLiteral("--words"), table} << 1
                                                 << QStringLiteral("no entries");
}

void tst_CharsetTool::refusesBadCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);

    ToolRun tool;
    tool.addFile(QStringLiteral("table.txt"), "工\taaaa\n");
    // run() has to return true even though the tool fails; the tool's own verdict is in exitCode.
    QVERIFY(tool.run(arguments));
    QCOMPARE(tool.exitCode, exitCode);
    QVERIFY2(tool.err.contains(error), qUtf8Printable(tool.err));
    // No row passes --output, so a set written by mistake without --library would land in this
    // default folder.
    QVERIFY(!QFileInfo::exists(tool.path(QStringLiteral("字根"))));
}

// Runs the tests on a QCoreApplication, so they need no display. The moc output is included after
// it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_CharsetTool)
#include "tst_charsettool.moc"
