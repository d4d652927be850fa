/*
 * Checks how a text table of character splits is parsed and then asked for codes. The tests feed
 * lines through readText as an in-memory file, except the one for a missing path, and compare what
 * the table gives back for a character, a word or a position of a code. An empty expected split
 * means that the character or word must stay unknown.
 */
#include "library/splittable.h"

#include <QBuffer>
#include <QtTest>

namespace {

SplitTable readText(const QString &text)
{
    // The buffer reads straight from data, so both must live until read returns. The Text flag
    // makes QIODevice turn \r\n into \n while reading.
    QByteArray data = text.toUtf8();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return SplitTable::read(buffer);
}

// "radical key, radical key | identification", to compare in one go.
QString describe(const Split &split)
{
    QStringList parts;
    for (const Split::Part &part : split.parts)
        parts << part.radical + QLatin1Char(' ') + part.key;
    // A split without an identification key holds a null QChar, which becomes a string of one
    // U+0000; removing it leaves nothing after the bar, as the 王 row expects.
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" | ") + QString(split.identificationKey).remove(QChar());
}

} // namespace

class tst_SplitTable : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("split"); // empty: the line is bad

        QTest::newRow("with identification key") << QStringLiteral("首\t丷:u 丆:t 目:h\tf") << QStringLiteral("首")
                                                 << QStringLiteral("丷 u, 丆 t, 目 h | f");
        // The third field may be empty but must be there: this line ends in its second tab, while
        // the row with two fields lacks that tab and is bad.
        QTest::newRow("key name, no identification") << QStringLiteral("王\t王:g 王:g 王:g 王:g\t")
                                                     << QStringLiteral("王") << QStringLiteral("王 g, 王 g, 王 g, 王 g | ");
        QTest::newRow("radical named by a drawing") << QStringLiteral("鱼\t无尾鱼:q 一:g\tf") << QStringLiteral("鱼")
                                                    << QStringLiteral("无尾鱼 q, 一 g | f");
        // 𠂇 takes two UTF-16 units in a QString, so a radical cannot be read as a single QChar.
        QTest::newRow("radical outside the BMP") << QStringLiteral("左\t𠂇:d 工:a\tf") << QStringLiteral("左")
                                                 << QStringLiteral("𠂇 d, 工 a | f");
        QTest::newRow("CRLF line end") << QStringLiteral("汉\t氵:i 又:c\ty\r") << QStringLiteral("汉")
                                       << QStringLiteral("氵 i, 又 c | y");
        QTest::newRow("two fields") << QStringLiteral("汉\t氵:i 又:c") << QStringLiteral("汉") << QString();
        QTest::newRow("key not a letter") << QStringLiteral("汉\t氵:1 又:c\ty") << QStringLiteral("汉") << QString();
        QTest::newRow("upper-case key") << QStringLiteral("汉\t氵:I 又:c\ty") << QStringLiteral("汉") << QString();
        QTest::newRow("no radical") << QStringLiteral("汉\t:i 又:c\ty") << QStringLiteral("汉") << QString();
        QTest::newRow("two keys to a radical") << QStringLiteral("汉\t氵:ii\ty") << QStringLiteral("汉") << QString();
        QTest::newRow("identification not a key") << QStringLiteral("汉\t氵:i 又:c\tyy") << QStringLiteral("汉")
                                                  << QString();
        // Five radicals with five keys; the longest code accepted in these rows has four, as for
        // 王.
        QTest::newRow("code too long") << QStringLiteral("汉\t氵:i 又:c 又:c 又:c 又:c\ty") << QStringLiteral("汉")
                                       << QString();
        QTest::newRow("no character") << QStringLiteral("\t氵:i 又:c\ty") << QString() << QString();
    }

    void lines()
    {
        QFETCH(QString, line);
        QFETCH(QString, character);
        QFETCH(QString, split);

        // The comment line after the format line must neither become a split nor count as bad:
        // good rows expect 0 bad lines, bad rows exactly 1.
        const SplitTable table = readText(SplitTable::formatLine + QStringLiteral("\n# a comment\n") + line + '\n');
        QVERIFY(table.isReadable());
        QCOMPARE(table.of(character).isKnown(), !split.isEmpty());
        QCOMPARE(table.badLines(), split.isEmpty() ? 1 : 0);
        if (!split.isEmpty())
            QCOMPARE(describe(table.of(character)), split);
    }

    void aDamagedLineLosesOnlyItself()
    {
        // 首 is good; the first 汉 line lacks fields and is bad; the next gives 汉 its split; the
        // last is well formed but comes too late and counts as bad.
        const SplitTable table = readText(SplitTable::formatLine
                                          + QStringLiteral("\n首\t丷:u 丆:t 目:h\tf\n汉\t氵\n汉\t氵:i 又:c\ty\n"
                                                           "汉\t氵:i 又:c 又:c\t\n"));
        QCOMPARE(table.size(), 2);
        // The second line of a character is an error, not a correction.
        QCOMPARE(table.badLines(), 2);
        // Keys i and c, then the identification key y. Had the last line won, the code would be
        // icc.
        QCOMPARE(table.of(QStringLiteral("汉")).code(), QStringLiteral("icy"));
    }

    void anotherFormatIsNotRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("no format line") << QStringLiteral("首\t丷:u 丆:t 目:h\tf\n");
        // The line below this header is well formed, so the header alone must make the whole text
        // unreadable.
        QTest::newRow("a later format") << QStringLiteral("# kerudo-splits 2\n首\t丷:u 丆:t 目:h\tf\n");
    }

    void anotherFormatIsNotRead()
    {
        QFETCH(QString, text);
        const SplitTable table = readText(text);
        QVERIFY(!table.isReadable());
        QVERIFY(table.isEmpty());
        QVERIFY(!table.of(QStringLiteral("首")).isKnown());
    }

    void missingFileIsUnreadable()
    {
        const SplitTable table = SplitTable::read(QStringLiteral("/nonexistent/拆分.splits"));
        QVERIFY(!table.isReadable());
        QVERIFY(!table.of(QStringLiteral("首")).isKnown());
    }

    void wordsTakeTheirCodeFromTheirCharacters_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("split"); // radical key character…; empty when unknown

        QTest::newRow("one character") << QStringLiteral("首") << QStringLiteral("丷u0 丆t0 目h0");
        QTest::newRow("two: first two of each") << QStringLiteral("汉首") << QStringLiteral("氵i0 又c0 丷u1 丆t1");
        QTest::newRow("three: one, one, two") << QStringLiteral("汉首王")
                                              << QStringLiteral("氵i0 丷u1 王g2 王g2");
        // The last character is found by its index in the word, here 3; in the row of five it is
        // 4, and the character at 3 is passed over.
        QTest::newRow("four: first of three and the last") << QStringLiteral("王汉首王")
                                                           << QStringLiteral("王g0 氵i1 丷u2 王g3");
        QTest::newRow("five") << QStringLiteral("王汉首王汉") << QStringLiteral("王g0 氵i1 丷u2 氵i4");
        QTest::newRow("a character without a split") << QStringLiteral("汉字") << QString();
        // Two characters need two radicals each, and 乙 has one, n; its next key would be the
        // identification key, so the word has no code.
        QTest::newRow("the rule would take an identification key") << QStringLiteral("汉乙") << QString();
        QTest::newRow("the middle of a long word needs no split") << QStringLiteral("王汉首字王")
                                                                 << QStringLiteral("王g0 氵i1 丷u2 王g4");
    }

    void wordsTakeTheirCodeFromTheirCharacters()
    {
        QFETCH(QString, word);
        QFETCH(QString, split);

        const SplitTable table = readText(SplitTable::formatLine
                                          + QStringLiteral("\n首\t丷:u 丆:t 目:h\tf\n汉\t氵:i 又:c\ty\n"
                                                           "王\t王:g 王:g 王:g 王:g\t\n乙\t乙:n\tn\n"));
        QStringList parts;
        for (const Split::Part &part : table.ofWord(word).parts)
            parts << part.radical + part.key + QString::number(part.character);
        QCOMPARE(parts.join(QLatin1Char(' ')), split);
    }

    void positionsOfTheCode()
    {
        const SplitTable table = readText(SplitTable::formatLine + QStringLiteral("\n首\t丷:u 丆:t 目:h\tf\n"));
        const Split split = table.of(QStringLiteral("首"));
        // Positions 0 to 2 are the radicals on u, t and h, and 3 is the identification key f; -1
        // and 4 lie outside and must give neither.
        QCOMPARE(split.code(), QStringLiteral("uthf"));
        QCOMPARE(split.partAt(1)->radical, QStringLiteral("丆"));
        QCOMPARE(split.partAt(2)->key, QLatin1Char('h'));
        QVERIFY(!split.partAt(3));
        QVERIFY(split.isIdentificationAt(3));
        QVERIFY(!split.isIdentificationAt(2));
        QVERIFY(!split.partAt(-1));
        QVERIFY(!split.partAt(4));
        QVERIFY(!split.isIdentificationAt(4));
    }
};

QTEST_GUILESS_MAIN(tst_SplitTable)
#include "tst_splittable.moc"
