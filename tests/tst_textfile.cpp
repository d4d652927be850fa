/*
 * Checks how bytes become a TextFile and how a RadicalLibrary tells texts from character sets. The
 * reading tests feed data rows through an in-memory buffer, then compare the text that comes out
 * with the line numbers of the problems told. The library tests build a temporary folder first and
 * only then construct the library on it, so the files must be there before it looks. They cover
 * the order of the listed names, the shown names, and names that must not resolve to a path.
 */
#include "library/radicallibrary.h"
#include "library/shownnames.h"
#include "library/textfile.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

TextFile readBytes(const QByteArray &bytes)
{
    // QBuffer takes a pointer to a QByteArray it may change, so the const argument is copied
    // first.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return TextFile::read(buffer);
}

// Gives only the problems that were kept; problemCount() may be higher. Line numbers start at 1,
// and 0 stands for the file as a whole, as with an empty one.
QList<int> problemLines(const TextFile &file)
{
    QList<int> lines;
    for (const CharacterSet::Problem &problem : file.problems())
        lines << problem.line;
    return lines;
}

} // namespace

// Reading a text file, good and bad, and finding texts in a library beside its sets.
class tst_TextFile : public QObject
{
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void hugeFilesAreReadInPart_data();
    void hugeFilesAreReadInPart();
    void textsAreListedAfterTheSets();
    void aTextsNameNeverLeavesTheLibrary_data();
    void aTextsNameNeverLeavesTheLibrary();
};

void tst_TextFile::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("problems");

    QTest::newRow("lines") << QByteArray("床前明月光，\n疑是地上霜。\n") << "床前明月光，\n疑是地上霜。\n" << QList<int>{};
    QTest::newRow("no final line end") << QByteArray("床前\n明月") << "床前\n明月" << QList<int>{};
    QTest::newRow("BOM and CRLF") << QByteArray("\xEF\xBB\xBF床前\r\n明月\r\n") << "床前\n明月\n" << QList<int>{};
    QTest::newRow("a tab reads as a blank") << QByteArray("床\t前") << "床 前" << QList<int>{};
    QTest::newRow("empty") << QByteArray() << "" << QList<int>{0};
    QTest::newRow("only blanks and line ends") << QByteArray(" \n\n \r\n") << " \n\n \n" << QList<int>{0};
    // The bad line loses its characters but keeps its line end, so the lines after it keep their
    // numbers.
    QTest::newRow("a line that is not UTF-8 is left out")
        << QByteArray("床前\n\xB4\xB2\xC7\xB0\n明月\n") << "床前\n\n明月\n" << QList<int>{2};
    QTest::newRow("a cut UTF-8 sequence at the end") << QByteArray("床前\n明\xE6\x9C") << "床前\n" << QList<int>{2};
    QTest::newRow("control characters are dropped, each line told")
        << QByteArrayLiteral("床\x01前\n明\0月\x1b\n光\x7f") << "床前\n明月\n光" << QList<int>{1, 2, 3};
    QTest::newRow("only control characters") << QByteArray("\x01\x02") << "" << QList<int>{1};
}

void tst_TextFile::reading()
{
    QFETCH(QByteArray, bytes);
    const TextFile file = readBytes(bytes);
    QTEST(file.text(), "text");
    QTEST(problemLines(file), "problems");
    // Holds because these rows have few problems; past CharacterSet::maxProblemsKept the two
    // numbers part.
    QCOMPARE(file.problemCount(), problemLines(file).size());
}

void tst_TextFile::hugeFilesAreReadInPart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("problemCount");
    QTest::addColumn<int>("problemsKept");

    const QByteArray han("\xE6\x98\x8E"); // 明
    QTest::newRow("a megabyte on one line") << han.repeated(350000) << 350000 << 0 << 0;
    // Each line is 3 bytes of UTF-8 and a line end, but 2 characters once read: 4,000,000 bytes
    // give 2,000,000 characters.
    QTest::newRow("a million lines") << QByteArray(han + "\n").repeated(1000000) << 2000000 << 0 << 0;
    // More than the file limit: whole lines up to it, the rest told.
    const int lines = int(TextFile::maxBytes / 4) + 10;
    // Ten lines more than fit at 4 bytes each. The lines cut off make one problem together, not
    // one each.
    QTest::newRow("beyond the limit") << QByteArray(han + "\n").repeated(lines) << int(TextFile::maxBytes / 4) * 2 << 1 << 1;
    // Each bad line leaves its line end behind, hence a million characters.
    QTest::newRow("a million bad lines are counted, the first kept")
        << QByteArray("\xFF\n").repeated(1000000) << 1000000 << 1000000 << CharacterSet::maxProblemsKept;
}

void tst_TextFile::hugeFilesAreReadInPart()
{
    QFETCH(QByteArray, bytes);
    const TextFile file = readBytes(bytes);
    // QTEST compares values of one type, so the size is cast to the int of the column.
    QTEST(int(file.text().size()), "characters");
    QTEST(file.problemCount(), "problemCount");
    QTEST(int(file.problems().size()), "problemsKept");
}

void tst_TextFile::textsAreListedAfterTheSets()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkpath(QStringLiteral("全部字根"));
    // A folder whose name ends like a text is a set of pictures.
    QDir(root).mkpath(QStringLiteral("图.text"));
    // All get the same content, so only the name can decide what each one is. The last ending
    // counts: 春晓.text.txt is the set 春晓.text, and .text alone has no name and is not listed.
    for (const char *name : {"常用字.txt", "静夜思.text", "Aa.text", "登鹳雀楼.text", ".text", "春晓.text.txt", "x.texts"}) {
        QFile file(root + QLatin1Char('/') + QString::fromUtf8(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("床\tysi\n");
    }
    const RadicalLibrary library(root);
    const QStringList names = library.setNames();
    // 今日复习 comes first, then the sets from the folder, then five more names that have no file
    // here, and the texts last.
    QCOMPARE(names, (QStringList{"今日复习", "x.texts", "全部字根", "图.text", "常用字", "春晓.text", "薄弱字根", "薄弱字词",
                                 "错字收集", "可省键词", "上次进度", "Aa.text", "登鹳雀楼.text", "静夜思.text"}));
    QVERIFY(library.isText(QStringLiteral("静夜思.text")));
    QVERIFY(!library.isText(QStringLiteral("图.text")));
    QVERIFY(!library.isText(QStringLiteral("常用字")));
    QVERIFY(!library.isCharacterSet(QStringLiteral("静夜思.text")));
    QVERIFY(library.isCharacterSet(QStringLiteral("春晓.text")));
    QCOMPARE(library.textPath(QStringLiteral("静夜思.text")), root + QStringLiteral("/静夜思.text"));
    QCOMPARE(ShownNames::set(QStringLiteral("静夜思.text")), QStringLiteral("文章：静夜思"));
    QCOMPARE(ShownNames::set(QStringLiteral("常用字")), QStringLiteral("常用字"));
}

void tst_TextFile::aTextsNameNeverLeavesTheLibrary_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the parent") << "../静夜思.text";
    QTest::newRow("a sub-folder") << "诗/静夜思.text";
    QTest::newRow("a backslash") << "诗\\静夜思.text";
    // Joined from pieces because a plain char literal turned into a QString would end at the NUL.
    // The name ends in .text both before the NUL and at its end.
    QTest::newRow("a NUL") << QStringLiteral("静夜思.text") + QChar::Null + QStringLiteral(".text");
    QTest::newRow("no name") << ".text";
    QTest::newRow("a missing file") << "春晓.text";
}

void tst_TextFile::aTextsNameNeverLeavesTheLibrary()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("lib/诗"));
    // Files really lie where the parent, sub-folder and bare .text names would lead, so those rows
    // show the name itself refused, not a file merely absent.
    for (const char *path : {"静夜思.text", "lib/诗/静夜思.text", "lib/.text"}) {
        QFile file(dir.filePath(QString::fromUtf8(path)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const RadicalLibrary library(dir.filePath(QStringLiteral("lib")));
    QVERIFY(!library.isText(name));
    // A refused name gives an empty path, not one that points outside the library.
    QCOMPARE(library.textPath(name), QString());
}

QTEST_GUILESS_MAIN(tst_TextFile)
#include "tst_textfile.moc"
