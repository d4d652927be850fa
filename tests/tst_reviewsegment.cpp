/*
 * Runs ReviewSegment::best over a table of texts, wanted characters and the expected name, offset
 * and hits. One test body turns each row's characters into a set of one-character strings and asks
 * for segments of five. Offsets count characters from the start of a text, so a second segment
 * begins at 5.
 */
#include "practice/reviewsegment.h"

#include <QtTest>

// Of a library's texts in segments, the one that holds the most of the
// characters due and weak.
class tst_ReviewSegment : public QObject
{
    Q_OBJECT

private slots:
    void best_data();
    void best();
};

Q_DECLARE_METATYPE(QVector<ReviewSegment::Text>)

void tst_ReviewSegment::best_data()
{
    QTest::addColumn<QVector<ReviewSegment::Text>>("texts");
    QTest::addColumn<QString>("characters");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("hits");
    const QVector<ReviewSegment::Text> texts{{QStringLiteral("甲.text"), QStringLiteral("床前明月光疑是地上霜")},
                                            {QStringLiteral("乙.text"), QStringLiteral("上上上地明月")}};
    // Segments of five: 床前明月光 | 疑是地上霜 and 上上上地明 | 月.
    QTest::newRow("the most places") << texts << QStringLiteral("上") << QStringLiteral("乙.text") << 0 << 3;
    QTest::newRow("a later segment") << texts << QStringLiteral("霜是") << QStringLiteral("甲.text") << 5 << 2;
    // 明 stands once in the first segment of both texts, so both score 1 and the earlier text is
    // expected.
    QTest::newRow("ties: the first text, the first segment")
        << texts << QStringLiteral("明") << QStringLiteral("甲.text") << 0 << 1;
    QTest::newRow("nothing holds them") << texts << QStringLiteral("鑫") << QString() << 0 << 0;
    QTest::newRow("no characters") << texts << QString() << QString() << 0 << 0;
    QTest::newRow("no texts") << QVector<ReviewSegment::Text>() << QStringLiteral("上") << QString() << 0 << 0;
    // U+20000 takes two UTF-16 units, so matching unit by unit would find none of the wanted
    // strings.
    QTest::newRow("beyond the first plane")
        << QVector<ReviewSegment::Text>{{QStringLiteral("丙.text"), QString::fromUcs4(U"上上上上上\U00020000\U00020000")}}
        << QString::fromUcs4(U"\U00020000") << QStringLiteral("丙.text") << 5 << 2;
}

void tst_ReviewSegment::best()
{
    QFETCH(QVector<ReviewSegment::Text>, texts);
    QFETCH(QString, characters);
    QSet<QString> wanted;
    // Splitting by code point keeps a surrogate pair together in one string; repeated characters
    // collapse in the set.
    const QVector<uint> points = characters.toUcs4();
    for (const uint point : points)
        wanted.insert(QString::fromUcs4(&point, 1));
    const ReviewSegment::Choice choice = ReviewSegment::best(texts, wanted, 5);
    QTEST(choice.name, "name");
    QTEST(choice.offset, "offset");
    QTEST(choice.hits, "hits");
}

QTEST_GUILESS_MAIN(tst_ReviewSegment)
#include "tst_reviewsegment.moc"
