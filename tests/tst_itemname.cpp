#include "library/itemname.h"

#include <QTest>

// What a picture's file name says: its key, its radical, its twice-size twin.
class tst_ItemName : public QObject
{
    Q_OBJECT

private slots:
    void keyAndRadical_data();
    void keyAndRadical();
    void twiceSizeTwin_data();
    void twiceSizeTwin();
    void identificationKey_data();
    void identificationKey();
};

void tst_ItemName::keyAndRadical_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("radical");

    QTest::newRow("code and radical") << "a日.png" << "a" << "日";
    QTest::newRow("twice-size picture") << "g王@2x.png" << "g" << "王";
    QTest::newRow("upper-case suffix") << "x難.JPG" << "x" << "難";
    QTest::newRow("several characters") << "a日月.gif" << "a" << "日月";
    QTest::newRow("dot inside the radical") << "k.口.png" << "k" << ".口";
    QTest::newRow("no suffix") << "M一" << "M" << "一";
    QTest::newRow("code only") << "a.png" << "a" << "";
    QTest::newRow("nothing") << "" << "" << "";
    QTest::newRow("radical outside the BMP") << "h𠀀.png" << "h" << "𠀀";
    QTest::newRow("key outside the BMP") << "𠀀王.png" << "𠀀" << "王";
    QTest::newRow("lone high surrogate") << QString(QChar(0xD840)) + "王.png" << QString(QChar(0xD840)) << "王";
    QTest::newRow("markup and separators") << "g<b>&\"|.png" << "g" << "<b>&\"|";
}

void tst_ItemName::keyAndRadical()
{
    QFETCH(QString, item);
    QTEST(ItemName::codeOf(item), "code");
    QTEST(ItemName::radicalOf(item), "radical");
}

void tst_ItemName::twiceSizeTwin_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("twin");
    QTest::addColumn<bool>("isTwin");

    QTest::newRow("plain") << "/lib/全部字根/g王.png" << "/lib/全部字根/g王@2x.png" << false;
    QTest::newRow("a twin") << "g王@2x.png" << "g王@2x@2x.png" << true;
    QTest::newRow("last suffix only") << "/lib/set/a.b.jpg" << "/lib/set/a.b@2x.jpg" << false;
    QTest::newRow("mark inside the name") << "g@2x王.png" << "g@2x王@2x.png" << false;
    QTest::newRow("dot in the folder only") << "/lib/set.v2/a" << "" << false;
    QTest::newRow("hidden file") << "/lib/set/.png" << "" << false;
    QTest::newRow("empty") << "" << "" << false;
}

void tst_ItemName::twiceSizeTwin()
{
    QFETCH(QString, path);
    QTEST(ItemName::twiceSizeOf(path), "twin");
    QTEST(ItemName::isTwiceSize(path), "isTwin");
}

// The record's item for a wrong identification key (识别码) is told apart
// from every picture and entry.
void tst_ItemName::identificationKey_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("isIdentification");

    QTest::newRow("made for F") << ItemName::identificationItem(QLatin1Char('f')) << true;
    QTest::newRow("a picture of that name") << "f识别码.png" << false;
    QTest::newRow("an entry of that name") << "集/f识别码" << false;
    QTest::newRow("no key") << "识别码" << false;
    QTest::newRow("two keys") << "ff识别码" << false;
    QTest::newRow("a radical") << "f土.png" << false;
}

void tst_ItemName::identificationKey()
{
    QFETCH(QString, item);
    QTEST(ItemName::isIdentification(item), "isIdentification");
    if (ItemName::isIdentification(item)) {
        QCOMPARE(ItemName::codeOf(item), QStringLiteral("f"));
        QCOMPARE(ItemName::radicalOf(item), QStringLiteral("识别码"));
    }
}

QTEST_GUILESS_MAIN(tst_ItemName)
#include "tst_itemname.moc"
