/*
 * Checks the pictures, style sheets, translation catalogues and icon font that are loaded through
 * Qt resource paths. Where a check has a _data slot, Qt Test calls that first and then runs the
 * slot of the same name once for each row, and QFETCH reads the columns by name and type. Each
 * test loads what it needs itself, so none depends on another having run. The skins come from
 * Skin::names(), so a new skin is checked without a change here.
 */
#include "frame/skin.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTransform>
#include <QTranslator>
#include <QtTest>

namespace {

QString bundledSheet(const QString &skin)
{
    // A sheet that cannot be opened gives an empty string. sheetImagesAllExist then finds 0 images
    // instead of 10 and fails.
    QFile file(QStringLiteral(":/image/%1.css").arg(skin));
    return file.open(QFile::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

QImage straight(const QString &path)
{
    // QImage counts two images of different formats as unequal, so both sides of a comparison must
    // be brought to one format first.
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

bool isCjk(QChar c)
{
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
}

} // namespace

class tst_Bundle : public QObject
{
    Q_OBJECT

private slots:
    void picturesHaveTheirPixelSize_data();
    void picturesHaveTheirPixelSize();
    void sheetImagesAllExist_data();
    void sheetImagesAllExist();
    void arrowsAreOneTriangleTurned_data();
    void arrowsAreOneTriangleTurned();
    void sponsorPictureIsAQrSymbolWithQuietZone();
    void catalogueTranslatesTheLineEditMenu_data();
    void catalogueTranslatesTheLineEditMenu();
    void iconFontRegistersAsFontAwesome();
};

void tst_Bundle::picturesHaveTheirPixelSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // The path is also the row's name, so a failure names the picture.
    const auto row = [](const char *path, int width, int height) {
        QTest::newRow(path) << QString::fromLatin1(path) << QSize(width, height);
    };
    row(":/image/zanzhu.png", 248, 245);
    row(":/image/update.png", 118, 120);
    row(":/image/close.png", 118, 120);
    row(":/image/info.png", 67, 67);
    row(":/image/question.png", 70, 70);
    row(":/image/error.png", 68, 68);
    row(":/image/checkbox_unchecked.png", 52, 52);
    row(":/image/checkbox_checked.png", 52, 52);
    row(":/image/radio_normal.png", 37, 37);
    row(":/image/radio_selected.png", 37, 37);
    row(":/image/array_up.png", 10, 9);
    row(":/image/array_down.png", 10, 9);
    row(":/image/sub-line_vertical.png", 10, 9);
    row(":/image/add-line_vertical.png", 10, 9);
    row(":/image/sub-line_horizontal.png", 9, 10);
    row(":/image/add-line_horizontal.png", 9, 10);
    row(":/icons/kerudo.png", 48, 48);
}

void tst_Bundle::picturesHaveTheirPixelSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // A null image has the size 0 × 0. Testing for it first tells a picture that did not load from
    // one of the wrong size.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

void tst_Bundle::sheetImagesAllExist_data()
{
    QTest::addColumn<QString>("skin");
    for (const QString &skin : Skin::names())
        QTest::newRow(qPrintable(skin)) << skin;
}

void tst_Bundle::sheetImagesAllExist()
{
    QFETCH(QString, skin);
    // Group 1 is everything up to the first closing bracket, so url(:/image/a.png) gives
    // :/image/a.png. Quotes around a path would be captured too and fail the prefix check below.
    static const QRegularExpression reference(QStringLiteral("url\\(([^)]*)\\)"));
    // A set, because several rules may use one image: the 10 below counts different paths, not
    // references.
    QSet<QString> images;
    auto matches = reference.globalMatch(bundledSheet(skin));
    while (matches.hasNext())
        images.insert(matches.next().captured(1));
    QCOMPARE(images.size(), 10);
    for (const QString &path : qAsConst(images)) {
        QVERIFY2(path.startsWith(QLatin1String(":/image/")), qPrintable(path));
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
}

void tst_Bundle::arrowsAreOneTriangleTurned_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QTransform>("fromUpArrow");
    const QTransform unchanged;
    // A scale of -1 in y turns the picture upside down. QImage::transformed makes up for the shift
    // this causes, so the result needs no translation.
    const QTransform flipped = QTransform::fromScale(1, -1);
    QTest::newRow("scroll up") << QStringLiteral(":/image/sub-line_vertical.png") << unchanged;
    QTest::newRow("spin down") << QStringLiteral(":/image/array_down.png") << flipped;
    QTest::newRow("scroll down") << QStringLiteral(":/image/add-line_vertical.png") << flipped;
    // Qt's y axis points down, so positive angles turn clockwise: -90 makes the up arrow point
    // left, and its 10 × 9 pixels become 9 × 10.
    QTest::newRow("scroll left") << QStringLiteral(":/image/sub-line_horizontal.png") << QTransform().rotate(-90);
    QTest::newRow("scroll right") << QStringLiteral(":/image/add-line_horizontal.png") << QTransform().rotate(90);
}

void tst_Bundle::arrowsAreOneTriangleTurned()
{
    QFETCH(QString, path);
    QFETCH(QTransform, fromUpArrow);
    const QImage up = straight(QStringLiteral(":/image/array_up.png"));
    QVERIFY(!up.isNull());
    // The upward triangle is solid at the bottom of its middle and empty at
    // its top corners, so a wrong turn cannot match.
    QVERIFY(qAlpha(up.pixel(up.width() / 2, up.height() / 2 + 1)) > 200);
    QCOMPARE(qAlpha(up.pixel(0, 0)), 0);
    QCOMPARE(straight(path), up.transformed(fromUpArrow));
}

void tst_Bundle::sponsorPictureIsAQrSymbolWithQuietZone()
{
    const QImage picture = QImage(QStringLiteral(":/image/zanzhu.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    // Modules are whole pixels: only black and white, no blur.
    QRect symbol;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The top byte is alpha, which RGB32 reports as 0xFF. Without the mask black would
            // read 0xFF000000 and not equal 0.
            const QRgb pixel = picture.pixel(x, y) & 0xFFFFFF;
            QVERIFY2(pixel == 0x000000 || pixel == 0xFFFFFF, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            // Uniting one-pixel rectangles grows symbol into the bounding box of all black pixels.
            if (pixel == 0)
                symbol |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!symbol.isEmpty());
    QCOMPARE(symbol.width(), symbol.height());

    // The top-left finder pattern's top edge is seven modules long.
    int run = 0;
    // The white separator beside the finder pattern ends the run. As an example, a run of 35 means
    // modules of 5 pixels, and a symbol 185 pixels wide then has 37 modules.
    while (qGray(picture.pixel(symbol.left() + run, symbol.top())) == 0)
        ++run;
    QCOMPARE(run % 7, 0);
    const int module = run / 7;
    QCOMPARE(symbol.width() % module, 0);
    const int modules = symbol.width() / module;
    // A QR symbol has 17 + 4 × version modules a side, the smallest being 21. 37 passes, as 37 -
    // 17 = 20 divides by 4.
    QVERIFY2(modules >= 21 && (modules - 17) % 4 == 0, qPrintable(QString::number(modules)));

    const int left = symbol.left();
    // QRect::right() is the last column inside the rectangle, hence the extra 1; bottom() is
    // alike.
    const int right = picture.width() - 1 - symbol.right();
    const int top = symbol.top();
    const int bottom = picture.height() - 1 - symbol.bottom();
    // An odd number of spare pixels cannot be shared equally, so the margins may differ by one.
    QVERIFY(qAbs(left - right) <= 1);
    QVERIFY(qAbs(top - bottom) <= 1);
    QVERIFY(qMin(qMin(left, right), qMin(top, bottom)) >= 4 * module);
}

void tst_Bundle::catalogueTranslatesTheLineEditMenu_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("source");
    // The texts must match Qt's source strings exactly, ampersands included, because the catalogue
    // is looked up by them.
    for (const char *language : {"zh_CN", "zh_TW"})
        for (const char *text : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
            QTest::addRow("%s %s", language, text)
                << QStringLiteral(":/i18n/qtbase_%1.qm").arg(QLatin1String(language)) << QString::fromLatin1(text);
}

void tst_Bundle::catalogueTranslatesTheLineEditMenu()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, source);
    QTranslator translator;
    QVERIFY(translator.load(catalogue));
    // A text without a translation comes back empty, and any_of over an empty string is false, so
    // it fails. One Chinese character is enough, since a translation may keep a Latin shortcut
    // letter.
    const QString translated = translator.translate("QLineEdit", source.toLatin1().constData());
    QVERIFY2(std::any_of(translated.cbegin(), translated.cend(), isCjk), qPrintable(translated));
}

void tst_Bundle::iconFontRegistersAsFontAwesome()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/image/fontawesome-webfont.ttf"));
    QVERIFY(id >= 0);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("FontAwesome")});
    QFontDatabase::removeApplicationFont(id);
}

// Fonts need a GUI application object, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(tst_Bundle)
#include "tst_bundle.moc"
