#include "radicalmaker/radicaltable.h"

#include <QtTest>

using RadicalMaker::RadicalTable;

class tst_RadicalMakerTable : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void tst_RadicalMakerTable::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    // "line key radical" for each entry kept.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("problemLines");
    // A word each problem's message must hold, in the same order.
    QTest::addColumn<QStringList>("problemWords");

    const auto entries = [](std::initializer_list<const char *> lines) {
        QStringList list;
        for (const char *line : lines)
            list << QString::fromUtf8(line);
        return list;
    };
    const auto words = entries;

    QTest::newRow("one pair a line") << QByteArray("a 日\nb 月\n") << entries({"1 a 日", "2 b 月"}) << QList<int>{}
                                     << QStringList{};
    QTest::newRow("comments and blank lines are skipped")
        << QByteArray("# Cangjie\n\n   # indented\na 日\n \t \n# b 月\n") << entries({"4 a 日"}) << QList<int>{}
        << QStringList{};
    QTest::newRow("tabs, runs of spaces and the ideographic space separate")
        << QByteArray("a\t日\nb\xE3\x80\x80月\n   c    金   \n") << entries({"1 a 日", "2 b 月", "3 c 金"})
        << QList<int>{} << QStringList{};
    QTest::newRow("Windows line ends") << QByteArray("a 日\r\nb 月\r\n") << entries({"1 a 日", "2 b 月"})
                                       << QList<int>{} << QStringList{};
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF") + QByteArray("a 日\n") << entries({"1 a 日"})
                                     << QList<int>{} << QStringList{};
    QTest::newRow("no final line break") << QByteArray("a 日\nb 月") << entries({"1 a 日", "2 b 月"}) << QList<int>{}
                                         << QStringList{};
    QTest::newRow("one key teaches several radicals")
        << QByteArray("x 難\nx 隹\n") << entries({"1 x 難", "2 x 隹"}) << QList<int>{} << QStringList{};
    QTest::newRow("keys are case-sensitive")
        << QByteArray("a 日\nA 日\n") << entries({"1 a 日", "2 A 日"}) << QList<int>{} << QStringList{};
    QTest::newRow("a radical of several characters")
        << QByteArray(", 言字旁\n") << entries({"1 , 言字旁"}) << QList<int>{} << QStringList{};
    QTest::newRow("a radical outside the Basic Multilingual Plane")
        << QByteArray("a \xF0\xA0\x80\x80\n") << QStringList{QStringLiteral("1 a ") + QString::fromUcs4(U"\U00020000")}
        << QList<int>{} << QStringList{};

    QTest::newRow("missing radical") << QByteArray("a 日\nb\n") << entries({"1 a 日"}) << QList<int>{2}
                                     << words({"missing radical"});
    QTest::newRow("key of two characters")
        << QByteArray("ab 日\n") << QStringList{} << QList<int>{1} << words({"single character"});
    QTest::newRow("key outside the Basic Multilingual Plane")
        << QByteArray("\xF0\xA0\x80\x80 日\n") << QStringList{} << QList<int>{1} << words({"Basic Multilingual Plane"});
    QTest::newRow("a comment after the radical")
        << QByteArray("a 日 # sun\n") << QStringList{} << QList<int>{1} << words({"too many fields"});
    QTest::newRow("a dot key would hide the picture")
        << QByteArray(". 日\n") << QStringList{} << QList<int>{1} << words({"hidden"});
    QTest::newRow("separator as key") << QByteArray("| 日\n") << QStringList{} << QList<int>{1} << words({"\"|\""});
    QTest::newRow("backslash as key") << QByteArray("\\ 日\n") << QStringList{} << QList<int>{1} << words({"\"\\\""});
    QTest::newRow("slash in the radical")
        << QByteArray("a 日/月\n") << QStringList{} << QList<int>{1} << words({"\"/\""});
    QTest::newRow("separator in the radical")
        << QByteArray("a 日|月\n") << QStringList{} << QList<int>{1} << words({"\"|\""});
    QTest::newRow("character Windows refuses")
        << QByteArray("a 日?\n") << QStringList{} << QList<int>{1} << words({"\"?\""});
    QTest::newRow("control character") << QByteArray("a 日\x01\n") << QStringList{} << QList<int>{1}
                                       << words({"U+0001"});
    QTest::newRow("the same pair twice") << QByteArray("a 日\nb 月\na 日\n") << entries({"1 a 日", "2 b 月"})
                                         << QList<int>{3} << words({"repeats line 1"});
    QTest::newRow("not UTF-8") << QByteArray("a 日\nb \xC8\xD5\n") << entries({"1 a 日"}) << QList<int>{2}
                               << words({"UTF-8"});
    QTest::newRow("every problem is reported")
        << QByteArray("ab 日\na 日\n\nc\n# x\nd 木 火\n") << entries({"2 a 日"}) << QList<int>{1, 4, 6}
        << words({"single character", "missing radical", "too many fields"});

    QTest::newRow("tags and shapes follow the radical")
        << QByteArray("a 曰 @辅助\nd 羊 = ⺶ keep 0 24 100 100\nn 框 @折 = strokes 15,12 85,12 / 15,88 85,88\n")
        << entries({"1 a 曰", "2 d 羊", "3 n 框"}) << QList<int>{} << QStringList{};
    QTest::newRow("bad shape descriptions name their lines")
        << QByteArray("a 日 =\n"
                      "b 一 = strokes 10,10\n"
                      "c 二 = strokes 10,10 / 20,20 30,30\n"
                      "d 三 = strokes 10,10 101,10\n"
                      "e 四 = 日月 keep 0 0 50 50\n"
                      "f 五 = 日 keep 0 0 50\n"
                      "g 六 = 日 keep 50 50 10 10\n"
                      "h 七 = 日 grow 0 0 50 50\n"
                      "i 八 @tag 九\n")
        << QStringList{} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
        << words({"nothing after", "two points", "two points", "\"101,10\"", "single character", "four numbers",
               "empty", "\"grow\"", "too many fields"});
}

void tst_RadicalMakerTable::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, problemLines);
    QFETCH(QStringList, problemWords);

    const RadicalTable table = RadicalTable::parse(text);

    QStringList entries;
    for (const auto &entry : table.entries)
        entries << QStringLiteral("%1 %2 %3").arg(entry.line).arg(entry.key, entry.radical);
    // Only lines with "=" carry a shape.
    for (const auto &entry : table.entries)
        QCOMPARE(bool(entry.shape), text.split('\n').at(entry.line - 1).contains(" = "));
    QTEST(entries, "entries");

    QList<int> lines;
    for (const auto &problem : table.problems)
        lines << problem.line;
    QCOMPARE(lines, problemLines);
    for (int i = 0; i < problemWords.size(); ++i)
        QVERIFY2(
            table.problems.at(i).message.contains(problemWords.at(i)), qUtf8Printable(table.problems.at(i).message));
}

QTEST_GUILESS_MAIN(tst_RadicalMakerTable)
#include "tst_radicalmakertable.moc"
