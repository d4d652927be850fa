/*
 * Checks the program's icon files in the build tree and in the resources. The desktop PNGs are
 * tested for size and for a few telling pixels, the Windows icon by reading its header bytes. The
 * last test then compares the other copies with the 48-pixel desktop icon, pixel by pixel.
 */
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QtTest>

// Paths in the build tree, given by the build.
static const QString hicolorDir = QStringLiteral(KERUDO_HICOLOR_DIR);
static const QString windowsIcon = QStringLiteral(KERUDO_WINDOWS_ICON);

namespace {

QImage straight(const QString &path)
{
    // Images of different formats do not compare equal even when they look alike, so both sides
    // are brought to one format. A file that cannot be read stays a null image.
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_WindowIcon : public QObject
{
    Q_OBJECT

private slots:
    void desktopIconsHaveTheirSize_data();
    void desktopIconsHaveTheirSize();
    void windowsIconHoldsOne32BitImage();
    void everyCopyShowsTheSamePicture_data();
    void everyCopyShowsTheSamePicture();
};

void tst_WindowIcon::desktopIconsHaveTheirSize_data()
{
    QTest::addColumn<int>("pixels");
    for (int pixels : {48, 128, 256})
        QTest::newRow(qPrintable(QString::number(pixels))) << pixels;
}

void tst_WindowIcon::desktopIconsHaveTheirSize()
{
    QFETCH(int, pixels);
    const QString path = QStringLiteral("%1/%2x%2/apps/kerudo.png").arg(hicolorDir).arg(pixels);
    const QImage icon = straight(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(pixels, pixels));
    // Nine white squares on black, on a grid of 48 units (margin 8, square 8,
    // gap 4): the middle square is white, the gaps beside it black.
    QCOMPARE(icon.pixel(pixels / 2, pixels / 2), qRgb(255, 255, 255));
    QCOMPARE(icon.pixel(pixels * 18 / 48, pixels / 2), qRgb(0, 0, 0));
    QCOMPARE(icon.pixel(pixels * 30 / 48, pixels / 2), qRgb(0, 0, 0));
    QCOMPARE(icon.pixel(pixels * 12 / 48, pixels * 12 / 48), qRgb(255, 255, 255));
}

void tst_WindowIcon::windowsIconHoldsOne32BitImage()
{
    QFile file(windowsIcon);
    QVERIFY2(file.open(QFile::ReadOnly), qPrintable(windowsIcon));
    QDataStream in(&file);
    // ICO files are little-endian and QDataStream is big-endian by default, which would read the
    // type 1 as 256.
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 reserved = 0, type = 0, count = 0;
    quint8 width = 0, height = 0, colours = 0, unused = 0;
    quint16 planes = 0, bitsPerPixel = 0;
    in >> reserved >> type >> count >> width >> height >> colours >> unused >> planes >> bitsPerPixel;
    QCOMPARE(type, quint16(1));
    QCOMPARE(count, quint16(1));
    QCOMPARE(int(width), 48);
    QCOMPARE(int(height), 48);
    QCOMPARE(bitsPerPixel, quint16(32));
}

void tst_WindowIcon::everyCopyShowsTheSamePicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("window icon resource") << QStringLiteral(":/icons/kerudo.png");
    QTest::newRow("windows icon") << windowsIcon;
}

void tst_WindowIcon::everyCopyShowsTheSamePicture()
{
    QFETCH(QString, path);
    const QImage desktop = straight(hicolorDir + QLatin1String("/48x48/apps/kerudo.png"));
    // Two null images compare equal, so without this check the test could pass with no picture at
    // all.
    QVERIFY(!desktop.isNull());
    QCOMPARE(straight(path), desktop);
}

QTEST_MAIN(tst_WindowIcon)
#include "tst_windowicon.moc"
