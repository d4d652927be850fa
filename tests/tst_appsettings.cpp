#include "settings/appsettings.h"
#include "fixture.h"

#include <QRegularExpression>
#include <QtTest>

// Where the companion windows were moved, by window name.
using Places = QMap<QString, QPoint>;
using LibraryProgresses = QMap<QString, LibraryProgress>;
Q_DECLARE_METATYPE(LibraryProgress)

// Says which field differs when a comparison fails.
char *toString(const LibraryProgress &progress)
{
    return QTest::toString(QStringList{progress.practisedSet, progress.collection, progress.savedOrder,
                                       progress.savedSet, QString::number(progress.savedPosition)}
                               .join(QLatin1String(" / ")));
}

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
    void entriesAreStoredApartFromRadicals_data();
    void entriesAreStoredApartFromRadicals();
    void aStaleWholeOrderGivesWayToSitem();
    void followsTheWorkingDirectory();
    void switchLibrary_data();
    void switchLibrary();
    void eachLibraryKeepsItsOwnProgress();
    void fileOfAnEarlierReleaseNamesNoLibrary();
    void unwritableFileIsReported_data();
    void unwritableFileIsReported();
    void soundIsOffUnlessTurnedOn_data();
    void soundIsOffUnlessTurnedOn();
    void soundSurvivesASaveAndLoad_data();
    void soundSurvivesASaveAndLoad();
    void missedWaysAreReadPerLibrary_data();
    void missedWaysAreReadPerLibrary();
    void missedWaysAreKeptPerLibraryAcrossARestart();
    void textPracticeIsRemembered_data();
    void textPracticeIsRemembered();
};

void tst_AppSettings::missingFileKeepsBuiltInValuesAndCreatesNothing()
{
    Fixture fixture;
    const Settings settings = AppSettings::load();

    QCOMPARE(settings.skin, QStringLiteral("silvery"));
    QCOMPARE(settings.windowPosition, QPoint(0, 0));
    QCOMPARE(settings.progress.practisedSet, QStringLiteral("全部字根"));
    QVERIFY(settings.progress.collection.isEmpty());
    QVERIFY(settings.progress.savedOrder.isEmpty());
    QVERIFY(settings.progress.savedSet.isEmpty());
    QCOMPARE(settings.progress.savedPosition, 0);
    QCOMPARE(settings.hintShown, true);
    QCOMPARE(settings.library, QStringLiteral("五笔86"));
    QVERIFY(settings.otherLibraries.isEmpty());
    QVERIFY(settings.companionPlaces.isEmpty());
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
    QTest::addColumn<Places>("places");

    QTest::newRow("complete") << QByteArray("[AppConfig]\nStyle=black\nX=12\nY=34\nPra=\\x6728\nWro=a.png|\n"
                                            "Sitem=b.png|\nSpra=\\x6728\nSnum=3\nBm=false\n")
                              << "black" << 12 << 34 << "木" << 3 << false << Places();
    QTest::newRow("no Bm switches the hint off")
        << QByteArray("[AppConfig]\nStyle=blue\n") << "blue" << 0 << 0 << "" << 0 << false << Places();
    QTest::newRow("no Style gives an empty skin name")
        << QByteArray("[AppConfig]\nBm=true\nX=5\n") << "" << 5 << 0 << "" << 0 << true << Places();
    QTest::newRow("empty group") << QByteArray("[AppConfig]\n") << "" << 0 << 0 << "" << 0 << false << Places();
    QTest::newRow("UTF-8 text, as a Qt 6 build writes it")
        << QStringLiteral("[AppConfig]\nStyle=black\nPra=木\nBm=true\n").toUtf8() << "black" << 0 << 0 << "木" << 0
        << true << Places();
    QTest::newRow("other group only") << QByteArray("[Other]\nStyle=gray\n") << "" << 0 << 0 << "" << 0 << false
                                      << Places();
    QTest::newRow("negative position") << QByteArray("[AppConfig]\nX=-40\nY=-7\n") << "" << -40 << -7 << "" << 0
                                       << false << Places();
    QTest::newRow("numbers that are not numbers read as 0")
        << QByteArray("[AppConfig]\nX=left\nY=1e3\nSnum=many\n") << "" << 0 << 0 << "" << 0 << false << Places();
    QTest::newRow("companion places")
        << QByteArray("[AppConfig]\nBm=true\n[Windows]\nFormat=1\nRadicalMap\\X=300\nRadicalMap\\Y=-20\n"
                      "Statistics\\X=0\nStatistics\\Y=0\n")
        << "" << 0 << 0 << "" << 0 << true << Places{{"RadicalMap", {300, -20}}, {"Statistics", {0, 0}}};
    QTest::newRow("a place that is not two numbers is ignored")
        << QByteArray("[Windows]\nFormat=1\nRadicalMap\\X=left\nRadicalMap\\Y=4\nStatistics\\X=7\nStatistics\\Y=8\n")
        << "" << 0 << 0 << "" << 0 << false << Places{{"Statistics", {7, 8}}};
    QTest::newRow("a place missing a number is ignored")
        << QByteArray("[Windows]\nFormat=1\nRadicalMap\\X=5\nStatistics\\Y=6\n")
        << "" << 0 << 0 << "" << 0 << false << Places();
}

void tst_AppSettings::loadReadsWhatTheFileHolds()
{
    QFETCH(QByteArray, content);
    Fixture fixture;
    fixture.writeSettings(content);

    const Settings settings = AppSettings::load();

    QTEST(settings.skin, "style");
    QTEST(settings.windowPosition.x(), "x");
    QTEST(settings.windowPosition.y(), "y");
    QTEST(settings.progress.practisedSet, "pra");
    QTEST(settings.progress.savedPosition, "snum");
    QTEST(settings.hintShown, "bm");
    QTEST(settings.companionPlaces, "places");
}

void tst_AppSettings::saveWritesEveryKey()
{
    Fixture fixture;
    QVERIFY(AppSettings::save(Settings()));

    const QString text = QString::fromLatin1(fixture.settingsBytes());
    // Windows' QSettings ends its lines with CRLF.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    QStringList keys;
    for (const QString &line : lines.mid(1))
        keys << line.section(QLatin1Char('='), 0, 0);
    keys.sort();
    QCOMPARE(lines.value(0), QStringLiteral("[AppConfig]"));
    // Qt's INI writer orders the keys itself. Nothing else is remembered
    // yet, so no other group is written.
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
    QTest::addColumn<Places>("places");

    QTest::newRow("defaults") << "silvery" << 0 << 0 << "" << 0 << true << Places();
    QTest::newRow("negative position") << "dev" << -120 << -3 << "" << 0 << false << Places();
    QTest::newRow("extreme position") << "gray" << INT_MAX << INT_MIN << "" << -1 << true << Places();
    QTest::newRow("collection with CJK names") << "white" << 10 << 20 << "d木.png|a日.png|" << 7 << false << Places();
    QTest::newRow("names with blanks and markup") << "blue" << 1 << 1 << "a b.png|<&>.png|" << 2 << true << Places();
    QTest::newRow("one companion place") << "silvery" << 0 << 0 << "" << 0 << true
                                         << Places{{"RadicalMap", {640, 80}}};
    QTest::newRow("companion places at the extremes")
        << "black" << 5 << 6 << "a.png|" << 1 << false
        << Places{{"RadicalMap", {INT_MIN, -1}}, {"Statistics", {INT_MAX, 0}}};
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
    QFETCH(Places, places);
    Settings written;
    written.skin = style;
    written.windowPosition = QPoint(x, y);
    written.progress.collection = wro;
    written.progress.savedOrder = wro;
    written.progress.savedSet = QStringLiteral("错字收集");
    written.progress.savedPosition = snum;
    written.hintShown = bm;
    written.companionPlaces = places;
    QVERIFY(AppSettings::save(written));

    const Settings settings = AppSettings::load();

    QCOMPARE(settings.skin, style);
    QCOMPARE(settings.windowPosition, QPoint(x, y));
    QCOMPARE(settings.progress.collection, wro);
    QCOMPARE(settings.progress.savedOrder, wro);
    QCOMPARE(settings.progress.savedSet, QStringLiteral("错字收集"));
    QCOMPARE(settings.progress.savedPosition, snum);
    QCOMPARE(settings.hintShown, bm);
    QCOMPARE(settings.companionPlaces, places);
    // The [Windows] part carries its format version, and is left out while
    // no window was moved.
    const QSettings file(fixture.settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.childGroups().contains(QStringLiteral("Windows")), !places.isEmpty());
    QCOMPARE(file.value(QStringLiteral("Windows/Format"), 0).toInt(), places.isEmpty() ? 0 : AppSettings::windowsFormat);
}

// Wro and Sitem keep only pictures' names, which every release reads; the
// entries of character sets go under keys earlier releases skip.
void tst_AppSettings::entriesAreStoredApartFromRadicals_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("radicals");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("collectionRead"); // radicals first, then entries

    QTest::newRow("radicals only") << "a日.png|b子.png|" << "a日.png|b子.png|" << "" << "a日.png|b子.png|";
    QTest::newRow("entries only") << "常用字500/的|常用词/中国|" << "" << "常用字500/的|常用词/中国|"
                                  << "常用字500/的|常用词/中国|";
    QTest::newRow("mixed") << "常用字500/的|a日.png|常用词/中国|b子.png|" << "a日.png|b子.png|"
                           << "常用字500/的|常用词/中国|" << "a日.png|b子.png|常用字500/的|常用词/中国|";
}

void tst_AppSettings::entriesAreStoredApartFromRadicals()
{
    QFETCH(QString, names);
    QFETCH(QString, radicals);
    QFETCH(QString, entries);
    Fixture fixture;
    Settings written;
    written.progress.collection = names;
    written.progress.savedOrder = names;
    written.progress.savedPosition = 2;
    QVERIFY(AppSettings::save(written));

    QCOMPARE(fixture.stored(QStringLiteral("Wro")).toString(), radicals);
    QCOMPARE(fixture.stored(QStringLiteral("Sitem")).toString(), radicals);
    QCOMPARE(fixture.stored(QStringLiteral("WroEntries")).toString(), entries);
    // The saved order keeps its own order, entries and radicals together.
    QCOMPARE(fixture.stored(QStringLiteral("SitemAll")).toString(), entries.isEmpty() ? QString() : names);

    const Settings read = AppSettings::load();
    QTEST(read.progress.collection, "collectionRead");
    QCOMPARE(read.progress.savedOrder, names);
    QCOMPARE(read.progress.savedPosition, 2);
}

void tst_AppSettings::aStaleWholeOrderGivesWayToSitem()
{
    Fixture fixture;
    // An earlier release saved new progress (Sitem) and left SitemAll as it was.
    fixture.writeSettings(QByteArray("[AppConfig]\nSitem=c\\x53c8.png|\nSnum=1\n"
                                     "SitemAll=a\\x65e5.png|x/\\x7684|\nWroEntries=x/\\x7684|\nWro=\n"));
    const Settings read = AppSettings::load();
    QCOMPARE(read.progress.savedOrder, QStringLiteral("c又.png|"));
    QCOMPARE(read.progress.collection, QStringLiteral("x/的|"));
}

void tst_AppSettings::nonAsciiTextIsStoredAsEscapes()
{
    Fixture fixture;
    Settings settings;
    settings.hintShown = false;
    QVERIFY(AppSettings::save(settings));

    // Windows' QSettings ends its lines with CRLF.
    const QByteArray bytes = fixture.settingsBytes().replace("\r\n", "\n");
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
    Settings settings;
    settings.windowPosition.setX(77);
    QVERIFY(AppSettings::save(settings));
    {
        Fixture second;
        Settings there = AppSettings::load();
        QCOMPARE(there.windowPosition.x(), 0);
        there.windowPosition.setY(5);
        QVERIFY(AppSettings::save(there));
        QCOMPARE(second.stored(QStringLiteral("Y")).toInt(), 5);
    }
    QCOMPARE(first.stored(QStringLiteral("X")).toInt(), 77);
    QCOMPARE(first.stored(QStringLiteral("Y")).toInt(), 0);
}

namespace {

LibraryProgress practisedProgress(const QString &collection)
{
    LibraryProgress progress;
    progress.practisedSet = QStringLiteral("横区");
    progress.collection = collection;
    progress.savedOrder = QStringLiteral("f土.png|g王.png|");
    progress.savedSet = QStringLiteral("横区");
    progress.savedPosition = 2;
    return progress;
}

} // namespace

void tst_AppSettings::switchLibrary_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<LibraryProgress>("progressBefore");
    QTest::addColumn<LibraryProgresses>("othersBefore");
    QTest::addColumn<LibraryProgress>("progressAfter");
    QTest::addColumn<LibraryProgresses>("othersAfter");

    const LibraryProgress fresh;
    const LibraryProgress wubi = practisedProgress(QStringLiteral("g王.png|"));
    const LibraryProgress cangjie = practisedProgress(QStringLiteral("a日.png|"));
    const QString other = QStringLiteral("仓颉|&<\"'");

    QTest::newRow("a new library starts afresh, the one left is kept")
        << other << wubi << LibraryProgresses() << fresh << LibraryProgresses{{"五笔86", wubi}};
    QTest::newRow("a remembered library comes back and leaves the others")
        << other << wubi << LibraryProgresses{{other, cangjie}} << cangjie << LibraryProgresses{{"五笔86", wubi}};
    QTest::newRow("a library left untouched needs no entry")
        << other << fresh << LibraryProgresses() << fresh << LibraryProgresses();
    QTest::newRow("a library left untouched drops its old entry")
        << other << fresh << LibraryProgresses{{"五笔86", wubi}, {other, cangjie}} << cangjie << LibraryProgresses();
    QTest::newRow("the library in force changes nothing")
        << "五笔86" << wubi << LibraryProgresses{{other, cangjie}} << wubi << LibraryProgresses{{other, cangjie}};
}

void tst_AppSettings::switchLibrary()
{
    QFETCH(QString, chosen);
    QFETCH(LibraryProgress, progressBefore);
    QFETCH(LibraryProgresses, othersBefore);
    Settings settings;
    settings.library = QStringLiteral("五笔86");
    settings.progress = progressBefore;
    settings.otherLibraries = othersBefore;

    settings.switchLibrary(chosen);

    QCOMPARE(settings.library, chosen);
    QTEST(settings.progress, "progressAfter");
    QTEST(settings.otherLibraries, "othersAfter");
}

void tst_AppSettings::eachLibraryKeepsItsOwnProgress()
{
    Fixture fixture;
    Settings settings;
    settings.library = QStringLiteral("五笔86");
    settings.progress = practisedProgress(QStringLiteral("g王.png|"));

    settings.switchLibrary(QStringLiteral("仓颉|&<\"'"));
    settings.progress.collection = QStringLiteral("a日.png|");
    QVERIFY(AppSettings::save(settings));

    Settings loaded = AppSettings::load();
    QCOMPARE(loaded.library, QStringLiteral("仓颉|&<\"'"));
    QCOMPARE(loaded.progress.collection, QStringLiteral("a日.png|"));

    loaded.switchLibrary(QStringLiteral("五笔86"));
    QCOMPARE(loaded.progress.practisedSet, QStringLiteral("横区"));
    QCOMPARE(loaded.progress.collection, QStringLiteral("g王.png|"));
    QCOMPARE(loaded.progress.savedOrder, QStringLiteral("f土.png|g王.png|"));
    QCOMPARE(loaded.progress.savedSet, QStringLiteral("横区"));
    QCOMPARE(loaded.progress.savedPosition, 2);
    QCOMPARE(loaded.otherLibraries.value(QStringLiteral("仓颉|&<\"'")).collection, QStringLiteral("a日.png|"));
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

    const Settings settings = AppSettings::load();

    QVERIFY(settings.library.isEmpty());
    QCOMPARE(settings.progress.collection, QStringLiteral("a日.png|"));
    QCOMPARE(settings.progress.practisedSet, QStringLiteral("上次进度"));
    QVERIFY(settings.otherLibraries.isEmpty());
    QVERIFY(settings.companionPlaces.isEmpty());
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

    Settings settings;
    settings.progress.collection = QStringLiteral("a.png|");
    QVERIFY(!AppSettings::save(settings));

    // Once the obstacle is gone, the next write succeeds with everything.
    if (obstacle == QLatin1String("file"))
        QVERIFY(QFile::remove(fixture.path() + QStringLiteral("/CONFIG")));
    else
        QFile::setPermissions(fixture.path() + QStringLiteral("/CONFIG"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(AppSettings::save(settings));
    QCOMPARE(fixture.stored(QStringLiteral("Wro")).toString(), QStringLiteral("a.png|"));
}

void tst_AppSettings::missedWaysAreReadPerLibrary_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("inForce");  // 可省键词 of the library in force
    QTest::addColumn<QString>("other");    // of the library "cangjie"
    QTest::addColumn<QStringList>("keys"); // the keys of [AppConfig] after a save, sorted

    // As the release before 可省键词 writes it: read, and saved back with the same keys.
    const QByteArray earlier("[AppConfig]\nLib=wubi\nPra=\\x6728\nWro=a.png|\nWroEntries=x/\\x6728|\n"
                             "Sitem=\nSpra=\nSnum=0\nBm=true\nStyle=black\nX=0\nY=0\n"
                             "[Libraries]\nFormat=1\ncangjie\\Pra=\\x6728\ncangjie\\Wro=\ncangjie\\Sitem=\n"
                             "cangjie\\Spra=\ncangjie\\Snum=0\n");
    const QStringList earlierKeys{"Bm", "Lib", "Pra", "Sitem", "Snum", "Spra", "Style", "Wro", "WroEntries", "X", "Y"};
    QTest::newRow("a file from before 可省键词") << earlier << "" << "" << earlierKeys;
    QTest::newRow("each library its own")
        << QByteArray(earlier).replace("Snum=0\nBm", "Snum=0\nMissed=x/\\x660e\\x6708|x/\\x524d|\nBm")
                              .append("cangjie\\Missed=y/\\x65e5|\n")
        << QStringLiteral("x/明月|x/前|") << QStringLiteral("y/日|") << (earlierKeys + QStringList{"Missed"});
}

void tst_AppSettings::missedWaysAreReadPerLibrary()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, keys);
    Fixture fixture;
    fixture.writeSettings(content);

    const Settings settings = AppSettings::load();
    QCOMPARE(settings.library, QStringLiteral("wubi"));
    QTEST(settings.progress.missedWays, "inForce");
    QTEST(settings.otherLibraries.value(QStringLiteral("cangjie")).missedWays, "other");
    // What was there before is read as it was.
    QCOMPARE(settings.progress.collection, QStringLiteral("a.png|x/木|"));
    QCOMPARE(settings.otherLibraries.value(QStringLiteral("cangjie")).practisedSet, QStringLiteral("木"));

    QVERIFY(AppSettings::save(settings));
    QSettings file(fixture.settingsPath(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("AppConfig"));
    QStringList written = file.childKeys();
    written.sort();
    keys.sort();
    QCOMPARE(written, keys);
}

// 可省键词 goes with its library: kept for the one in force and the one
// switched away from, through a save and a load as at a restart.
void tst_AppSettings::missedWaysAreKeptPerLibraryAcrossARestart()
{
    Fixture fixture;
    Settings settings;
    settings.library = QStringLiteral("五笔86");
    settings.progress.missedWays = QStringLiteral("常用词/明月|常用字/前|");
    settings.switchLibrary(QStringLiteral("仓颉"));
    QVERIFY(settings.progress.missedWays.isEmpty());
    settings.progress.missedWays = QStringLiteral("常用字/日|");
    QVERIFY(AppSettings::save(settings));

    Settings loaded = AppSettings::load();
    QCOMPARE(loaded.progress.missedWays, QStringLiteral("常用字/日|"));
    loaded.switchLibrary(QStringLiteral("五笔86"));
    QCOMPARE(loaded.progress.missedWays, QStringLiteral("常用词/明月|常用字/前|"));
    QCOMPARE(loaded.otherLibraries.value(QStringLiteral("仓颉")).missedWays, QStringLiteral("常用字/日|"));
}

void tst_AppSettings::textPracticeIsRemembered_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("segmentLength");
    QTest::addColumn<int>("goalSpeed");
    QTest::addColumn<int>("goalAccuracy");
    QTest::newRow("a file of an earlier release") << QByteArray("[AppConfig]\nBm=true\n") << 100 << 0 << 0;
    QTest::newRow("set") << QByteArray("[Texts]\nFormat=1\nSegmentLength=250\nGoalSpeed=80\nGoalAccuracy=95\n") << 250
                         << 80 << 95;
    // A value out of its range keeps the default, the others stand.
    QTest::newRow("out of range")
        << QByteArray("[Texts]\nFormat=1\nSegmentLength=3\nGoalSpeed=-5\nGoalAccuracy=150\n") << 100 << 0 << 0;
    QTest::newRow("the whole text") << QByteArray("[Texts]\nFormat=1\nSegmentLength=0\n") << 0 << 0 << 0;
    QTest::newRow("not numbers") << QByteArray("[Texts]\nSegmentLength=long\nGoalSpeed=60\n") << 100 << 60 << 0;
}

void tst_AppSettings::textPracticeIsRemembered()
{
    QFETCH(QByteArray, content);
    QFETCH(int, segmentLength);
    QFETCH(int, goalSpeed);
    QFETCH(int, goalAccuracy);
    Fixture fixture;
    fixture.writeSettings(content);
    Settings settings = AppSettings::load();
    QCOMPARE(settings.texts.segmentLength, segmentLength);
    QCOMPARE(settings.texts.goalSpeed, goalSpeed);
    QCOMPARE(settings.texts.goalAccuracy, goalAccuracy);
    // Saved and read again it stays; the defaults write no part at all.
    QVERIFY(AppSettings::save(settings));
    const Settings again = AppSettings::load();
    QCOMPARE(again.texts.segmentLength, segmentLength);
    QCOMPARE(again.texts.goalSpeed, goalSpeed);
    QCOMPARE(again.texts.goalAccuracy, goalAccuracy);
    const bool defaults = segmentLength == 100 && goalSpeed == 0 && goalAccuracy == 0;
    const QSettings file(fixture.settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.childGroups().contains(QStringLiteral("Texts")), !defaults);
    QCOMPARE(file.value(QStringLiteral("Texts/Format"), 0).toInt(), defaults ? 0 : AppSettings::textsFormat);
}

QTEST_GUILESS_MAIN(tst_AppSettings)

void tst_AppSettings::soundIsOffUnlessTurnedOn_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<bool>("soundOn");

    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("a file of an earlier release")
        << QByteArray("[AppConfig]\nStyle=black\nBm=true\nLib=\\x4ed3\\x9889\n") << false;
    QTest::newRow("turned on") << QByteArray("[AppConfig]\nBm=true\n[Sound]\nFormat=1\nOn=true\n") << true;
    QTest::newRow("turned off") << QByteArray("[Sound]\nFormat=1\nOn=false\n") << false;
    QTest::newRow("not a yes") << QByteArray("[Sound]\nFormat=1\nOn=loud\n") << false;
}

void tst_AppSettings::soundIsOffUnlessTurnedOn()
{
    QFETCH(QByteArray, content);
    Fixture fixture;
    if (!content.isEmpty())
        fixture.writeSettings(content);

    QTEST(AppSettings::load().soundOn, "soundOn");
    QCOMPARE(Settings().soundOn, false);
}

void tst_AppSettings::soundSurvivesASaveAndLoad_data()
{
    QTest::addColumn<bool>("soundOn");

    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void tst_AppSettings::soundSurvivesASaveAndLoad()
{
    QFETCH(bool, soundOn);
    Fixture fixture;
    // Turned on once before: turning it off must stick too.
    Settings written;
    written.soundOn = true;
    QVERIFY(AppSettings::save(written));
    written.soundOn = soundOn;
    QVERIFY(AppSettings::save(written));

    QCOMPARE(AppSettings::load().soundOn, soundOn);
    // Its part of the file has a format version, and is left out while the
    // sound is off, as a file of an earlier release has it.
    const QSettings file(fixture.settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.childGroups().contains(QStringLiteral("Sound")), soundOn);
    QCOMPARE(file.value(QStringLiteral("Sound/Format"), 0).toInt(), soundOn ? AppSettings::soundFormat : 0);
}

#include "tst_appsettings.moc"
