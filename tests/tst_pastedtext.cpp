/*
 * Checks how raw clipboard text becomes a practice text through PastedText::of, and which names
 * PastedText::nameProblem accepts. Qt Test runs each _data slot before the slot it is named after,
 * then calls that slot once per row, with QFETCH and QTEST reading the columns by name. The size
 * limit has its own test without a table. Clipboard content is passed in as a string plus a flag,
 * so the system clipboard is never touched.
 */
#include "practice/pastedtext.h"

#include <QtTest>

// What the clipboard may hold, made a text to keep, or told; and the names
// a text of the learner's may take.
class tst_PastedText : public QObject
{
    Q_OBJECT

private slots:
    void clipboard_data();
    void clipboard();
    void aHugeClipboardIsCutAtALine();
    void names_data();
    void names();
};

void tst_PastedText::clipboard_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("problem");
    // The column holds int, so the enum is cast here and again in clipboard() before the two are
    // compared.
    const int none = int(PastedText::Problem::None);
    const int noText = int(PastedText::Problem::NoText);
    const int nothingToType = int(PastedText::Problem::NothingToType);
    // A missing final newline is added; the megabyte row below already ends in one and must not
    // gain a second.
    QTest::newRow("a poem") << QStringLiteral("床前明月光，\n疑是地上霜。") << true
                            << QStringLiteral("床前明月光，\n疑是地上霜。\n") << none;
    QTest::newRow("a picture, no text") << QString() << false << QString() << noText;
    QTest::newRow("empty") << QString() << true << QString() << noText;
    QTest::newRow("blanks alone") << QStringLiteral(" \n\t ") << true << QString() << noText;
    // Blanks alone count as no text, but visible characters without anything to type are a
    // different problem. Both leave the text empty.
    QTest::newRow("punctuation and digits alone") << QStringLiteral("，。！？ 123 ...") << true << QString()
                                                  << nothingToType;
    // CRLF must become one newline, not two; a lone CR also becomes a newline, and a tab becomes a
    // space.
    QTest::newRow("CRLF, CR and tabs") << QStringLiteral("床\r\n前\r明\t月") << true
                                       << QStringLiteral("床\n前\n明 月\n") << none;
    QTest::newRow("control characters go")
        << QStringLiteral("床") + QChar(0) + QChar(7) + QChar(0x1b) + QStringLiteral("前") << true
        << QStringLiteral("床前\n") << none;
    // Right-to-left and zero-width marks and the byte order mark are invisible.
    QTest::newRow("marks go") << QString(QChar(0xFEFF)) + QStringLiteral("床") + QChar(0x200F) + QChar(0x202E)
                                     + QStringLiteral("前") + QChar(0x200B)
                              << true << QStringLiteral("床前\n") << none;
    QTest::newRow("marks alone") << QString(QChar(0x200F)) + QChar(0x200E) << true << QString() << nothingToType;
    // U+20000 is itself stored as a surrogate pair beginning with 0xD840, so the filter has to
    // drop only the unpaired half and keep the whole pair.
    QTest::newRow("half a pair of surrogates goes")
        << QStringLiteral("床") + QChar(0xD840) + QStringLiteral("前") + QString::fromUcs4(U"\U00020000") << true
        << QStringLiteral("床前") + QString::fromUcs4(U"\U00020000") + QStringLiteral("\n") << none;
    // 16 bytes of UTF-8 a line, 960,000 in all: under the limit, so it must come back unchanged.
    QTest::newRow("a megabyte") << QStringLiteral("床前明月光\n").repeated(60000) << true
                                << QStringLiteral("床前明月光\n").repeated(60000) << none;
}

void tst_PastedText::clipboard()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, hasText);
    const PastedText pasted = PastedText::of(clipboard, hasText);
    QTEST(pasted.text(), "text");
    QTEST(int(pasted.problem()), "problem");
    // A text can be usable and still have a problem: one that is cut reports TooLong but keeps its
    // text.
    QCOMPARE(pasted.isUsable(), !pasted.text().isEmpty());
}

// More than a text file holds: as much as it holds, to a whole line, and told.
void tst_PastedText::aHugeClipboardIsCutAtALine()
{
    const QString line = QStringLiteral("床前明月光，疑是地上霜。\n"); // 37 bytes
    // 141,699 lines, just under 5 MiB.
    const PastedText pasted = PastedText::of(line.repeated(5 * 1024 * 1024 / 37), true);
    QCOMPARE(pasted.problem(), PastedText::Problem::TooLong);
    QVERIFY(pasted.text().toUtf8().size() <= 4 * 1024 * 1024);
    // 113,359 whole lines make 4,194,283 bytes, 21 short of 4 MiB. Cutting at a line loses less
    // than 37 bytes, so a slack of 100 is enough.
    QVERIFY(pasted.text().toUtf8().size() > 4 * 1024 * 1024 - 100);
    QVERIFY(pasted.text().endsWith(line));
}

void tst_PastedText::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("good");
    QTest::newRow("Chinese") << QStringLiteral("静夜思") << true;
    // The default comes from a date and time, yet must pass the same rules, which refuse a colon.
    QTest::newRow("the default") << PastedText::defaultName(QDateTime(QDate(2027, 1, 4), QTime(21, 40, 5))) << true;
    QTest::newRow("blanks inside") << QStringLiteral("我的 文章") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks") << QStringLiteral("  ") << false;
    QTest::newRow("a leading dot: hidden") << QStringLiteral(".静夜思") << false;
    QTest::newRow("up a folder") << QStringLiteral("..") << false;
    QTest::newRow("a trailing dot") << QStringLiteral("静夜思.") << false;
    QTest::newRow("a blank around") << QStringLiteral(" 静夜思") << false;
    for (const char *bad : {"a/b", "a\\b", "a|b", "a<b", "a>b", "a\"b", "a:b", "a*b", "a?b"})
        QTest::newRow(bad) << QString::fromLatin1(bad) << false;
    QTest::newRow("a control character") << QStringLiteral("a") + QChar(9) + QStringLiteral("b") << false;
    QTest::newRow("too long") << QStringLiteral("长").repeated(101) << false;
    // Its file, <name>.text, would be a device on Windows.
    for (const char *device : {"CON", "nul", "Aux", "PRN", "COM1", "lpt9", "CON.备份"})
        QTest::newRow(device) << QString::fromUtf8(device) << false;
    // Device names match in any case and also before a dot, as in "CON.备份", but not as a mere
    // prefix.
    QTest::newRow("a device's name inside a longer one") << QStringLiteral("CONSOLE") << true;
}

void tst_PastedText::names()
{
    QFETCH(QString, name);
    QFETCH(bool, good);
    // An empty answer means the name is good; the wording of a refusal is not checked.
    QCOMPARE(PastedText::nameProblem(name).isEmpty(), good);
}

QTEST_GUILESS_MAIN(tst_PastedText)
#include "tst_pastedtext.moc"
