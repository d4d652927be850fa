/*
 * Checks where TextSegments cuts a text and which segment an offset falls in. shown() rebuilds the
 * pieces from start() and end(), so the expected cuts can be read as text with bars between them.
 */
#include "practice/textsegments.h"

#include <QtTest>

// Cutting a text into segments of so many characters.
class tst_TextSegments : public QObject
{
    Q_OBJECT

private slots:
    void cuts_data();
    void cuts();
    void segmentOfAPlace_data();
    void segmentOfAPlace();
};

namespace {

// The segments as their texts, joined by '|'.
QString shown(const QString &text, const TextSegments &segments)
{
    QStringList parts;
    for (int i = 0; i < segments.count(); ++i)
        parts << text.mid(segments.start(i), segments.end(i) - segments.start(i));
    return parts.join(QLatin1Char('|'));
}

} // namespace

void tst_TextSegments::cuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("segments");
    QTest::newRow("even") << QStringLiteral("床前明月光疑") << 3 << QStringLiteral("床前明|月光疑");
    QTest::newRow("a shorter last one") << QStringLiteral("床前明月光") << 2 << QStringLiteral("床前|明月|光");
    // Punctuation counts; blanks and line ends stay with the segment before.
    QTest::newRow("punctuation and line ends")
        << QStringLiteral("床前，\n明月。\n") << 3 << QStringLiteral("床前，\n|明月。\n");
    QTest::newRow("longer than the text") << QStringLiteral("床前") << 100 << QStringLiteral("床前");
    QTest::newRow("blanks alone") << QStringLiteral(" \n ") << 5 << QStringLiteral(" \n ");
    // The empty text goes through the start and end checks too, so start(0) has to answer 0 here.
    QTest::newRow("empty") << QString() << 5 << QString();
    // Each of these characters takes two UTF-16 units. With two characters to a segment the cut
    // falls at unit 4, and shown() finds it there because start() and end() count units.
    QTest::newRow("a pair of surrogates stays whole")
        << QString::fromUcs4(U"\U00020000\U00020001\U00020002") << 2
        << QString::fromUcs4(U"\U00020000\U00020001|\U00020002");
    QTest::newRow("one") << QStringLiteral("床前") << 1 << QStringLiteral("床|前");
    QTest::newRow("nought: the whole text") << QStringLiteral("床前，明月") << 0 << QStringLiteral("床前，明月");
}

void tst_TextSegments::cuts()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    const TextSegments segments(text, length);
    QTEST(shown(text, segments), "segments");
    // Together they are the text, in order, with nothing left over.
    QCOMPARE(segments.start(0), 0);
    QCOMPARE(segments.end(segments.count() - 1), int(text.size()));
}

void tst_TextSegments::segmentOfAPlace_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("segment");
    // 床前，\n | 明月。\n | 光
    QTest::newRow("start") << 0 << 0;
    // Offsets count the line ends: the first segment takes 0 to 3, the second 4 to 7, and 光 is at
    // 8.
    QTest::newRow("the line end of the first") << 3 << 0;
    QTest::newRow("start of the second") << 4 << 1;
    QTest::newRow("the last") << 8 << 2;
    // Places outside the text go to the nearest segment, so 99 and -1 both give a valid index.
    QTest::newRow("past the end") << 99 << 2;
    QTest::newRow("before the start") << -1 << 0;
}

void tst_TextSegments::segmentOfAPlace()
{
    QFETCH(int, offset);
    const TextSegments segments(QStringLiteral("床前，\n明月。\n光"), 3);
    QCOMPARE(segments.count(), 3);
    QTEST(segments.segmentOf(offset), "segment");
}

QTEST_GUILESS_MAIN(tst_TextSegments)
#include "tst_textsegments.moc"
