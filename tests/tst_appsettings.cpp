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
    void saveWritesEveryKey();
    void roundTrip_data();
    void roundTrip();
    void nonAsciiTextIsStoredAsEscapes();
    void followsTheWorkingDirectory();
    void eachLibraryKeepsItsOwnProgress();
    void fileOfAnEarlierReleaseNamesNoLibrary();
    void unwritableFileIsReported_data();
    void unwritableFileIsReported();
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
    QTest::newRow("UTF-8 text, as a Qt 6 build writes it")
        << QStringLiteral("[AppConfig]\nStyle=black\nPra=木\nBm=true\n").toUtf8() << "black" << 0 << 0 << "木" << 0
        << true;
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

void tst_AppSettings::saveWritesEveryKey()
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
    QCOMPARE(keys, (QStringList{"Bm", "Lib", "Pra", "Sitem", "Snum", "Spra", "Style", "Wro", "X", "Y"}));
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 writes INI text as UTF-8 and has no way to ask for escapes; the
    // Qt 5 build reads such a file as well (see loadReadsWhatTheFileHolds).
    QVERIFY2(bytes.contains(QStringLiteral("Pra=全部字根\n").toUtf8()), bytes.constData());
    QVERIFY(bytes.contains("Bm=false\n"));
    return;
#endif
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

void tst_AppSettings::eachLibraryKeepsItsOwnProgress()
{
    Fixture fixture;
    AppSettings::Lib = QStringLiteral("五笔86");
    AppSettings::Pra = QStringLiteral("横区");
    AppSettings::Wro = QStringLiteral("g王.png|");
    AppSettings::Sitem = QStringLiteral("f土.png|g王.png|");
    AppSettings::Spra = QStringLiteral("横区");
    AppSettings::Snum = 2;

    AppSettings::switchLibrary(QStringLiteral("仓颉|&<\"'"));
    QCOMPARE(AppSettings::Pra, QStringLiteral("全部字根"));
    QVERIFY(AppSettings::Wro.isEmpty());
    AppSettings::Wro = QStringLiteral("a日.png|");
    QVERIFY(AppSettings::save());

    AppSettings::restoreDefaults();
    AppSettings::load();
    QCOMPARE(AppSettings::Lib, QStringLiteral("仓颉|&<\"'"));
    QCOMPARE(AppSettings::Wro, QStringLiteral("a日.png|"));

    AppSettings::switchLibrary(QStringLiteral("五笔86"));
    QCOMPARE(AppSettings::Pra, QStringLiteral("横区"));
    QCOMPARE(AppSettings::Wro, QStringLiteral("g王.png|"));
    QCOMPARE(AppSettings::Sitem, QStringLiteral("f土.png|g王.png|"));
    QCOMPARE(AppSettings::Spra, QStringLiteral("横区"));
    QCOMPARE(AppSettings::Snum, 2);
    QCOMPARE(AppSettings::otherLibraries.value(QStringLiteral("仓颉|&<\"'")).Wro, QStringLiteral("a日.png|"));
    // The per-library part carries its format version from the start.
    QCOMPARE(QSettings(fixture.settingsPath(), QSettings::IniFormat).value(QStringLiteral("Libraries/Format")).toInt(),
             AppSettings::librariesFormat);
}

void tst_AppSettings::fileOfAnEarlierReleaseNamesNoLibrary()
{
    Fixture fixture;
    fixture.writeSettings("[AppConfig]\nStyle=black\nX=0\nY=0\nPra=\\x4e0a\\x6b21\\x8fdb\\x5ea6\n"
                          "Wro=a\\x65e5.png|\nSitem=b\\x6708.png|a\\x65e5.png|\n"
                          "Spra=\\x5168\\x90e8\\x5b57\\x6839\nSnum=1\nBm=true\n");

    AppSettings::load();

    QVERIFY(AppSettings::Lib.isEmpty());
    QCOMPARE(AppSettings::Wro, QStringLiteral("a日.png|"));
    QCOMPARE(AppSettings::Pra, QStringLiteral("上次进度"));
    QVERIFY(AppSettings::otherLibraries.isEmpty());
}

void tst_AppSettings::unwritableFileIsReported_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("CONFIG is a file") << "file";
    QTest::newRow("read-only folder") << "read-only";
}

void tst_AppSettings::unwritableFileIsReported()
{
    QFETCH(QString, obstacle);
    Fixture fixture;
    if (obstacle == QLatin1String("file")) {
        fixture.addFile(QStringLiteral("CONFIG"), "not a folder");
    } else {
        QVERIFY(QDir(fixture.path()).mkdir(QStringLiteral("CONFIG")));
        QFile::setPermissions(fixture.path() + QStringLiteral("/CONFIG"), QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(fixture.path() + QStringLiteral("/CONFIG")).isWritable())
            QSKIP("running with rights that write into read-only folders");
    }

    AppSettings::Wro = QStringLiteral("a.png|");
    QVERIFY(!AppSettings::save());
    QCOMPARE(AppSettings::Wro, QStringLiteral("a.png|"));

    // Once the obstacle is gone, the next write succeeds with everything.
    if (obstacle == QLatin1String("file"))
        QVERIFY(QFile::remove(fixture.path() + QStringLiteral("/CONFIG")));
    else
        QFile::setPermissions(fixture.path() + QStringLiteral("/CONFIG"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(AppSettings::save());
    QCOMPARE(fixture.stored(QStringLiteral("Wro")).toString(), QStringLiteral("a.png|"));
}

QTEST_GUILESS_MAIN(tst_AppSettings)
#include "tst_appsettings.moc"
