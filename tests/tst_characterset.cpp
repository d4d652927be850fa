/*
 * Feeds byte strings to CharacterSet::read and checks the entries that come out, the lines
 * reported as problems and the limits on very large input. Entries and problems are flattened into
 * plain lists, so that a whole set is compared at once. The rows with mixed input also show that a
 * bad line does not stop the reading: good lines after it are still taken.
 */
#include "library/characterset.h"

#include <QBuffer>
#include <QtTest>

namespace {

CharacterSet readBytes(const QByteArray &bytes)
{
    // QBuffer works on a non-const array that it does not own, so this copy is declared before the
    // buffer and outlives it.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return CharacterSet::read(buffer);
}

// "text=code code" for each entry, to compare in one go.
QStringList describe(const CharacterSet &set)
{
    QStringList entries;
    for (const CharacterSet::Entry &entry : set.entries())
        entries << entry.text + QLatin1Char('=') + entry.codes.join(QLatin1Char(' '));
    return entries;
}

QList<int> problemLines(const CharacterSet &set)
{
    QList<int> lines;
    for (const CharacterSet::Problem &problem : set.problems())
        lines << problem.line;
    return lines;
}

} // namespace

class tst_CharacterSet : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void aLineOfAMegabyteIsOneProblem();
    void aMillionBadLinesAreCountedNotKept();
    void aMissingFileIsAProblemOfTheFile();
    void findsByText();
};

void tst_CharacterSet::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("problems");

    QTest::newRow("plain lines") << QByteArray("的\trqyy\n一\tg\n") << QStringList{"的=rqyy", "一=g"} << QList<int>{};
    QTest::newRow("several codes, the first for the hint")
        << QByteArray("的\trqyy r  rqy\n") << QStringList{"的=rqyy r rqy"} << QList<int>{};
    QTest::newRow("a code twice is kept once") << QByteArray("的\tr r\n") << QStringList{"的=r"} << QList<int>{};
    // The byte order mark stands before the "#", so the first line only counts as a comment once
    // the mark is dropped. The line of two blanks is no problem either.
    QTest::newRow("BOM, CRLF, comments and blank lines")
        << QByteArray("\xEF\xBB\xBF# 常用字\r\n\r\n的\trqyy\r\n  \r\n中国\tkhlg\r\n")
        << QStringList{"的=rqyy", "中国=khlg"} << QList<int>{};
    QTest::newRow("no tab") << QByteArray("的 rqyy\n一\tg\n") << QStringList{"一=g"} << QList<int>{1};
    QTest::newRow("empty code") << QByteArray("的\t\n的\t  \n") << QStringList{} << QList<int>{1, 2};
    QTest::newRow("a code no key types")
        << QByteArray("的\trqyy\n在\td键\n有\tE\xC3\xA9\n") << QStringList{"的=rqyy"} << QList<int>{2, 3};
    QTest::newRow("invalid UTF-8") << QByteArray("\xFF\xFE\trqyy\n一\tg\n") << QStringList{"一=g"} << QList<int>{1};
    // The length is passed explicitly because a QByteArray made from the pointer alone would end
    // at the NUL. sizeof also counts the terminator, hence the - 1.
    static const char withNul[] = "的\0x\trqyy\n一\tg\n";
    QTest::newRow("NUL") << QByteArray(withNul, sizeof withNul - 1) << QStringList{"一=g"} << QList<int>{1};
    QTest::newRow("an entry twice keeps the first")
        << QByteArray("的\trqyy\n的\tzzzz\n") << QStringList{"的=rqyy"} << QList<int>{2};
    QTest::newRow("no entry before the tab") << QByteArray("\trqyy\n") << QStringList{} << QList<int>{1};
    QTest::newRow("a separator of stored lists in the entry")
        << QByteArray("a|b\tab\na/b\tab\n") << QStringList{} << QList<int>{1, 2};
    QTest::newRow("last line without its end") << QByteArray("一\tg\n的\trqyy") << QStringList{"一=g", "的=rqyy"}
                                                << QList<int>{};
}

void tst_CharacterSet::reading()
{
    QFETCH(QByteArray, bytes);
    const CharacterSet set = readBytes(bytes);
    QTEST(describe(set), "entries");
    QTEST(problemLines(set), "problems");
    // These inputs have few problems, so none is dropped and the count equals the size of the
    // list.
    QCOMPARE(set.problemCount(), int(set.problems().size()));
}

void tst_CharacterSet::aLineOfAMegabyteIsOneProblem()
{
    // The letter "a" is valid in a code, so only the length can make this line a problem.
    const QByteArray huge = QByteArray("的\t") + QByteArray(1024 * 1024, 'a') + '\n';
    const CharacterSet set = readBytes(QByteArray("一\tg\n") + huge + "在\td\n");
    QCOMPARE(describe(set), (QStringList{"一=g", "在=d"}));
    QCOMPARE(problemLines(set), QList<int>{2});
}

void tst_CharacterSet::aMillionBadLinesAreCountedNotKept()
{
    QByteArray bytes;
    // A million lines of 7 bytes and the last entry fit, so the array never has to grow while it
    // is filled.
    bytes.reserve(8 * 1000 * 1000);
    for (int i = 0; i < 1000 * 1000; ++i)
        bytes += "no tab\n";
    bytes += "一\tg\n";
    const CharacterSet set = readBytes(bytes);
    QCOMPARE(describe(set), QStringList{"一=g"});
    QCOMPARE(set.problemCount(), 1000 * 1000);
    QCOMPARE(int(set.problems().size()), CharacterSet::maxProblemsKept);
    QCOMPARE(set.problems().first().line, 1);
    QCOMPARE(set.entries().first().line, 1000 * 1000 + 1);
}

void tst_CharacterSet::aMissingFileIsAProblemOfTheFile()
{
    QTemporaryDir dir;
    const CharacterSet set = CharacterSet::read(dir.filePath(QStringLiteral("gone.txt")));
    QVERIFY(set.entries().isEmpty());
    QCOMPARE(problemLines(set), QList<int>{0});
}

void tst_CharacterSet::findsByText()
{
    const CharacterSet set = readBytes("的\trqyy\n中国\tkhlg\n");
    QVERIFY(set.find(QStringLiteral("中国")));
    QCOMPARE(set.find(QStringLiteral("中国"))->line, 2);
    // Only a whole entry matches: "中" is not found although "中国" begins with it.
    QVERIFY(!set.find(QStringLiteral("中")));
}

QTEST_GUILESS_MAIN(tst_CharacterSet)
#include "tst_characterset.moc"
