/*
 * Builds small libraries in a fixture folder, hands them to a PracticeController and plays the
 * user: choosing sets and libraries, typing keys, skipping and saving. Results are read back from
 * the session, the settings in memory, the settings stored on disk, the signals and the answer
 * database. Files a controller is to find at its start are written before it is made, and a second
 * controller built from the stored settings stands for the next start of the program. A shuffle
 * source that returns 0 keeps the items in a known order, on which the expected items rest.
 */
#include "fixture.h"
#include "library/programsets.h"
#include "library/librarysplits.h"
#include "practice/practicecontroller.h"
#include "record/answerrecord.h"
#include "record/recordstatistics.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The rules of practice, driven without a window: what a chosen set holds,
// what answers do, what is remembered and which library is in force.
class tst_PracticeController : public QObject
{
    Q_OBJECT

private slots:
    void chosenSetHolds_data();
    void chosenSetHolds();
    void answersChangeTheCollection_data();
    void answersChangeTheCollection();
    void everyJudgedKeyAndSkipIsRecorded();
    void savedProgressResumesWhereItWasSaved();
    void switchingLibraryKeepsEachOnesProgress();
    void settingsOfAnEarlierReleaseContinueInItsLibrary();
    void mapHighlightFollowsTheHint();
    void firstFailedWriteIsToldOnce();
    void anEntryIsTypedKeyByKey_data();
    void anEntryIsTypedKeyByKey();
    void everyKeyOfAnEntryIsRecordedWithItsPosition();
    void badLinesAndUndrawableEntriesAreToldOnce();
    void entriesAreCollectedAndResumed();
    void theMapShowsAnEntrysCodeOnlyWithTheHint();
    void weakEntriesComeFromPractisedEntries();
    void reviewBringsItemsBackWhenDue();
    void aWrongKeyCountsAgainstTheRadicalItStoodFor_data();
    void aWrongKeyCountsAgainstTheRadicalItStoodFor();
    void anotherLibraryBlamesByItsOwnSplits();
};

namespace {

// Keeps the listing order, so the tests know what comes next.
quint32 noShuffle()
{
    // Handed to the controllers as their source of random numbers. Returning anything else would
    // change which item comes next and break the expected items below.
    return 0;
}

// Also where a controller with default Settings starts: several tests type a for a日.png at once
// without choosing a set.
const QString kAll = QStringLiteral("全部字根");

// A library "字根" with a set of all radicals and one smaller set.
void addLibrary(const Fixture &fixture)
{
    // The first letter of a picture's name is the key that answers it, so a日.png is typed with a.
    // The tests use this when they write keys such as "xa".
    fixture.addSet(kAll, {"a日.png", "b子.png", "c又.png", "d大.png"});
    fixture.addSet(QStringLiteral("一区"), {"a日.png", "b子.png"});
}

// A character set "常用字" beside the radical sets, in file order.
const QString kWords = QStringLiteral("常用字");
// Each line is the text, a tab, and its codes parted by blanks. The first code is the one shown
// and the others are accepted too: 的 shows rqyy and may also be typed as r. 一 lists its short code
// first.
void addCharacterSet(const Fixture &fixture, const QByteArray &lines = "的\trqyy r\n中国\tkhlg\n一\tg ggll\n")
{
    fixture.addFile(QStringLiteral("字根/常用字.txt"), lines);
}

// The caller owns the controller and keeps it in a unique_ptr; a QObject cannot be copied. The
// library's files must be in place before the call, since the set 常用字 is entered at once.
PracticeController *practising(const Fixture &fixture, Settings settings = Settings())
{
    settings.progress.practisedSet = kWords;
    return new PracticeController(LibraryCatalogue::single(fixture.libraryRoot()), settings, noShuffle);
}

} // namespace

void tst_PracticeController::chosenSetHolds_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("a folder") << "一区" << "" << QStringList{"a日.png", "b子.png"};
    QTest::newRow("all radicals") << "全部字根" << "" << QStringList{"a日.png", "b子.png", "c又.png", "d大.png"};
    // A stored collection is a list of items with a "|" after each one, the last included. The
    // items come back in the order they were collected, not in the order of the library.
    QTest::newRow("the collection, in its order") << "错字收集" << "d大.png|a日.png|" << QStringList{"d大.png", "a日.png"};
    QTest::newRow("an empty collection") << "错字收集" << "" << QStringList{};
    // 业 left 五笔86, but whoever collected it still types it by its key.
    QTest::newRow("a collected radical the library has dropped") << "错字收集" << "o业.png|a日.png|"
                                                                  << QStringList{"o业.png", "a日.png"};
    QTest::newRow("a folder that is gone") << "二区" << "" << QStringList{};
    // This path leads out of the library and back to 一区, a folder that does exist. The empty list
    // therefore shows that the name is refused, not that nothing was found.
    QTest::newRow("a name leaving the library") << "../字根/一区" << "" << QStringList{};
    // An item of a character set is the set's name, a slash and the text, while a radical is its
    // picture's file name. That lets one collection hold both, as the next row does.
    QTest::newRow("a character set, in its order") << "常用字" << "" << QStringList{"常用字/的", "常用字/中国", "常用字/一"};
    QTest::newRow("a collection of radicals and entries") << "错字收集" << "常用字/中国|b子.png|"
                                                         << QStringList{"常用字/中国", "b子.png"};
}

void tst_PracticeController::chosenSetHolds()
{
    QFETCH(QString, set);
    QFETCH(QString, collection);
    Fixture fixture;
    addLibrary(fixture);
    addCharacterSet(fixture);
    Settings settings;
    settings.progress.collection = collection;

    PracticeController controller(LibraryCatalogue::single(fixture.libraryRoot()), settings, noShuffle);
    controller.chooseSet(set);

    QTEST(controller.session().items(), "items");
    // A set that turned out empty or is gone still stays the chosen one, both in memory and on
    // disk.
    QCOMPARE(controller.chosenSet(), set);
    QCOMPARE(fixture.storedSettings().progress.practisedSet, set);
}

void tst_PracticeController::answersChangeTheCollection_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("onScreen");
    QTest::addColumn<bool>("written");

    // The order is a日, b子, c又, d大; the collection starts with b子.
    QTest::newRow("a right answer") << "a" << "b子.png|" << "b子.png" << false;
    // A newly collected item goes to the end, behind b子 which was there from the start.
    QTest::newRow("a wrong key keeps the radical") << "x" << "b子.png|a日.png|" << "a日.png" << true;
    // The x collects a日 and the a takes it out again, so the collection ends as it began. It still
    // counts as written, because it changed on the way.
    QTest::newRow("wrong, then right") << "xa" << "b子.png|" << "b子.png" << true;
    QTest::newRow("twice wrong, collected once") << "xx" << "b子.png|a日.png|" << "a日.png" << true;
    // The a is right for a日, which was not collected and changes nothing. The b is right for b子,
    // which leaves the collection and empties it.
    QTest::newRow("right leaves the collection") << "ab" << "" << "c又.png" << true;
    QTest::newRow("upper case is another key") << "A" << "b子.png|a日.png|" << "a日.png" << true;
}

void tst_PracticeController::answersChangeTheCollection()
{
    QFETCH(QString, keys);
    QFETCH(bool, written);
    Fixture fixture;
    addLibrary(fixture);
    Settings settings;
    settings.progress.collection = QStringLiteral("b子.png|");
    PracticeController controller(LibraryCatalogue::single(fixture.libraryRoot()), settings, noShuffle);

    // The wrong keys leave the item on screen, so the next key is judged against the same radical.
    for (const QChar key : keys)
        controller.answer(key);

    QTEST(controller.settings().progress.collection, "collection");
    QTEST(controller.session().item(), "onScreen");
    // A change of the collection is on disk at once; nothing else is written.
    QCOMPARE(fixture.settingsExist(), written);
    if (written)
        QCOMPARE(fixture.storedSettings().progress.collection, controller.settings().progress.collection);
}

void tst_PracticeController::everyJudgedKeyAndSkipIsRecorded()
{
    Fixture fixture;
    addLibrary(fixture);
    PracticeController controller(LibraryCatalogue::single(fixture.libraryRoot()), Settings(), noShuffle);
    QSignalSpy recorded(&controller, &PracticeController::answerRecorded);
    QVERIFY(recorded.isValid());

    controller.answer(QStringLiteral("x")); // wrong on a日
    controller.answer(QStringLiteral("a")); // right on a日
    controller.skip();                      // b子 skipped

    // Three actions, three signals and three rows: a wrong key adds an answer of its own and does
    // not replace or delay the right one after it. The item moves on only twice, from a日 to b子 and
    // then to c又.
    QCOMPARE(recorded.count(), 3);
    QSqlQuery rows(controller.record()->database());
    QVERIFY(rows.exec(QStringLiteral("SELECT COUNT(*) FROM answer")));
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toInt(), 3);
    QCOMPARE(controller.session().item(), QStringLiteral("c又.png"));
}

void tst_PracticeController::savedProgressResumesWhereItWasSaved()
{
    Fixture fixture;
    addLibrary(fixture);
    {
        // The inner block ends this controller before the settings are read back, so the second
        // one has nothing but the stored settings to go on.
        PracticeController controller(LibraryCatalogue::single(fixture.libraryRoot()), Settings(), noShuffle);
        controller.chooseSet(QStringLiteral("一区"));
        controller.skip(); // b子 on screen, a日 next after it
        QVERIFY(controller.saveProgress());
    }
    Settings stored = fixture.storedSettings();
    QCOMPARE(stored.progress.savedSet, QStringLiteral("一区"));
    // The item on screen is stored last and the one that follows it first. The resumed controller
    // must therefore show b子, the end of this list, and not a日.
    QCOMPARE(stored.progress.savedOrder, QStringLiteral("a日.png|b子.png|"));

    // Saved progress is entered like a set, through the name of the practised set. The saved set
    // and order then say what it holds.
    stored.progress.practisedSet = ProgramSets::savedProgress;
    PracticeController resumed(LibraryCatalogue::single(fixture.libraryRoot()), stored, noShuffle);
    QVERIFY(!resumed.canShuffle());
    QCOMPARE(resumed.session().item(), QStringLiteral("b子.png"));
    // Shuffling saved progress would lose its order: it does nothing.
    resumed.shuffle();
    QCOMPARE(resumed.session().item(), QStringLiteral("b子.png"));
    // Saving again keeps the set the progress was first saved from.
    QVERIFY(resumed.saveProgress());
    // The resumed controller practises the saved progress itself. Were that name stored as the
    // set, the link to 一区 would be lost.
    QCOMPARE(fixture.storedSettings().progress.savedSet, QStringLiteral("一区"));
}

void tst_PracticeController::switchingLibraryKeepsEachOnesProgress()
{
    Fixture fixture;
    // Both libraries hold the same two items, so a collection carried over from one to the other
    // would look valid. Only the check for an empty collection after the switch tells them apart.
    for (const QString &library : {QStringLiteral("五笔86"), QStringLiteral("仓颉")}) {
        const QString set = QStringLiteral("字根库/%1/全部字根/").arg(library);
        fixture.addFile(set + QStringLiteral("a日.png"), QByteArray());
        fixture.addFile(set + QStringLiteral("b子.png"), QByteArray());
    }
    const QString folder = fixture.path() + QStringLiteral("/字根库");
    PracticeController controller(LibraryCatalogue(folder, QString(), QString()), Settings(), noShuffle);
    // Made after the controller, so entering the first library at construction is not counted.
    QSignalSpy entered(&controller, &PracticeController::libraryEntered);
    QVERIFY(entered.isValid());
    QCOMPARE(controller.libraryName(), QStringLiteral("五笔86"));

    controller.answer(QStringLiteral("x"));
    controller.chooseLibrary(QStringLiteral("仓颉"));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(controller.libraryName(), QStringLiteral("仓颉"));
    QVERIFY(controller.settings().progress.collection.isEmpty());
    // An unknown name changes nothing: the library in force stays and no signal is sent.
    controller.chooseLibrary(QStringLiteral("没有这个库"));
    QCOMPARE(controller.libraryName(), QStringLiteral("仓颉"));
    QCOMPARE(entered.count(), 1);

    // The way back must bring the collection that the x left in 五笔86, in memory as well as on
    // disk.
    controller.chooseLibrary(QStringLiteral("五笔86"));
    QCOMPARE(controller.settings().progress.collection, QStringLiteral("a日.png|"));
    QCOMPARE(fixture.storedSettings().library, QStringLiteral("五笔86"));
    QCOMPARE(fixture.storedSettings().progress.collection, QStringLiteral("a日.png|"));
}

void tst_PracticeController::settingsOfAnEarlierReleaseContinueInItsLibrary()
{
    Fixture fixture;
    addLibrary(fixture);
    // Written by a release without libraries: no Lib, and the single
    // library "字根" beside the program.
    fixture.writeSettings(QByteArray("[AppConfig]\nPra=\\x4e00\\x533a\nWro=b\\x5b50.png|\nBm=true\n"));
    // No such folder is made here, so the library beside the program is the only one there is to
    // enter.
    const QString folder = fixture.path() + QStringLiteral("/字根库");

    PracticeController controller(LibraryCatalogue(folder, folder, fixture.libraryRoot()), fixture.storedSettings(),
                                  noShuffle);

    QCOMPARE(controller.libraryName(), QStringLiteral("字根"));
    QCOMPARE(controller.settings().library, QStringLiteral("字根"));
    // The settings text spells characters by their code points, as QSettings does in INI files:
    // 4e00 and 533a are 一 and 区, and 5b50 is 子. Pra has to arrive as the chosen set and Wro as the
    // collection.
    QCOMPARE(controller.chosenSet(), QStringLiteral("一区"));
    QCOMPARE(controller.settings().progress.collection, QStringLiteral("b子.png|"));
}

void tst_PracticeController::mapHighlightFollowsTheHint()
{
    Fixture fixture;
    addLibrary(fixture);
    PracticeController controller(LibraryCatalogue::single(fixture.libraryRoot()), Settings(), noShuffle);
    QCOMPARE(controller.highlightedItem(), QStringLiteral("a日.png"));

    controller.setHintShown(false);
    // Hiding the hint empties the highlight while a日 stays on screen, and the choice is stored
    // without a further call.
    QCOMPARE(controller.highlightedItem(), QString());
    QCOMPARE(fixture.storedSettings().hintShown, false);

    controller.setHintShown(true);
    // There is no folder 二区, so no item is on screen. The hint is on again, which shows that the
    // empty highlight comes from the empty set.
    controller.chooseSet(QStringLiteral("二区"));
    QCOMPARE(controller.highlightedItem(), QString());
}

void tst_PracticeController::firstFailedWriteIsToldOnce()
{
    Fixture fixture;
    addLibrary(fixture);
    // A file where the settings folder should be: nothing can be written.
    fixture.addFile(QStringLiteral("CONFIG"));
    PracticeController controller(LibraryCatalogue::single(fixture.libraryRoot()), Settings(), noShuffle);
    QSignalSpy failed(&controller, &PracticeController::settingsWriteFailed);
    QVERIFY(failed.isValid());

    // Saving progress reports its own failure to the caller, here through the return value.
    QVERIFY(!controller.saveProgress());
    controller.answer(QStringLiteral("x"));
    controller.setSkin(QStringLiteral("black"));
    // The writes happen on the writer's thread; their outcome is told here.
    QVERIFY(!SettingsWriter::instance().flush());
    // Delivers what the writer's thread has posted to this one. No event loop is running, so
    // without this call the count below could be taken before the news arrives. It has to follow
    // the flush, which waits for the writes.
    QCoreApplication::sendPostedEvents();

    // The progress, the collection and the skin were all to be written and none could be, yet the
    // failure is told once, with the path of the settings file.
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().endsWith(QStringLiteral("settings.ini")));
    // Practice goes on with what is in memory.
    QCOMPARE(controller.settings().progress.collection, QStringLiteral("a日.png|"));
    QCOMPARE(controller.settings().skin, QStringLiteral("black"));
}


// Keys typed on 的 (rqyy, or its short code r) and then on 中国 (khlg).
void tst_PracticeController::anEntryIsTypedKeyByKey_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("onScreen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<int>("keysTyped"); // keyTyped() signals

    QTest::newRow("nothing yet") << QStringList{} << "常用字/的" << "" << "" << 0;
    QTest::newRow("two keys of four") << QStringList{"r", "q"} << "常用字/的" << "rq" << "" << 2;
    // Four keys give three signals: keyTyped tells of a right key that leaves the entry
    // unfinished. The last y completes the code and brings the next entry instead.
    QTest::newRow("the full code") << QStringList{"r", "q", "y", "y"} << "常用字/中国" << "" << "" << 3;
    // r is a whole code of 的 but also the start of rqyy, so it counts as typed and the entry
    // waits. The space bar ends it there and sends no signal of its own.
    QTest::newRow("the short code and the space bar") << QStringList{"r", " "} << "常用字/中国" << "" << "" << 1;
    QTest::newRow("a wrong key keeps the entry and what is typed")
        << QStringList{"r", "q", "x"} << "常用字/的" << "rq" << "常用字/的|" << 2;
    // Unlike a radical, which leaves the collection on the next right key, an entry with a wrong
    // key in it stays collected when it is completed in the same go.
    QTest::newRow("completed after a wrong key, it stays collected")
        << QStringList{"x", "r", "q", "y", "y"} << "常用字/中国" << "" << "常用字/的|" << 3;
    QTest::newRow("the next entry starts afresh") << QStringList{"r", " ", "k", "h"} << "常用字/中国" << "kh" << ""
                                                  << 3;
}

void tst_PracticeController::anEntryIsTypedKeyByKey()
{
    QFETCH(QStringList, keys);
    Fixture fixture;
    addLibrary(fixture);
    addCharacterSet(fixture);
    std::unique_ptr<PracticeController> controller(practising(fixture));
    QSignalSpy typedKeys(controller.get(), &PracticeController::keyTyped);
    QVERIFY(typedKeys.isValid());
    // The first code in the line is the one shown, although the shorter r is accepted as well.
    QCOMPARE(controller->session().code(), QStringLiteral("rqyy"));

    for (const QString &key : keys)
        controller->answer(key);

    QTEST(controller->session().item(), "onScreen");
    QTEST(controller->session().typed(), "typed");
    QTEST(controller->settings().progress.collection, "collection");
    QTEST(int(typedKeys.count()), "keysTyped");
}

void tst_PracticeController::everyKeyOfAnEntryIsRecordedWithItsPosition()
{
    Fixture fixture;
    addLibrary(fixture);
    addCharacterSet(fixture);
    std::unique_ptr<PracticeController> controller(practising(fixture));
    // The w is wrong at the second place, so q is still expected there and the keys after it carry
    // on from the same position.
    for (const char *key : {"r", "w", "q", "y", "y"})
        controller->answer(QString::fromLatin1(key));

    QSqlQuery rows(controller->record()->database());
    // The expected and the typed key are stored as references into one table of texts, which is
    // why it is joined twice. The order of the rows is the order of typing.
    QVERIFY(rows.exec(QStringLiteral("SELECT answer.position, e.value, t.value, answer.kind FROM answer"
                                     " JOIN text e ON e.id = answer.expected JOIN text t ON t.id = answer.typed"
                                     " ORDER BY answer.rowid")));
    QStringList said;
    // Each row becomes position, expected key, typed key and a sign. "1:qw-" reads: at position 1,
    // counted from 0, q was expected and w typed, which was wrong.
    while (rows.next())
        said << QStringLiteral("%1:%2%3%4").arg(rows.value(0).toInt()).arg(rows.value(1).toString(),
                                                                           rows.value(2).toString(),
                                                                           rows.value(3).toInt() == 0 ? "+" : "-");
    // The extra parentheses keep the commas of the list from being taken as separators of the
    // macro's arguments.
    QCOMPARE(said, (QStringList{"0:rr+", "1:qw-", "1:qq+", "2:yy+", "3:yy+"}));
}

void tst_PracticeController::badLinesAndUndrawableEntriesAreToldOnce()
{
    Fixture fixture;
    addLibrary(fixture);
    addCharacterSet(fixture, "# 常用字\n的\trqyy\n在 d\n\xEE\x80\x80\tabc\n中国\tkhlg\n有\t\n");
    Settings settings;
    // Starts in the radicals, so that both the check for undrawable characters and the spy are in
    // place before the character set is first chosen.
    settings.progress.practisedSet = kAll;
    PracticeController controller(LibraryCatalogue::single(fixture.libraryRoot()), settings, noShuffle);
    // U+E000 stands for a character no installed font draws.
    controller.setUndrawableCheck([](const QString &text) {
        // The check returns the characters that cannot be drawn; an empty string means that the
        // whole text can be shown.
        return text.contains(QChar(0xE000)) ? QString(QChar(0xE000)) : QString();
    });
    QSignalSpy told(&controller, &PracticeController::setProblems);
    QVERIFY(told.isValid());

    controller.chooseSet(kWords);
    QCOMPARE(controller.session().items(), (QStringList{"常用字/的", "常用字/中国"}));
    QCOMPARE(told.count(), 1);
    const QString message = told.first().first().toString();
    QVERIFY2(message.startsWith(QStringLiteral("常用字.txt 中有 3 行不能练习")), qPrintable(message));
    for (const char *line : {"第 3 行", "第 4 行", "第 6 行"})
        QVERIFY2(message.contains(QString::fromUtf8(line)), qPrintable(message));
    QVERIFY(message.indexOf(QStringLiteral("第 3 行")) < message.indexOf(QStringLiteral("第 4 行")));

    // Leaving the set and coming back meets the same bad lines, but they are not told a second
    // time.
    controller.chooseSet(kAll);
    controller.chooseSet(kWords);
    QCOMPARE(told.count(), 1);
}

void tst_PracticeController::entriesAreCollectedAndResumed()
{
    Fixture fixture;
    addLibrary(fixture);
    addCharacterSet(fixture);
    {
        std::unique_ptr<PracticeController> controller(practising(fixture));
        // The wrong key leaves 的 on screen and the skip then passes it by, so it is collected
        // without having been completed.
        controller->answer(QStringLiteral("x")); // 的 collected
        controller->skip();                      // 中国 on screen
        QVERIFY(controller->saveProgress());
    }
    Settings stored = fixture.storedSettings();
    QCOMPARE(stored.progress.collection, QStringLiteral("常用字/的|"));
    QCOMPARE(stored.progress.savedSet, kWords);
    // What a release without character sets reads is left without them.
    QVERIFY(fixture.stored(QStringLiteral("Wro")).toString().isEmpty());
    QVERIFY(fixture.stored(QStringLiteral("Sitem")).toString().isEmpty());

    stored.progress.practisedSet = ProgramSets::savedProgress;
    PracticeController resumed(LibraryCatalogue::single(fixture.libraryRoot()), stored, noShuffle);
    QCOMPARE(resumed.session().item(), QStringLiteral("常用字/中国"));
    // The stored item names only the set and the text. That the code is there again shows that it
    // was looked up in the library.
    QCOMPARE(resumed.session().code(), QStringLiteral("khlg"));

    resumed.chooseSet(ProgramSets::wrongCollection);
    QCOMPARE(resumed.session().item(), QStringLiteral("常用字/的"));
    // These are the same four keys that left 的 collected in the typing table after a wrong one.
    // Here it is typed afresh without a mistake, and that takes it out.
    for (const char *key : {"r", "q", "y", "y"})
        resumed.answer(QString::fromLatin1(key));
    // Typed without a wrong key this time: it leaves the collection.
    QVERIFY(resumed.settings().progress.collection.isEmpty());
}

void tst_PracticeController::theMapShowsAnEntrysCodeOnlyWithTheHint()
{
    Fixture fixture;
    addLibrary(fixture);
    addCharacterSet(fixture);
    std::unique_ptr<PracticeController> controller(practising(fixture));
    // The map shows either a code or an item, never both in the states checked here: for an entry
    // the code is set and the item empty, for a radical the other way round.
    QCOMPARE(controller->highlightedCode(), QStringLiteral("rqyy"));
    QCOMPARE(controller->highlightedItem(), QString());
    controller->setHintShown(false);
    QCOMPARE(controller->highlightedCode(), QString());
    controller->setHintShown(true);
    controller->chooseSet(kAll);
    QCOMPARE(controller->highlightedCode(), QString());
    QCOMPARE(controller->highlightedItem(), QStringLiteral("a日.png"));
}

void tst_PracticeController::weakEntriesComeFromPractisedEntries()
{
    Fixture fixture;
    addLibrary(fixture);
    addCharacterSet(fixture);
    std::unique_ptr<PracticeController> controller(practising(fixture));
    for (const char *key : {"x", "r", "q", "y", "y", "k", "h", "l", "g"}) // 的 with a wrong key, 中国 clean
        controller->answer(QString::fromLatin1(key));
    QVERIFY(controller->setNames().contains(ProgramSets::weakEntries));

    controller->chooseSet(ProgramSets::weakEntries);
    QStringList items = controller->session().items();
    // Sorted because this test is about which entries are held, not about their order. By code
    // point 中 comes before 的, hence the order expected below.
    items.sort();
    // 一 was never typed; 的, typed with a wrong key, is among the weak.
    QCOMPARE(items, (QStringList{"常用字/中国", "常用字/的"}));
    // The set is drawn from the record, but its entries must still carry a code, or there would be
    // nothing to type them by.
    QCOMPARE(controller->session().code().isEmpty(), false);

    // A line removed from its set is no longer practised.
    fixture.addFile(QStringLiteral("字根/常用字.txt"), "中国\tkhlg\n");
    controller->chooseSet(kWords);
    controller->chooseSet(ProgramSets::weakEntries);
    // The answers given for 的 are still in the record; with its line gone from the file it has no
    // place in the set any more.
    QCOMPARE(controller->session().items(), QStringList{"常用字/中国"});
}

// 今日复习 with the clocks pinned: new items a few at a time, a round ending
// by choosing anew, and each item back once its interval has run.
void tst_PracticeController::reviewBringsItemsBackWhenDue()
{
    Fixture fixture;
    const QStringList radicals{"a日.png", "b子.png", "c又.png", "d大.png", "e水.png", "f土.png", "g王.png"};
    fixture.addSet(kAll, radicals);
    Settings settings;
    settings.progress.practisedSet = ProgramSets::review;
    // Declared before the controller because the clock below reads this variable by reference:
    // moving it moves the controller's time, and it must outlive the controller.
    QDateTime now(QDate(2024, 6, 1), QTime(19, 0), Qt::UTC);
    std::unique_ptr<PracticeController> controller(
        new PracticeController(LibraryCatalogue::single(fixture.libraryRoot()), settings, noShuffle));
    controller->setClocks([&now] { return now; }, [] { return qint64(0); });
    // The constructor has already entered the review, but by the real time. Choosing it again
    // builds the round by the pinned clocks.
    controller->chooseSet(ProgramSets::review);
    QCOMPARE(controller->setNames().value(0), ProgramSets::review);

    const auto answerRound = [&](int wrongAt = -1) {
        // Taken before the loop, because the session is empty once its last item is answered and
        // cannot be asked for its size while it shrinks.
        const int size = int(controller->session().items().size());
        for (int i = 0; i < size; ++i) {
            const QString item = controller->session().item();
            // None of the seven radicals is typed with y, so this is wrong on each of them. The
            // item stays, and the right key below then completes it in the same round.
            if (i == wrongAt)
                QCOMPARE(controller->answer(QStringLiteral("y")), PracticeSession::Verdict::Wrong);
            // Two seconds between the answers give each its own time, which later lets the
            // earliest answered come first.
            now = now.addSecs(2);
            QCOMPARE(controller->answer(item.left(1)), PracticeSession::Verdict::Right);
        }
    };
    // Twelve new ones at a time, in the order of 全部字根: all seven; then
    // nothing more today: a first answer comes back the next day.
    QCOMPARE(controller->session().items(), radicals);
    answerRound();
    QVERIFY(controller->session().isEmpty());
    QCOMPARE(controller->dueToday(), 0);
    // 22:00 on the same day: waiting alone brings nothing back before the next day.
    now = now.addSecs(3 * 3600);
    controller->chooseSet(ProgramSets::review);
    QVERIFY(controller->session().isEmpty());

    // The next evening all seven are due, the earliest answered first.
    now = QDateTime(QDate(2024, 6, 2), QTime(19, 0), Qt::UTC);
    // The count follows the clock by itself; it is asked for before the set is chosen anew.
    QCOMPARE(controller->dueToday(), 7);
    controller->chooseSet(ProgramSets::review);
    QCOMPARE(controller->session().items(), radicals);
    // a日 answered wrongly comes back within minutes; the others not today.
    answerRound(0);
    // The relearnt a日 does not slip back into the running round. It takes the passing minutes and
    // a new choice of the set.
    QVERIFY(controller->session().isEmpty());
    now = now.addSecs(5 * 60);
    controller->chooseSet(ProgramSets::review);
    // Just a日, the one answered wrongly; the six others were right and have left for the day.
    QCOMPARE(controller->session().items(), radicals.mid(0, 1));
    answerRound();
    QVERIFY(controller->session().isEmpty());
    QCOMPARE(controller->dueToday(), 0);
    // Relearnt, it comes back the next day, first: its wait was shortened
    // to a day. The others' right answer a day after the first grew theirs
    // by the first growth only, so they come back that day too.
    now = QDateTime(QDate(2024, 6, 3), QTime(19, 0), Qt::UTC);
    controller->chooseSet(ProgramSets::review);
    QCOMPARE(controller->session().items(), radicals);
}

namespace {

// Radicals of Wubi 86 by their pictures, and the splits of a few entries in
// the library's own table. 丶 has no picture here; 工's split spells a code
// the set does not list; 一 has no split.
const QStringList kSplitRadicals{"u丷.png", "t丿.png", "h目.png", "r白.png", "q勹.png",
                                 "k口.png", "h丨.png", "l囗.png", "g王.png", "a工.png"};
// After the heading, each line holds the text, its radicals with their keys, and the
// identification key, parted by tabs. For 首 the keys u, t and h and then f spell uthf. 的 has four
// radicals, which fill its code, so its last field is empty.
const QByteArray kSplits = "# kerudo-splits 1\n"
                           "首\t丷:u 丿:t 目:h\tf\n"
                           "的\t白:r 勹:q 丶:y 丶:y\t\n"
                           "中\t口:k 丨:h\tk\n"
                           "国\t囗:l 王:g 丶:y\ti\n"
                           "工\t工:a 工:a\ta\n";

// "item@character" for each wrong key, in order; "-" where nothing was blamed.
QStringList blamesOfWrongKeys(AnswerRecord &record, const QString &library)
{
    QStringList blames;
    for (const Answer &answer : RecordStatistics(record).answers(library)) {
        // Right answers and skips are left out, so the list has one place for each wrong key and
        // can be compared with the keys of a row.
        if (answer.kind == Answer::Kind::Wrong)
            blames << (answer.blamed.isEmpty() ? QStringLiteral("-")
                                               : answer.blamed + QLatin1Char('@') + QString::number(answer.blamedCharacter));
    }
    return blames;
}

} // namespace

void tst_PracticeController::aWrongKeyCountsAgainstTheRadicalItStoodFor_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("blamed");

    QTest::newRow("first radical") << QByteArray("首\tuthf") << "x" << QStringList{"u丷.png@0"};
    QTest::newRow("middle radical") << QByteArray("首\tuthf") << "ur" << QStringList{"t丿.png@0"};
    QTest::newRow("last radical") << QByteArray("首\tuthf") << "utj" << QStringList{"h目.png@0"};
    // The fourth key of uthf is the identification key f, which stands for no radical. The blame
    // then goes to an item named after that key, which is no picture in the library.
    QTest::newRow("identification key") << QByteArray("首\tuthf") << "uthd" << QStringList{"f识别码@0"};
    // The keys run: x wrong at the first place, u right, x wrong at the second, t and h right, x
    // wrong at the fourth. The third place is typed without a mistake and blames nothing.
    QTest::newRow("each wrong key at its own place") << QByteArray("首\tuthf") << "xuxthx"
                                                     << QStringList{"u丷.png@0", "t丿.png@0", "f识别码@0"};
    QTest::newRow("a word, its first character") << QByteArray("中国\tkhlg") << "kx" << QStringList{"h丨.png@0"};
    // In khlg the keys k and h come from 中, l and g from 国. After khl the x falls on g, the second
    // key of 国, so 王 is blamed, with character 1 counted from 0.
    QTest::newRow("a word, its second character") << QByteArray("中国\tkhlg") << "khlx" << QStringList{"g王.png@1"};
    QTest::newRow("unknown split") << QByteArray("一\tggll") << "gx" << QStringList{"-"};
    // Two radicals and the identification key of 工 give aaa, not aaaa. Where split and code do not
    // agree, no key can be tied to a radical, and nothing is blamed.
    QTest::newRow("split of another code") << QByteArray("工\taaaa") << "ax" << QStringList{"-"};
    // The first code is the one being typed, here uth, while the split spells uthf. In the next
    // row the order is reversed, so uthf is typed and its third key is blamed.
    QTest::newRow("a short code is being typed") << QByteArray("首\tuth uthf") << "ux" << QStringList{"-"};
    QTest::newRow("the full code shown, a short one accepted") << QByteArray("首\tuthf uth") << "utx"
                                                               << QStringList{"h目.png@0"};
    // The third key should have been y for 丶. The split is known and fits the code, but the
    // library has no such item that could be practised.
    QTest::newRow("a radical the library has no picture of") << QByteArray("的\trqyy") << "rqx"
                                                             << QStringList{"-"};
}

void tst_PracticeController::aWrongKeyCountsAgainstTheRadicalItStoodFor()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, keys);
    Fixture fixture;
    fixture.addSet(kAll, kSplitRadicals);
    addCharacterSet(fixture, line + '\n');
    // Written before the controller is made, because the table is read when the library comes into
    // force.
    fixture.addFile(QStringLiteral("字根/") + LibrarySplits::fileName, kSplits);
    std::unique_ptr<PracticeController> controller(practising(fixture));

    for (const QChar key : keys)
        controller->answer(QString(key));

    // The record is asked by library name, so only answers given in this library are counted.
    QTEST(blamesOfWrongKeys(*controller->record(), controller->libraryName()), "blamed");
}

// Each library is judged by its own table, read anew when it comes into force.
void tst_PracticeController::anotherLibraryBlamesByItsOwnSplits()
{
    Fixture fixture;
    const QString wubi = QStringLiteral("字根库/五笔86/");
    const QString cangjie = QStringLiteral("字根库/仓颉/");
    for (const QString &item : kSplitRadicals)
        fixture.addFile(wubi + kAll + QLatin1Char('/') + item);
    fixture.addFile(wubi + QStringLiteral("常用字.txt"), "首\tuthf\n");
    fixture.addFile(wubi + LibrarySplits::fileName, kSplits);
    fixture.addFile(cangjie + kAll + QStringLiteral("/t廿.png"));
    fixture.addFile(cangjie + QStringLiteral("常用字.txt"), "首\ttbu\n");
    // The same entry 首 is split in another way here, and its last field is empty because Cangjie
    // has no identification key.
    fixture.addFile(cangjie + LibrarySplits::fileName, "# kerudo-splits 1\n首\t廿:t 月:b 山:u\t\n");
    Settings settings;
    settings.library = QStringLiteral("五笔86");
    settings.progress.practisedSet = kWords;
    PracticeController controller(LibraryCatalogue(fixture.path() + QStringLiteral("/字根库"), QString(), QString()),
                                  settings, noShuffle);

    controller.answer(QStringLiteral("x"));
    controller.chooseLibrary(QStringLiteral("仓颉"));
    // The practised set belongs to each library's own progress, so the one chosen in 五笔86 does not
    // come along and has to be chosen here.
    controller.chooseSet(kWords);
    controller.answer(QStringLiteral("x"));

    // The same wrong key on the same entry, but each library blames the first radical of its own
    // split. A table left over from 五笔86 would not lead to 廿.
    QCOMPARE(blamesOfWrongKeys(*controller.record(), QStringLiteral("五笔86")), QStringList{"u丷.png@0"});
    QCOMPARE(blamesOfWrongKeys(*controller.record(), QStringLiteral("仓颉")), QStringList{"t廿.png@0"});
}

QTEST_GUILESS_MAIN(tst_PracticeController)
#include "tst_practicecontroller.moc"
