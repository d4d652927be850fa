// Entries of a character set drawn from their text: at the screen's own
// resolution, as large as the picture allows, centred, in the skin's colour
// on a transparent background.

#include "library/entrypicture.h"

#include <QFontInfo>
#include <QtTest>

namespace {

const QString kFamily = QStringLiteral("WenQuanYi Micro Hei");
const QSize kArea(100, 100);

bool haveChineseFont()
{
    return QFontInfo(QFont(kFamily)).family() == kFamily;
}

// The rectangle of pixels that are not fully transparent.
QRect inkOf(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Pixels neither transparent nor solid: the antialiased edges of strokes.
int edgePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            count += alpha > 0 && alpha < 255;
        }
    }
    return count;
}

QImage drawnImage(const QString &text, const QSize &area, qreal ratio, const QColor &colour = Qt::black)
{
    return EntryPicture::draw(text, area, ratio, colour, QFont(kFamily))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_EntryPicture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void drawsAtDevicePixels_data();
    void drawsAtDevicePixels();
    void fitsInsideAMargin_data();
    void fitsInsideAMargin();
    void drawsInTheGivenColourOnTransparency_data();
    void drawsInTheGivenColourOnTransparency();
    void aSharperScreenDrawsTheSameShape();
};

void tst_EntryPicture::init()
{
    if (!haveChineseFont())
        QSKIP("needs the font WenQuanYi Micro Hei: install the Debian package fonts-wqy-microhei");
}

void tst_EntryPicture::drawsAtDevicePixels_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("pixels");

    QTest::newRow("100 %") << kArea << 1.0 << QSize(100, 100);
    QTest::newRow("125 %") << kArea << 1.25 << QSize(125, 125);
    QTest::newRow("200 %") << kArea << 2.0 << QSize(200, 200);
    QTest::newRow("wide area at 150 %") << QSize(240, 90) << 1.5 << QSize(360, 135);
}

void tst_EntryPicture::drawsAtDevicePixels()
{
    QFETCH(QSize, area);
    QFETCH(qreal, ratio);
    const QPixmap picture = EntryPicture::draw(QStringLiteral("的"), area, ratio, Qt::black, QFont(kFamily));
    QTEST(picture.size(), "pixels");
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QVERIFY(picture.hasAlphaChannel());
}

void tst_EntryPicture::fitsInsideAMargin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<qreal>("ratio");
    // How much of the area's height, or of its width for a word, the ink at
    // least takes: as large as fits.
    QTest::addColumn<double>("heightShare");
    QTest::addColumn<double>("widthShare");

    QTest::newRow("one character fills the height") << "的" << kArea << 1.0 << 0.7 << 0.0;
    QTest::newRow("traditional character") << "體" << kArea << 2.0 << 0.7 << 0.0;
    QTest::newRow("one stroke keeps to the em") << "一" << kArea << 1.0 << 0.0 << 0.7;
    QTest::newRow("two characters fit the width") << "中国" << kArea << 1.0 << 0.0 << 0.75;
    QTest::newRow("four characters fit the width") << "中华人民" << kArea << 2.0 << 0.0 << 0.75;
    QTest::newRow("word in a wide area fills the height") << "中国" << QSize(300, 100) << 1.0 << 0.7 << 0.0;
}

void tst_EntryPicture::fitsInsideAMargin()
{
    QFETCH(QString, text);
    QFETCH(QSize, area);
    QFETCH(qreal, ratio);
    QFETCH(double, heightShare);
    QFETCH(double, widthShare);
    const QImage image = drawnImage(text, area, ratio);
    const QRect ink = inkOf(image);
    QVERIFY(!ink.isEmpty());

    const int margin = int(std::min(image.width(), image.height()) * 0.04);
    QVERIFY2(image.rect().adjusted(margin, margin, -margin, -margin).contains(ink),
             qPrintable(QStringLiteral("ink %1,%2 %3×%4 in %5×%6")
                            .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                            .arg(image.width()).arg(image.height())));
    QVERIFY(ink.height() >= heightShare * image.height());
    QVERIFY(ink.width() >= widthShare * image.width());
    // Centred, to a pixel or two of rounding.
    const QPointF offset = QRectF(ink).center() - QRectF(image.rect()).center();
    QVERIFY2(std::abs(offset.x()) <= 2 * ratio && std::abs(offset.y()) <= 2 * ratio,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
    // 一 stays a stroke, not a bar the height of the picture.
    if (text == QLatin1String("一"))
        QVERIFY(ink.height() < image.height() / 4);
}

void tst_EntryPicture::drawsInTheGivenColourOnTransparency_data()
{
    QTest::addColumn<QColor>("colour");

    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("skin blue") << QColor(0x1E, 0x64, 0xC8);
}

void tst_EntryPicture::drawsInTheGivenColourOnTransparency()
{
    QFETCH(QColor, colour);
    const QImage image = drawnImage(QStringLiteral("的"), kArea, 1.0, colour);
    int solid = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                ++solid;
                QCOMPARE(QColor(pixel), colour);
            }
        }
    }
    // Strokes are solid inside, antialiased only at their edges.
    QVERIFY(solid > 100);
    for (const QPoint corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 99), QPoint(99, 99), QPoint(50, 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
}

void tst_EntryPicture::aSharperScreenDrawsTheSameShape()
{
    // At 200 % every logical pixel has four device pixels of its own: the
    // entry is drawn there, not scaled up from 100 %.
    const QImage plain = drawnImage(QStringLiteral("體"), kArea, 1.0);
    const QImage sharp = drawnImage(QStringLiteral("體"), kArea, 2.0);
    const QRect plainInk = inkOf(plain);
    const QRect sharpInk = inkOf(sharp);
    QVERIFY(std::abs(sharpInk.width() - 2 * plainInk.width()) <= 3);
    QVERIFY(std::abs(sharpInk.height() - 2 * plainInk.height()) <= 3);
    // Drawn at 200 %, the soft edge of a stroke stays one device pixel wide
    // while the strokes grow twice as long; scaled up, it would be two wide.
    const int plainEdges = edgePixels(plain);
    const int sharpEdges = edgePixels(sharp);
    QVERIFY2(sharpEdges < 3 * plainEdges, qPrintable(QStringLiteral("%1 edge pixels at 100 %, %2 at 200 %")
                                                          .arg(plainEdges)
                                                          .arg(sharpEdges)));
}

QTEST_MAIN(tst_EntryPicture)
#include "tst_entrypicture.moc"
