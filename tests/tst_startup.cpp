#include "app/startup.h"
#include "fixture.h"

#include <QApplication>
#include <QtTest>

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void rememberedSkin_data();
    void rememberedSkin();
    void toolkitTextsAreChinese();
    void windowIconComesFromTheBundle();
};

void tst_Startup::rememberedSkin_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("sheetStart");
    QTest::addColumn<QColor>("palette");
    QTest::addColumn<QString>("skin");

    QTest::newRow("no settings file") << QByteArray() << "QPalette{background:#CFD4D8;}" << QColor("#CFD4D8")
                                      << "silvery";
    QTest::newRow("remembered skin") << QByteArray("[AppConfig]\nStyle=dev\n") << "QPalette{background:#CFDDEE;}"
                                     << QColor("#CFDDEE") << "dev";
    QTest::newRow("no Style key") << QByteArray("[AppConfig]\nX=3\n") << "" << QColor() << "";
    QTest::newRow("unknown skin") << QByteArray("[AppConfig]\nStyle=purple\n") << "" << QColor() << "purple";
}

void tst_Startup::rememberedSkin()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, sheetStart);
    QFETCH(QColor, palette);
    Fixture fixture;
    if (!settings.isEmpty())
        fixture.writeSettings(settings);
    const QByteArray before = fixture.settingsBytes();

    // The settings it gives are the ones whose skin it applied.
    QTEST(Startup::prepare(*qApp).skin, "skin");

    if (sheetStart.isEmpty())
        QVERIFY(qApp->styleSheet().isEmpty());
    else
        QVERIFY2(qApp->styleSheet().startsWith(sheetStart), qPrintable(qApp->styleSheet().left(40)));
    QCOMPARE(QApplication::palette().color(QPalette::Button), QPalette(palette).color(QPalette::Button));
    QCOMPARE(QApplication::palette().color(QPalette::Window), QPalette(palette).color(QPalette::Window));
    QCOMPARE(fixture.settingsBytes(), before);
    QCOMPARE(QDir(fixture.path()).exists(QStringLiteral("CONFIG")), !settings.isEmpty());
}

void tst_Startup::toolkitTextsAreChinese()
{
    Fixture fixture;
    Startup::prepare(*qApp);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("撤消(&U)"));
}

void tst_Startup::windowIconComesFromTheBundle()
{
    Fixture fixture;
    Startup::prepare(*qApp);
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.pixmap(48, 48).size(), QSize(48, 48));
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
