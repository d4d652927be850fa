// Which characters of an entry no installed font draws: each answer must be
// what Qt's own layout, with its font fallback, puts on screen.

#include "library/glyphcoverage.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>
#include <QtTest>

namespace {

const QString kFamily = QStringLiteral("WenQuanYi Micro Hei");

QString fromCodePoint(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

// A plane-16 private use character and an unassigned one: no font has them.
const QString kPrivatePlane = fromCodePoint(0x10FFFD);
const QString kUnassigned = fromCodePoint(0x0378);
// 𠮷, of CJK Extension B: only BabelStone Han has it here.
const QString kExtensionB = fromCodePoint(0x20BB7);

bool isInstalled(const QString &family)
{
    return QFontInfo(QFont(family)).family() == family;
}

// Whether drawing text leaves an empty box: a glyph index of 0 in any run
// Qt lays it out in.
bool layoutShowsABox(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::any_of(runs.begin(), runs.end(), [](const QGlyphRun &run) {
        const QVector<quint32> glyphs = run.glyphIndexes();
        return glyphs.contains(0);
    });
}

} // namespace

class tst_GlyphCoverage : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatNoFontDraws_data();
    void findsWhatNoFontDraws();
    void agreesWithTheLayout_data();
    void agreesWithTheLayout();
    void remembersItsAnswers();
};

void tst_GlyphCoverage::findsWhatNoFontDraws_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("needs"); // a font the row needs, or empty

    QTest::newRow("common character") << "的" << "" << kFamily;
    QTest::newRow("word") << "中国" << "" << kFamily;
    QTest::newRow("traditional") << "體" << "" << kFamily;
    QTest::newRow("only a fallback font has it") << kExtensionB << "" << "BabelStone Han";
    QTest::newRow("private use, a surrogate pair") << kPrivatePlane << kPrivatePlane << "";
    QTest::newRow("unassigned") << kUnassigned << kUnassigned << "";
    QTest::newRow("pair among drawable ones") << QString(QStringLiteral("中") + kPrivatePlane + QStringLiteral("国"))
                                              << kPrivatePlane << kFamily;
    QTest::newRow("each missing one once, in order")
        << QString(kUnassigned + kPrivatePlane + QStringLiteral("的") + kUnassigned) << QString(kUnassigned + kPrivatePlane)
        << kFamily;
    QTest::newRow("empty text") << "" << "" << "";
}

void tst_GlyphCoverage::findsWhatNoFontDraws()
{
    QFETCH(QString, text);
    QFETCH(QString, missing);
    QFETCH(QString, needs);
    if (needs == kFamily && !isInstalled(kFamily))
        QSKIP("needs the font WenQuanYi Micro Hei: install the Debian package fonts-wqy-microhei");
    if (needs == QLatin1String("BabelStone Han") && !isInstalled(needs))
        QSKIP("needs the font BabelStone Han: install the Debian package fonts-babelstone-han");
    GlyphCoverage coverage{QFont(kFamily)};
    QCOMPARE(coverage.missingCharacters(text), missing);
    QCOMPARE(coverage.canDraw(text), missing.isEmpty());
}

void tst_GlyphCoverage::agreesWithTheLayout_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("character");

    // The form's font is substituted by fontconfig; a Latin font draws
    // Chinese only through fallback.
    for (const QString &family : {kFamily, QStringLiteral("微软雅黑"), QStringLiteral("DejaVu Sans")}) {
        for (const QString &character : {QStringLiteral("的"), QStringLiteral("體"), QStringLiteral("A"), kExtensionB,
                                         fromCodePoint(0xE000), kPrivatePlane, kUnassigned, fromCodePoint(0x3400)}) {
            const QString row = family + QLatin1Char(' ') + QString::number(character.toUcs4().value(0), 16);
            QTest::newRow(qPrintable(row)) << family << character;
        }
    }
}

void tst_GlyphCoverage::agreesWithTheLayout()
{
    QFETCH(QString, family);
    QFETCH(QString, character);
    const QFont font(family);
    GlyphCoverage coverage(font);
    QCOMPARE(coverage.missingCharacters(character).isEmpty(), !layoutShowsABox(character, font));
}

void tst_GlyphCoverage::remembersItsAnswers()
{
    GlyphCoverage coverage{QFont(kFamily)};
    QString text;
    for (char32_t codePoint = 0x4E00; codePoint < 0x4E00 + 500; ++codePoint)
        text += fromCodePoint(codePoint);
    text += kPrivatePlane + kUnassigned + kExtensionB;
    const QString first = coverage.missingCharacters(text);
    QVERIFY(first.contains(kPrivatePlane));
    QCOMPARE(coverage.missingCharacters(text), first);
    // Asked one by one, from the answers kept, the same characters miss.
    QString oneByOne;
    for (const uint codePoint : text.toUcs4())
        oneByOne += coverage.missingCharacters(fromCodePoint(codePoint));
    QCOMPARE(oneByOne, first);
}

QTEST_MAIN(tst_GlyphCoverage)
#include "tst_glyphcoverage.moc"
