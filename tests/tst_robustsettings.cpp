// Whatever the settings file holds, the main window comes up usable, keeps
// its practice state consistent and takes nothing from outside its library.

#include "fixture.h"
#include "practicewindow.h"
#include "robustinvariants.h"
#include "robustsettingsfile.h"

#include "frame/skin.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QtTest>

#include <algorithm>

namespace {

const QString kAll = QStringLiteral("全部字根");
const QString kDecoyItem = QStringLiteral("d-decoy.png");
// Stands for the decoy folder's absolute path in the rows below.
const QByteArray kDecoyPath = "@DECOY@";

// The settings file text "[AppConfig]" followed by the given lines.
QByteArray appConfig(const QByteArray &lines)
{
    return "[AppConfig]\n" + lines;
}

// Keeps the NUL bytes a literal holds.
template<std::size_t size>
QByteArray raw(const char (&text)[size])
{
    return QByteArray(text, int(size - 1));
}

QByteArray repeated(const QByteArray &part, int totalBytes)
{
    return part.repeated(totalBytes / part.size());
}

bool onAScreen(const QRect &frame)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return std::any_of(screens.cbegin(), screens.cend(),
                       [&](const QScreen *screen) { return screen->geometry().intersects(frame); });
}

} // namespace

class tst_RobustSettings : public QObject
{
    Q_OBJECT

private slots:
    void aBadFileLeavesAUsableWindow_data();
    void aBadFileLeavesAUsableWindow();
};

void tst_RobustSettings::aBadFileLeavesAUsableWindow_data()
{
    QTest::addColumn<QByteArray>("content");

    // Written as QSettings escapes them.
    const QByteArray all = "\\x5168\\x90e8\\x5b57\\x6839";
    const QByteArray collection = "\\x9519\\x5b57\\x6536\\x96c6";
    const QByteArray progress = "\\x4e0a\\x6b21\\x8fdb\\x5ea6";

    QByteArray garbage(4096, '\0');
    QRandomGenerator bytes(7);
    for (char &byte : garbage)
        byte = char(bytes.bounded(256));
    QTest::newRow("garbage bytes") << garbage;
    QTest::newRow("garbage after the group") << appConfig(garbage);
    QTest::newRow("only NUL bytes") << QByteArray(512, '\0');
    QTest::newRow("NUL bytes in values")
        << appConfig(raw("Style=bl\0ack\nPra=\0\nWro=a.png\0|b.png|\0\nSitem=\0\0|\nSnum=\0\n"));
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + appConfig("Pra=\\x6728\nWro=a.png|\nBm=true\n");
    QTest::newRow("CRLF line ends")
        << QByteArray("[AppConfig]\r\nPra=" + progress + "\r\nSitem=a.png|b.png|\r\nSpra=" + all
                      + "\r\nSnum=2\r\nWro=c.png|\r\nBm=true\r\n");
    QTest::newRow("numbers beyond 32 bits")
        << appConfig("X=99999999999999999999\nY=-99999999999999999999\nPra=" + progress
                     + "\nSitem=a.png|b.png|\nSpra=" + all + "\nSnum=99999999999999999999\n");
    QTest::newRow("largest numbers") << appConfig("X=2147483647\nY=2147483647\nPra=" + progress
                                                  + "\nSitem=a.png|b.png|\nSpra=" + all + "\nSnum=2147483647\n");
    QTest::newRow("smallest numbers") << appConfig("X=-2147483648\nY=-2147483648\nPra=" + progress
                                                   + "\nSitem=a.png|b.png|\nSpra=" + all + "\nSnum=-2147483648\n");
    QTest::newRow("position past the saved order")
        << appConfig("Pra=" + progress + "\nSitem=a.png|b.png|\nSpra=" + all + "\nSnum=3\n");
    QTest::newRow("numbers that are no numbers")
        << appConfig("X=abc\nY=1e9\nPra=" + progress + "\nSitem=a.png|\nSpra=" + all + "\nSnum=0x10\nBm=maybe\n");
    QTest::newRow("1 MB collection practised") << appConfig("Pra=" + collection + "\nWro=" + repeated("a.png|", 1 << 20));
    QTest::newRow("1 MB name collected") << appConfig("Pra=" + collection + "\nWro=" + QByteArray(1 << 20, 'x'));
    QTest::newRow("1 MB saved order resumed")
        << appConfig("Pra=" + progress + "\nSpra=" + all + "\nSnum=100000\nSitem=" + repeated("b.png|", 1 << 20));
    QTest::newRow("list value") << appConfig("Wro=a.png, b.png\nPra=" + collection + "\n");
    QTest::newRow("serialised value") << appConfig("Wro=@Variant(\\0\\0\\0\\x7f\\xff\\xff\\xff)\nSitem=@ByteArray(a.png|)\n"
                                                   "Pra=@Rect(0 0 1 1)\nSnum=@Variant(\\0\\0\\0\\n)\n");
    QTest::newRow("quotes and escapes left open") << appConfig("Pra=\"\\x\nWro=\"a.png|\\\nStyle=\\");
    QTest::newRow("header left open") << QByteArray("[AppConfig\nPra=..\nWro=a.png|\n");
    QTest::newRow("skin naming a path") << appConfig("Style=../../../../etc/passwd\n");

    QTest::newRow("set ..") << appConfig("Pra=..\n");
    QTest::newRow("set .") << appConfig("Pra=.\n");
    QTest::newRow("set ../decoy") << appConfig("Pra=../decoy\n");
    QTest::newRow("set through another set") << appConfig("Pra=" + all + "/../../decoy\n");
    QTest::newRow("set by absolute path") << appConfig("Pra=" + kDecoyPath + "\n");
    QTest::newRow("set /etc") << appConfig("Pra=/etc\n");
    QTest::newRow("set .. cut by a NUL") << appConfig(raw("Pra=..\0\n"));
    QTest::newRow("saved set .. cut by a NUL")
        << appConfig("Pra=" + progress + raw("\nSpra=..\0\nSitem=d-decoy.png|\nSnum=1\n"));
    QTest::newRow("saved set ..") << appConfig("Pra=" + progress + "\nSpra=..\nSitem=a.png|\nSnum=1\n");
    QTest::newRow("saved set ../decoy")
        << appConfig("Pra=" + progress + "\nSpra=../decoy\nSitem=d-decoy.png|\nSnum=1\n");
    QTest::newRow("saved set by absolute path")
        << appConfig("Pra=" + progress + "\nSpra=" + kDecoyPath + "\nSitem=d-decoy.png|\nSnum=1\n");
    QTest::newRow("saved names leaving the set")
        << appConfig("Pra=" + progress + "\nSpra=" + all + "\nSitem=../../decoy/d-decoy.png|" + kDecoyPath
                     + "/d-decoy.png|\nSnum=1\n");
    QTest::newRow("collected names leaving the set")
        << appConfig("Pra=" + collection + "\nWro=../../decoy/d-decoy.png|" + kDecoyPath + "/d-decoy.png|..|\n");
}

void tst_RobustSettings::aBadFileLeavesAUsableWindow()
{
    QFETCH(QByteArray, content);
    Fixture fixture;
    fixture.addSet(kAll, {QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png")});
    fixture.addSet(QStringLiteral("木"), {QStringLiteral("m.png")});
    // A set-like folder beside the library and a picture beside the library
    // root, which no setting may reach.
    const QString decoy = fixture.path() + QStringLiteral("/decoy");
    QVERIFY(QDir().mkpath(decoy));
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(decoy + QLatin1Char('/') + kDecoyItem));
    QVERIFY(red.save(fixture.path() + QLatin1Char('/') + kDecoyItem));

    fixture.writeSettings(QByteArray(content).replace(kDecoyPath, decoy.toUtf8()));
    const Settings settings = AppSettings::load();
    Skin::applySkin(settings.skin);
    PracticeWindow practice(fixture.libraryRoot(), settings);
    // Shown is enough: the keys and clicks below go to their widgets
    // directly, so whether the window system made the window active (not
    // always so under Wine, while other windows come and go) says nothing of
    // what the settings did to it. A place off every screen is taken as it
    // is, and there the windows platform never exposes the window.
    practice.window.show();
    if (onAScreen(practice.window.frameGeometry()))
        QVERIFY(QTest::qWaitForWindowExposed(&practice.window));

    // The first inconsistency seen, with the step after which it was seen.
    QString firstFault;
    const auto checkConsistent = [&](const char *after) {
        QString fault = RobustInvariants::practiceFault(practice.window, fixture.libraryRoot());
        // The decoy's name is listed only where the file itself names it.
        if (fault.isEmpty() && !content.contains(kDecoyItem.toUtf8())
            && practice.session().items().contains(kDecoyItem))
            fault = QStringLiteral("the decoy folder is listed");
        if (firstFault.isEmpty() && !fault.isEmpty())
            firstFault = QStringLiteral("after %1: %2").arg(QString::fromUtf8(after), fault);
    };
    checkConsistent("starting");

    // The window is usable: answers, the buttons and every set work.
    for (int round = 0; round < 3; ++round) {
        practice.press(Qt::Key_unknown, practice.session().code());
        checkConsistent("a right answer");
        practice.press(Qt::Key_unknown, QStringLiteral("\x01"));
        checkConsistent("a wrong answer");
        QTest::mouseClick(practice.next, Qt::LeftButton);
        checkConsistent("下一个");
        QTest::mouseClick(practice.shuffle, Qt::LeftButton);
        checkConsistent("乱序");
    }
    for (int entry = 0; entry < practice.sets->count(); ++entry) {
        practice.choose(practice.sets->itemText(entry));
        checkConsistent("choosing a set");
        practice.press(Qt::Key_unknown, practice.session().code());
        checkConsistent("a right answer");
    }

    QVERIFY2(firstFault.isEmpty(), qPrintable(firstFault));

    // Saving the progress writes a whole file again.
    QTest::mouseClick(practice.save, Qt::LeftButton);
    const SettingsOnDisk stored = SettingsOnDisk::read(fixture.settingsPath());
    QCOMPARE(stored.status, QSettings::NoError);
    for (const QString &key : SettingsOnDisk::keyNames())
        QVERIFY2(stored.values.contains(key), qPrintable(key));
    // Names holding a '/' are stored apart from the radicals' (they stand
    // for entries of character sets); read back, the file holds them all,
    // the collection as a set, the saved order in its order.
    const LibraryProgress reread = AppSettings::load().progress;
    const auto names = [](const QString &stored) {
        QStringList list = stored.split(QLatin1Char('|'), Qt::SkipEmptyParts);
        list.sort();
        return list;
    };
    QCOMPARE(names(reread.collection), names(practice.settings().progress.collection));
    QCOMPARE(reread.savedOrder, practice.settings().progress.savedOrder);
}

QTEST_MAIN(tst_RobustSettings)
#include "tst_robustsettings.moc"
