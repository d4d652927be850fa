// The radical picture on high-DPI screens: the twice-size picture beside
// the plain one is taken when the screen has more than one device pixel per
// logical pixel, and drawn at the same logical size.

#include "fixture.h"
#include "library/radicalpicture.h"

#include <QtTest>

class tst_RadicalPicture : public QObject
{
    Q_OBJECT

private slots:
    void picksThePictureForTheScreen_data();
    void picksThePictureForTheScreen();
};

void tst_RadicalPicture::picksThePictureForTheScreen_data()
{
    QTest::addColumn<qreal>("devicePixelRatio");
    QTest::addColumn<QByteArray>("twiceSizeContent"); // empty: no such file
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("pictureRatio");

    const QByteArray sharp("twice");
    QTest::newRow("plain screen ignores the sharp picture") << 1.0 << sharp << QSize(20, 20) << 1.0;
    QTest::newRow("125 % takes the sharp picture") << 1.25 << sharp << QSize(40, 40) << 2.0;
    QTest::newRow("200 % takes the sharp picture") << 2.0 << sharp << QSize(40, 40) << 2.0;
    QTest::newRow("200 % without a sharp picture") << 2.0 << QByteArray() << QSize(20, 20) << 1.0;
    QTest::newRow("200 % with a broken sharp picture") << 2.0 << QByteArray("no picture") << QSize(20, 20) << 1.0;
}

void tst_RadicalPicture::picksThePictureForTheScreen()
{
    QFETCH(qreal, devicePixelRatio);
    QFETCH(QByteArray, twiceSizeContent);
    Fixture fixture;
    fixture.addSet(QStringLiteral("set"), {QStringLiteral("g王.png")});
    const QString plain = fixture.libraryRoot() + QStringLiteral("/set/g王.png");
    if (twiceSizeContent == "twice") {
        QImage twice(40, 40, QImage::Format_RGB32);
        twice.fill(Qt::red);
        QVERIFY(twice.save(fixture.libraryRoot() + QStringLiteral("/set/g王@2x.png"), "png"));
    } else if (!twiceSizeContent.isEmpty()) {
        fixture.addFile(QStringLiteral("字根/set/g王@2x.png"), twiceSizeContent);
    }

    const QPixmap picture = RadicalPicture::load(plain, devicePixelRatio);
    QTEST(picture.size(), "pixels");
    QTEST(picture.devicePixelRatio(), "pictureRatio");
    // Either way the radical takes the same room in the window.
    QCOMPARE(picture.size() / picture.devicePixelRatio(), QSize(20, 20));
}

QTEST_MAIN(tst_RadicalPicture)
#include "tst_radicalpicture.moc"
