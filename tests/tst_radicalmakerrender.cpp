/*
 * Draws radicals with the test font and measures the resulting pixels: size, margin, centring,
 * transparency and ink. testFont() supplies the font, a PictureStyle sets side, font size and
 * background, and inkBounds() reduces a picture to the rectangle its strokes fill. Characters the
 * font lacks and text without ink are checked separately.
 */
#include "radicalmaker/glyphrenderer.h"
#include "radicalmaker/radicalfont.h"

#include <QtTest>

using RadicalMaker::GlyphRenderer;
using RadicalMaker::PictureStyle;

namespace {

// Ends the whole program if the font cannot be loaded, because the tests below would have nothing
// to draw with.
QRawFont testFont()
{
    QString error;
    const QRawFont font = RadicalMaker::RadicalFont::fromFile(QStringLiteral(KERUDO_TEST_FONT), &error);
    if (!error.isEmpty())
        qFatal("%s", qUtf8Printable(error));
    return font;
}

// qGray() ignores alpha, so a fully transparent pixel, stored as black, would pass for ink. On a
// transparent background the opacity decides instead.
bool isInk(QRgb pixel, const QColor &background)
{
    if (background.alpha() == 0)
        return qAlpha(pixel) > 128;
    return qGray(pixel) < 128;
}

// The smallest rectangle holding every inked pixel.
QRect inkBounds(const QImage &picture, const QColor &background)
{
    // Stays null, with width and height 0, if no pixel is inked, so a blank picture fails the
    // callers' size checks.
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (isInk(picture.pixel(x, y), background))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class tst_RadicalMakerRender : public QObject
{
    Q_OBJECT

private slots:
    void drawsLargeAndCentred_data();
    void drawsLargeAndCentred();
    void transparentBackground();
    void missingCharacters_data();
    void missingCharacters();
    void nothingToDraw();
};

void tst_RadicalMakerRender::drawsLargeAndCentred_data()
{
    QTest::addColumn<QString>("radical");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("pixelSize");
    // The least width or height the ink must reach, in pixels.
    QTest::addColumn<int>("leastInk");

    QTest::newRow("日") << QStringLiteral("日") << 100 << 0 << 60;
    QTest::newRow("dense 難") << QStringLiteral("難") << 100 << 0 << 60;
    QTest::newRow("廿") << QStringLiteral("廿") << 100 << 0 << 60;
    QTest::newRow("flat 一 sits in the middle") << QStringLiteral("一") << 100 << 0 << 60;
    QTest::newRow("lopsided 卜") << QStringLiteral("卜") << 100 << 0 << 60;
    QTest::newRow("small picture") << QStringLiteral("木") << 48 << 0 << 28;
    QTest::newRow("long radical is scaled down to fit") << QStringLiteral("言字旁") << 100 << 0 << 60;
    // A 300-pixel font cannot fit an 80-pixel picture unscaled. The ink must still keep its margin
    // and yet reach 60 pixels.
    QTest::newRow("oversized font is scaled down to fit") << QStringLiteral("金") << 80 << 300 << 60;
}

void tst_RadicalMakerRender::drawsLargeAndCentred()
{
    QFETCH(QString, radical);
    QFETCH(int, side);
    QFETCH(int, pixelSize);
    QFETCH(int, leastInk);

    PictureStyle style;
    style.side = side;
    style.pixelSize = pixelSize;
    const QImage picture = GlyphRenderer(testFont(), style).render(radical);

    QCOMPARE(picture.size(), QSize(side, side));
    const QRect ink = inkBounds(picture, style.background);
    // The longer side is measured because a flat radical like 一 is wide but has hardly any height.
    QVERIFY2(std::max(ink.width(), ink.height()) >= leastInk,
        qPrintable(QStringLiteral("ink %1×%2").arg(ink.width()).arg(ink.height())));
    // A margin all round: no stroke is cut off or touches the edge.
    QVERIFY(ink.left() > 0 && ink.top() > 0 && ink.right() < side - 1 && ink.bottom() < side - 1);
    const QPointF middle(side / 2.0, side / 2.0);
    // Converting to QRectF gives the true centre. Ink in columns 10 to 89 is 80 wide and centres
    // on 10 + 40 = 50, whereas QRect::center() would round to 49.
    const QPointF off = QRectF(ink).center() - middle;
    QVERIFY2(qAbs(off.x()) <= 1.5 && qAbs(off.y()) <= 1.5,
        qPrintable(QStringLiteral("ink centre is off by %1, %2").arg(off.x()).arg(off.y())));
}

void tst_RadicalMakerRender::transparentBackground()
{
    PictureStyle style;
    style.background = Qt::transparent;
    const QImage picture = GlyphRenderer(testFont(), style).render(QStringLiteral("口"));

    QVERIFY(picture.hasAlphaChannel());
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(50, 50)), 0); // inside the box of 口
    const QRect ink = inkBounds(picture, style.background);
    QVERIFY(ink.width() >= 50 && ink.height() >= 50);
    // Two pixels in from the leftmost ink lies past the smoothed edge, inside the left stroke of
    // 口, where full opacity can be expected.
    const QRgb stroke = picture.pixel(ink.left() + 2, 50);
    QCOMPARE(qAlpha(stroke), 255);
    QVERIFY(qGray(stroke) < 64);
}

void tst_RadicalMakerRender::missingCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<uint>>("missing");

    QTest::newRow("all there") << QStringLiteral("日月金") << QVector<uint>{};
    // The emoji takes two UTF-16 units in a QString. The expected list holds one whole code point,
    // so the renderer must not report the two halves.
    QTest::newRow("emoji the font lacks") << QString::fromUcs4(U"日\U0001F600") << QVector<uint>{0x1F600};
    QTest::newRow("named once however often") << QString::fromUcs4(U"\U0001F600\U0001F600") << QVector<uint>{0x1F600};
}

void tst_RadicalMakerRender::missingCharacters()
{
    QFETCH(QString, text);
    QTEST(GlyphRenderer(testFont(), PictureStyle()).missingCharacters(text), "missing");
}

// An inkless result comes back as a null QImage, not as a blank picture, so callers can tell it by
// isNull().
void tst_RadicalMakerRender::nothingToDraw()
{
    // The font has the ideographic space, but it leaves no ink.
    QVERIFY(GlyphRenderer(testFont(), PictureStyle()).render(QStringLiteral("\u3000")).isNull());
}

// Font handling through QRawFont needs a GUI application object, which this macro sets up.
QTEST_MAIN(tst_RadicalMakerRender)
#include "tst_radicalmakerrender.moc"
