#include "app/appsettings.h"
#include "fixture.h"

#include <QRegularExpression>
#include <QtTest>

class tst_AppSettings : public QObject
{
    Q_OBJECT

private slots:
    void missingFileKeepsBuiltInValuesAndCreatesNothing();
    void loadReadsWhatTheFileHolds_data();
    void loadReadsWhatTheFileHolds();
    void saveWritesAllNineKeys();
    void roundTrip_data();
    void roundTrip();
    void nonAsciiTextIsStoredAsEscapes();
    void followsTheWorkingDirectory();
};

void tst_AppSettings::missingFileKeepsBuiltInValuesAndCreatesNothing()
{
    Fixture fixture;
    AppSettings::load();

    QCOMPARE(AppSettings::Style, QStringLiteral("silvery"));
    QCOMPARE(AppSettings::X, 0);
    QCOMPARE(AppSettings::Y, 0);
    QCOMPARE(AppSettings::Pra, QStringLiteral("全部字根"));
    QVERIFY(AppSettings::Wro.isEmpty());
    QVERIFY(AppSettings::Sitem.isEmpty());
    QVERIFY(AppSettings::Spra.isEmpty());
    QCOMPARE(AppSettings::Snum, 0);
    QCOMPARE(AppSettings::Bm, true);
    QVERIFY(!QDir(fixture.path()).exists(QStringLiteral("CONFIG")));
}

void tst_AppSettings::loadReadsWhatTheFileHolds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("pra");
    QTest::addColumn<int>("snum");
    QTest::addColumn<bool>("bm");

    QTest::newRow("complete") << QByteArray("[AppConfig]\nStyle=black\nX=12\nY=34\nPra=\\x6728\nWro=a.png|\n"
                                            "Sitem=b.png|\nSpra=\\x6728\nSnum=3\nBm=false\n")
                              << "black" << 12 << 34 << "木" << 3 << false;
    QTest::newRow("no Bm switches the hint off")
        << QByteArray("[AppConfig]\nStyle=blue\n") << "blue" << 0 << 0 << "" << 0 << false;
    QTest::newRow("no Style gives an empty skin name")
        << QByteArray("[AppConfig]\nBm=true\nX=5\n") << "" << 5 << 0 << "" << 0 << true;
    QTest::newRow("empty group") << QByteArray("[AppConfig]\n") << "" << 0 << 0 << "" << 0 << false;
    QTest::newRow("other group only") << QByteArray("[Other]\nStyle=gray\n") << "" << 0 << 0 << "" << 0 << false;
    QTest::newRow("negative position") << QByteArray("[AppConfig]\nX=-40\nY=-7\n") << "" << -40 << -7 << "" << 0
                                       << false;
    QTest::newRow("numbers that are not numbers read as 0")
        << QByteArray("[AppConfig]\nX=left\nY=1e3\nSnum=many\n") << "" << 0 << 0 << "" << 0 << false;
}

void tst_AppSettings::loadReadsWhatTheFileHolds()
{
    QFETCH(QByteArray, content);
    Fixture fixture;
    fixture.writeSettings(content);

    AppSettings::load();

    QTEST(AppSettings::Style, "style");
    QTEST(AppSettings::X, "x");
    QTEST(AppSettings::Y, "y");
    QTEST(AppSettings::Pra, "pra");
    QTEST(AppSettings::Snum, "snum");
    QTEST(AppSettings::Bm, "bm");
}

void tst_AppSettings::saveWritesAllNineKeys()
{
    Fixture fixture;
    AppSettings::save();

    const QString text = QString::fromLatin1(fixture.settingsBytes());
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList keys;
    for (const QString &line : lines.mid(1))
        keys << line.section(QLatin1Char('='), 0, 0);
    keys.sort();
    QCOMPARE(lines.value(0), QStringLiteral("[AppConfig]"));
    // Qt's INI writer orders the keys itself.
    QCOMPARE(keys, (QStringList{"Bm", "Pra", "Sitem", "Snum", "Spra", "Style", "Wro", "X", "Y"}));
}

void tst_AppSettings::roundTrip_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("wro");
    QTest::addColumn<int>("snum");
    QTest::addColumn<bool>("bm");

    QTest::newRow("defaults") << "silvery" << 0 << 0 << "" << 0 << true;
    QTest::newRow("negative position") << "dev" << -120 << -3 << "" << 0 << false;
    QTest::newRow("extreme position") << "gray" << INT_MAX << INT_MIN << "" << -1 << true;
    QTest::newRow("collection with CJK names") << "white" << 10 << 20 << "d木.png|a日.png|" << 7 << false;
    QTest::newRow("names with blanks and markup") << "blue" << 1 << 1 << "a b.png|<&>.png|" << 2 << true;
}

void tst_AppSettings::roundTrip()
{
    Fixture fixture;
    QFETCH(QString, style);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, wro);
    QFETCH(int, snum);
    QFETCH(bool, bm);
    AppSettings::Style = style;
    AppSettings::X = x;
    AppSettings::Y = y;
    AppSettings::Wro = wro;
    AppSettings::Sitem = wro;
    AppSettings::Spra = QStringLiteral("错字收集");
    AppSettings::Snum = snum;
    AppSettings::Bm = bm;
    AppSettings::save();

    AppSettings::restoreDefaults();
    AppSettings::load();

    QCOMPARE(AppSettings::Style, style);
    QCOMPARE(AppSettings::X, x);
    QCOMPARE(AppSettings::Y, y);
    QCOMPARE(AppSettings::Wro, wro);
    QCOMPARE(AppSettings::Sitem, wro);
    QCOMPARE(AppSettings::Spra, QStringLiteral("错字收集"));
    QCOMPARE(AppSettings::Snum, snum);
    QCOMPARE(AppSettings::Bm, bm);
}

void tst_AppSettings::nonAsciiTextIsStoredAsEscapes()
{
    Fixture fixture;
    AppSettings::Bm = false;
    AppSettings::save();

    const QByteArray bytes = fixture.settingsBytes();
    QVERIFY2(bytes.contains("Pra=\\x5168\\x90e8\\x5b57\\x6839\n"), bytes.constData());
    QVERIFY(bytes.contains("Bm=false\n"));
    QVERIFY(bytes.contains("Style=silvery\n"));
    for (const char byte : bytes)
        QVERIFY2(uchar(byte) < 0x80, "every byte of the file is ASCII");
}

void tst_AppSettings::followsTheWorkingDirectory()
{
    Fixture first;
    AppSettings::X = 77;
    AppSettings::save();
    {
        Fixture second;
        AppSettings::load();
        QCOMPARE(AppSettings::X, 0);
        AppSettings::Y = 5;
        AppSettings::save();
        QCOMPARE(second.stored(QStringLiteral("Y")).toInt(), 5);
    }
    QCOMPARE(first.stored(QStringLiteral("X")).toInt(), 77);
    QCOMPARE(first.stored(QStringLiteral("Y")).toInt(), 0);
}

QTEST_GUILESS_MAIN(tst_AppSettings)
#include "tst_appsettings.moc"
