/*
 * Drives the real main window over library folders that each test writes to disk, and checks which
 * library is in force, which sets it offers and whose collection and progress it shows. Libraries
 * fills the folders and hands out a catalogue, which goes into MainWindow with the settings and a
 * fixed draw. The tests then act through the controller, the widgets or the context menu, and read
 * the outcome from the live settings or from the stored file. Folders must be complete before the
 * catalogue is made, and a restart is played by building a second window from the stored settings.
 */
#include "fixture.h"
#include "modaldriver.h"
#include "practicewindow.h"

#include "library/librarycatalogue.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QtTest>

namespace {

// The window falls back to kWubi when the settings name no library or one that is gone, so several
// tests take it as the start without choosing it.
const QString kWubi = QStringLiteral("五笔86");
const QString kCangjie = QStringLiteral("仓颉");
const QString kAll = QStringLiteral("全部字根");

// A program folder holding the bundled libraries 五笔86 and 仓颉 in 字根库,
// and the working folder of the fixture for the user's own 字根库.
class Libraries
{
public:
    // Only a reference to the fixture is kept, so the fixture must be declared before this object
    // and outlive it. The member is initialised before the body runs, which matters because
    // bundled() reads it.
    explicit Libraries(const Fixture &fixture)
        : fixture(fixture)
    {
        // The two libraries differ on purpose: Wubi has an extra set 横区 and Cangjie has just the
        // full one, so a switch shows up in the list of sets. The first letter of a picture's name
        // is the code the tests type for it.
        addSet(bundled(), kWubi, kAll, {"g王.png", "f土.png"});
        addSet(bundled(), kWubi, QStringLiteral("横区"), {"g王.png", "f土.png"});
        addSet(bundled(), kCangjie, kAll, {"a日.png", "b月.png"});
    }

    // bundled() and own() lie in separate folders below the fixture, so a library of the same name
    // can exist in both.
    QString bundled() const { return fixture.path() + QStringLiteral("/program/字根库"); }
    QString own() const { return fixture.path() + QStringLiteral("/字根库"); }
    // The legacy folder is empty unless a test passes one; the upgrade test does so to stand for a
    // radical folder kept beside the program.
    LibraryCatalogue catalogue(const QString &legacy = {}) const { return LibraryCatalogue(bundled(), own(), legacy); }

    // Writes one small green picture per item, since the window loads real image files. A failed
    // QVERIFY in here leaves only this helper: the test is marked as failed but its body runs on.
    void addSet(const QString &folder, const QString &library, const QString &set, const QStringList &items) const
    {
        const QString path = folder + QLatin1Char('/') + library + QLatin1Char('/') + set;
        // mkpath creates the missing parents and succeeds on an existing folder, so sets can be
        // added to one library in several calls.
        QVERIFY(QDir().mkpath(path));
        for (const QString &item : items) {
            QImage picture(20, 20, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            QVERIFY(picture.save(path + QLatin1Char('/') + item, "png"));
        }
    }

private:
    const Fixture &fixture;
};

// The shuffle keeps the listing order, so tests know which radical comes first.
const PracticeSession::RandomDraw kListingOrder = [] { return 0u; };

// Keeps the order of the box, so a comparison with the result checks the order of the sets as well
// as their presence.
QStringList setsIn(const QComboBox *box)
{
    QStringList sets;
    for (int i = 0; i < box->count(); ++i)
        sets << box->itemText(i);
    return sets;
}

} // namespace

// QTest runs each private slot as a test, and takes the rows for a slot from the slot of the same
// name ending in _data. The tests share no state: each one builds its own Fixture, Libraries and
// window.
class tst_LibraryWindow : public QObject
{
    Q_OBJECT

private slots:
    void newUserStartsInTheDefaultLibrary();
    void choosingALibrarySwitchesTheSets();
    void collectionAndProgressBelongToTheirLibrary();
    void upgradeKeepsTheCollectionAndProgress_data();
    void upgradeKeepsTheCollectionAndProgress();
    void vanishedLibraryOpensTheDefaultAndLosesNothing();
    void ownLibraryIsListedAndWins();
    void libraryWithoutAllRadicalsStillPractisesItsCollection();
    void menuListsTheLibrariesWithTheOneInForceChecked();
    void failedWriteIsToldOnceAndSaveSaysSo();
    void storedListWithoutFinalSeparatorStaysApart();
};

void tst_LibraryWindow::newUserStartsInTheDefaultLibrary()
{
    Fixture fixture;
    Libraries libraries(fixture);
    MainWindow window(libraries.catalogue(), Settings{}, kListingOrder);

    QCOMPARE(window.controller().libraryName(), kWubi);
    // The library's own sets sit between the review entry in front and the weak radicals,
    // collection and last progress behind. 全部字根 comes before 横区.
    QCOMPARE(setsIn(window.findChild<QComboBox *>(QStringLiteral("comboBox"))),
             (QStringList{"今日复习", kAll, "横区", "薄弱字根", "错字收集", "上次进度"}));
    // The listing is sorted: f土 comes before g王 although addSet got them the other way round.
    QCOMPARE(window.controller().session().item(), QStringLiteral("f土.png"));
    QVERIFY2(!fixture.settingsExist(), "starting writes nothing");
}

void tst_LibraryWindow::choosingALibrarySwitchesTheSets()
{
    Fixture fixture;
    Libraries libraries(fixture);
    MainWindow window(libraries.catalogue(), Settings{}, kListingOrder);

    window.controller().chooseLibrary(kCangjie);

    QCOMPARE(window.controller().libraryName(), kCangjie);
    // 横区 is gone from the list because the Cangjie folder has no such set, while the entries
    // around the sets stay.
    QCOMPARE(setsIn(window.findChild<QComboBox *>(QStringLiteral("comboBox"))),
             (QStringList{"今日复习", kAll, "薄弱字根", "错字收集", "上次进度"}));
    QCOMPARE(window.controller().session().item(), QStringLiteral("a日.png"));
    // The choice is in the file straight after the switch, without a press on the save button.
    QCOMPARE(fixture.stored(QStringLiteral("Lib")).toString(), kCangjie);

    // Remembered across restarts.
    MainWindow again(libraries.catalogue(), fixture.storedSettings(), kListingOrder);
    QCOMPARE(again.controller().libraryName(), kCangjie);
}

void tst_LibraryWindow::collectionAndProgressBelongToTheirLibrary()
{
    Fixture fixture;
    Libraries libraries(fixture);
    MainWindow window(libraries.catalogue(), Settings{}, kListingOrder);
    // A reference into the live settings, not a copy: after each switch it shows the progress of
    // the library then in force, which the checks below depend on.
    const LibraryProgress &progress = window.controller().settings().progress;
    QLineEdit *code = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    // The handler is called directly by sendEvent and has finished when press returns, so the
    // settings can be compared at once.
    auto press = [code](const QString &text) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, text);
        QCoreApplication::sendEvent(code, &down);
    };

    press(QStringLiteral("x")); // f土 wrong
    // Saves the order and position that are compared after the switch there and back.
    window.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
    QCOMPARE(progress.collection, QStringLiteral("f土.png|"));

    window.controller().chooseLibrary(kCangjie);
    QVERIFY2(progress.collection.isEmpty(), "a Wubi radical never shows up in the Cangjie collection");
    press(QStringLiteral("x")); // a日 wrong
    QCOMPARE(progress.collection, QStringLiteral("a日.png|"));

    window.controller().chooseLibrary(kWubi);
    QCOMPARE(progress.collection, QStringLiteral("f土.png|"));
    QCOMPARE(progress.savedOrder, QStringLiteral("f土.png|g王.png|"));
    // Positions count from 1. The wrong answer did not move on, so f土, first in the order, is
    // still the current radical.
    QCOMPARE(progress.savedPosition, 1);

    // The file holds both, and a restart in Cangjie finds its own collection.
    window.controller().chooseLibrary(kCangjie);
    // The library in force is stored as progress and the rest under their names in otherLibraries,
    // so after the switch to Cangjie the Wubi collection has to be looked up by name.
    const Settings stored = fixture.storedSettings();
    QCOMPARE(stored.library, kCangjie);
    QCOMPARE(stored.progress.collection, QStringLiteral("a日.png|"));
    QCOMPARE(stored.otherLibraries.value(kWubi).collection, QStringLiteral("f土.png|"));
}

// The stored file names no library, so the window has to settle which one the old collection
// belongs to. Without a legacy folder that is the bundled Cangjie; with one it is a library named
// after the folder.
void tst_LibraryWindow::upgradeKeepsTheCollectionAndProgress_data()
{
    QTest::addColumn<bool>("legacyFolderKept");
    QTest::addColumn<QString>("expectedLibrary");
    QTest::newRow("installed upgrade: Cangjie") << false << kCangjie;
    QTest::newRow("the folder 字根 beside the program is still there") << true << "字根";
}

void tst_LibraryWindow::upgradeKeepsTheCollectionAndProgress()
{
    QFETCH(bool, legacyFolderKept);
    QFETCH(QString, expectedLibrary);
    Fixture fixture;
    Libraries libraries(fixture);
    // The same two pictures as in Cangjie, so both rows can expect the same collection, order and
    // current radical.
    if (legacyFolderKept)
        fixture.addSet(kAll, {"a日.png", "b月.png"});
    // Exactly what the release before libraries writes.
    fixture.writeSettings("[AppConfig]\nStyle=silvery\nX=0\nY=0\nPra=\\x4e0a\\x6b21\\x8fdb\\x5ea6\n"
                          "Wro=b\\x6708.png|\nSitem=b\\x6708.png|a\\x65e5.png|\n"
                          "Spra=\\x5168\\x90e8\\x5b57\\x6839\nSnum=1\nBm=true\n");

    // The catalogue gets an empty legacy path in the first row, although the fixture's library
    // root could be named in both.
    MainWindow window(libraries.catalogue(legacyFolderKept ? fixture.libraryRoot() : QString()),
                      fixture.storedSettings(), kListingOrder);
    const LibraryProgress &progress = window.controller().settings().progress;

    QCOMPARE(window.controller().libraryName(), expectedLibrary);
    QCOMPARE(progress.collection, QStringLiteral("b月.png|"));
    // The saved progress resumes where it was.
    QCOMPARE(window.controller().session().item(), QStringLiteral("b月.png"));
    // The saved order b月, a日 is the reverse of the listing order, so this fails if the session is
    // dealt afresh instead of being restored.
    QCOMPARE(window.controller().session().items(), (QStringList{"b月.png", "a日.png"}));

    // Going away and back proves that the old data was filed under the new library's name and not
    // merely shown once at the start.
    window.controller().chooseLibrary(kWubi);
    window.controller().chooseLibrary(expectedLibrary);
    QCOMPARE(progress.collection, QStringLiteral("b月.png|"));
    QCOMPARE(progress.savedOrder, QStringLiteral("b月.png|a日.png|"));
}

void tst_LibraryWindow::vanishedLibraryOpensTheDefaultAndLosesNothing()
{
    Fixture fixture;
    Libraries libraries(fixture);
    Settings settings;
    settings.library = QStringLiteral("旧库");
    settings.progress.collection = QStringLiteral("x旧.png|");
    // The values are matched to the fields by position, the second being the collection as the
    // check below shows. A field added in the middle of the struct would shift them.
    settings.otherLibraries.insert(kCangjie, {kAll, QStringLiteral("a日.png|"), {}, {}, 0, {}, {}});

    MainWindow window(libraries.catalogue(), settings, kListingOrder);
    QCOMPARE(window.controller().libraryName(), kWubi);
    // The collection x旧.png| belongs to 旧库 and must not appear under Wubi, which has no such
    // radical.
    QVERIFY(window.controller().settings().progress.collection.isEmpty());

    // The switch also makes the window write its settings, which gives the last check a file to
    // read. The entry of the missing library has to survive that write.
    window.controller().chooseLibrary(kCangjie);
    QCOMPARE(window.controller().settings().progress.collection, QStringLiteral("a日.png|"));
    QCOMPARE(fixture.storedSettings().otherLibraries.value(QStringLiteral("旧库")).collection,
             QStringLiteral("x旧.png|"));
}

// A user's library with the name of a bundled one replaces it as a whole: the session holds y言
// alone, without f土 and g王 from the program folder.
void tst_LibraryWindow::ownLibraryIsListedAndWins()
{
    Fixture fixture;
    Libraries libraries(fixture);
    libraries.addSet(libraries.own(), kWubi, kAll, {"y言.png"});
    libraries.addSet(libraries.own(), QStringLiteral("我的库"), kAll, {"q金.png"});
    MainWindow window(libraries.catalogue(), Settings{}, kListingOrder);

    QCOMPARE(window.controller().session().items(), QStringList{"y言.png"});
    window.controller().chooseLibrary(QStringLiteral("我的库"));
    QCOMPARE(window.controller().session().items(), QStringList{"q金.png"});
}

void tst_LibraryWindow::libraryWithoutAllRadicalsStillPractisesItsCollection()
{
    Fixture fixture;
    Libraries libraries(fixture);
    // This library has one set and no 全部字根, the folder that the collection's pictures would come
    // from.
    libraries.addSet(libraries.own(), QStringLiteral("散"), QStringLiteral("一组"), {"k口.png"});
    Settings settings;
    settings.library = QStringLiteral("散");
    settings.progress.practisedSet = QStringLiteral("错字收集");
    settings.progress.collection = QStringLiteral("k口.png|");
    MainWindow window(libraries.catalogue(), settings, kListingOrder);

    QCOMPARE(window.controller().session().item(), QStringLiteral("k口.png"));
    // With no picture to show, the label stays empty, yet the radical remains in the session and
    // can be answered.
    QVERIFY(window.findChild<QLabel *>(QStringLiteral("label"))->pixmap(Qt::ReturnByValue).isNull());
    QLineEdit *code = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QKeyEvent right(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
    QCoreApplication::sendEvent(code, &right);
    // The right code k takes k口 out of the collection, so answering works without the picture too.
    QVERIFY(window.controller().settings().progress.collection.isEmpty());
}

void tst_LibraryWindow::menuListsTheLibrariesWithTheOneInForceChecked()
{
    Fixture fixture;
    Libraries libraries(fixture);
    libraries.addSet(libraries.own(), QStringLiteral("我的库"), kAll, {"q金.png"});
    MainWindow window(libraries.catalogue(), Settings{}, kListingOrder);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList topLevel;
    QStringList entries;
    QString checked;
    // The driver must exist before the request is sent, because the checks after sendEvent need
    // its step to have run by then. The step writes into the three locals above, so they have to
    // outlive it.
    ModalDriver driver({[&](QWidget *popup) {
                           auto *menu = qobject_cast<QMenu *>(popup);
                           // A failure here leaves just the lambda; the comparisons at the end of
                           // the test still run.
                           QVERIFY(menu);
                           for (QAction *action : menu->actions())
                               topLevel << action->text();
                           // Index 2 is 字根库, the third entry in the expected list of the top
                           // level. A new entry in front of it would shift this index.
                           QMenu *libraryMenu = menu->actions().at(2)->menu();
                           QVERIFY(libraryMenu);
                           for (QAction *action : libraryMenu->actions()) {
                               entries << action->text();
                               // The name is taken from the action's data, since its text carries
                               // a leading tab and, for the user's own libraries, a suffix.
                               if (action->isChecked())
                                   checked = action->data().toString();
                           }
                           // Choosing from the menu switches the library.
                           libraryMenu->actions().at(2)->trigger();
                           // The popup has to be closed here, as nothing else in the test ends it.
                           menu->close();
                       }},
                       ModalDriver::Target::Popups);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), window.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&window, &request);

    QCOMPARE(topLevel, (QStringList{"风格样式\t", "帮助\t", "字根库\t", "练习统计\t", "字根表\t", "学习路线\t", "声音\t", "文章\t", "语言\t"}));
    QCOMPARE(entries, (QStringList{"\t五笔86", "\t仓颉", "\t我的库（自己的）"}));
    QCOMPARE(checked, kWubi);
    QCOMPARE(window.controller().libraryName(), QStringLiteral("我的库"));
}

void tst_LibraryWindow::failedWriteIsToldOnceAndSaveSaysSo()
{
    Fixture fixture;
    Libraries libraries(fixture);
    // A plain file takes the name of the folder that should hold settings.ini, so the folder
    // cannot be made and writing fails on every platform.
    fixture.addFile(QStringLiteral("CONFIG"), "in the way");
    MainWindow window(libraries.catalogue(), Settings{}, kListingOrder);
    QPushButton *save = window.findChild<QPushButton *>(QStringLiteral("pushButton_3"));

    // One step is enough because one message is expected; it is dismissed through its btnOk
    // button.
    ModalDriver driver({ModalDriver::leaveBy(Exit::click("btnOk"))});
    save->click();
    QCOMPARE(save->text(), QStringLiteral("保存失败"));
    // QTRY_COMPARE keeps processing events while it waits, so the message may open after click()
    // has returned. The button's text is compared before that, without waiting.
    QTRY_COMPARE(driver.sightings.size(), 1);
    QVERIFY2(driver.sightings.first().message.contains(QDir::toNativeSeparators(fixture.path() + QStringLiteral("/CONFIG/settings.ini"))),
             qPrintable(driver.sightings.first().message));
    QCOMPARE(driver.sightings.first().titleBar, QStringLiteral("错误"));

    // Later failures retry quietly.
    save->click();
    // Gives a second message time to appear before the count is compared; without the wait a late
    // one would go unnoticed.
    QTest::qWait(50);
    QCOMPARE(driver.sightings.size(), 1);

    // Once the write succeeds again, saving says so.
    QVERIFY(QFile::remove(fixture.path() + QStringLiteral("/CONFIG")));
    // With the file gone, the folder can be created and the same button reports success.
    save->click();
    QCOMPARE(save->text(), QStringLiteral("保存成功"));
    QCOMPARE(fixture.stored(QStringLiteral("Snum")).toInt(), 1);
}

void tst_LibraryWindow::storedListWithoutFinalSeparatorStaysApart()
{
    Fixture fixture;
    Libraries libraries(fixture);
    // Hand-edited: no final separator.
    fixture.writeSettings("[AppConfig]\nLib=\\x4e94\\x7b14\\x38\\x36\nPra=\\x5168\\x90e8\\x5b57\\x6839\nWro=g\\x738b.png\nBm=true\n");
    // The collection read here is g王.png without a closing separator.
    MainWindow window(libraries.catalogue(), fixture.storedSettings(), kListingOrder);
    QLineEdit *code = window.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QCOMPARE(window.controller().session().item(), QStringLiteral("f土.png"));

    QKeyEvent wrong(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(code, &wrong);
    // The missing separator has to be put in before f土 is appended. Plain joining would give
    // g王.pngf土.png|, which names no radical of the library.
    QCOMPARE(fixture.stored(QStringLiteral("Wro")).toString(), QStringLiteral("g王.png|f土.png|"));

    QKeyEvent right(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f"));
    QCoreApplication::sendEvent(code, &right);
    // The right answer removes f土 alone and moves the session on to g王, the radical from the
    // hand-edited entry.
    QCOMPARE(fixture.stored(QStringLiteral("Wro")).toString(), QStringLiteral("g王.png|"));

    QCOMPARE(window.controller().session().item(), QStringLiteral("g王.png"));
    QKeyEvent g(QEvent::KeyPress, Qt::Key_G, Qt::NoModifier, QStringLiteral("g"));
    QCoreApplication::sendEvent(code, &g);
    QCOMPARE(fixture.stored(QStringLiteral("Wro")).toString(), QString());
}

// QTEST_MAIN supplies main() with the application object that widgets need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_LibraryWindow)
#include "tst_librarywindow.moc"
