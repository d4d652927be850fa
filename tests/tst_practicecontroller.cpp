#include "fixture.h"
#include "library/programsets.h"
#include "practice/practicecontroller.h"
#include "record/answerrecord.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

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
};

namespace {

// Keeps the listing order, so the tests know what comes next.
quint32 noShuffle()
{
    return 0;
}

const QString kAll = QStringLiteral("全部字根");

// A library "字根" with a set of all radicals and one smaller set.
void addLibrary(const Fixture &fixture)
{
    fixture.addSet(kAll, {"a日.png", "b子.png", "c又.png", "d大.png"});
    fixture.addSet(QStringLiteral("一区"), {"a日.png", "b子.png"});
}

} // namespace

void tst_PracticeController::chosenSetHolds_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("a folder") << "一区" << "" << QStringList{"a日.png", "b子.png"};
    QTest::newRow("all radicals") << "全部字根" << "" << QStringList{"a日.png", "b子.png", "c又.png", "d大.png"};
    QTest::newRow("the collection, in its order") << "错字收集" << "d大.png|a日.png|" << QStringList{"d大.png", "a日.png"};
    QTest::newRow("an empty collection") << "错字收集" << "" << QStringList{};
    QTest::newRow("a folder that is gone") << "二区" << "" << QStringList{};
    QTest::newRow("a name leaving the library") << "../字根/一区" << "" << QStringList{};
}

void tst_PracticeController::chosenSetHolds()
{
    QFETCH(QString, set);
    QFETCH(QString, collection);
    Fixture fixture;
    addLibrary(fixture);
    Settings settings;
    settings.progress.collection = collection;

    PracticeController controller(LibraryCatalogue::single(fixture.libraryRoot()), settings, noShuffle);
    controller.chooseSet(set);

    QTEST(controller.session().items(), "items");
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
    QTest::newRow("a wrong key keeps the radical") << "x" << "b子.png|a日.png|" << "a日.png" << true;
    QTest::newRow("wrong, then right") << "xa" << "b子.png|" << "b子.png" << true;
    QTest::newRow("twice wrong, collected once") << "xx" << "b子.png|a日.png|" << "a日.png" << true;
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
        PracticeController controller(LibraryCatalogue::single(fixture.libraryRoot()), Settings(), noShuffle);
        controller.chooseSet(QStringLiteral("一区"));
        controller.skip(); // b子 on screen, a日 next after it
        QVERIFY(controller.saveProgress());
    }
    Settings stored = fixture.storedSettings();
    QCOMPARE(stored.progress.savedSet, QStringLiteral("一区"));
    QCOMPARE(stored.progress.savedOrder, QStringLiteral("a日.png|b子.png|"));

    stored.progress.practisedSet = ProgramSets::savedProgress;
    PracticeController resumed(LibraryCatalogue::single(fixture.libraryRoot()), stored, noShuffle);
    QVERIFY(!resumed.canShuffle());
    QCOMPARE(resumed.session().item(), QStringLiteral("b子.png"));
    // Shuffling saved progress would lose its order: it does nothing.
    resumed.shuffle();
    QCOMPARE(resumed.session().item(), QStringLiteral("b子.png"));
    // Saving again keeps the set the progress was first saved from.
    QVERIFY(resumed.saveProgress());
    QCOMPARE(fixture.storedSettings().progress.savedSet, QStringLiteral("一区"));
}

void tst_PracticeController::switchingLibraryKeepsEachOnesProgress()
{
    Fixture fixture;
    for (const QString &library : {QStringLiteral("五笔86"), QStringLiteral("仓颉")}) {
        const QString set = QStringLiteral("字根库/%1/全部字根/").arg(library);
        fixture.addFile(set + QStringLiteral("a日.png"), QByteArray());
        fixture.addFile(set + QStringLiteral("b子.png"), QByteArray());
    }
    const QString folder = fixture.path() + QStringLiteral("/字根库");
    PracticeController controller(LibraryCatalogue(folder, QString(), QString()), Settings(), noShuffle);
    QSignalSpy entered(&controller, &PracticeController::libraryEntered);
    QVERIFY(entered.isValid());
    QCOMPARE(controller.libraryName(), QStringLiteral("五笔86"));

    controller.answer(QStringLiteral("x"));
    controller.chooseLibrary(QStringLiteral("仓颉"));
    QCOMPARE(entered.count(), 1);
    QCOMPARE(controller.libraryName(), QStringLiteral("仓颉"));
    QVERIFY(controller.settings().progress.collection.isEmpty());
    controller.chooseLibrary(QStringLiteral("没有这个库"));
    QCOMPARE(controller.libraryName(), QStringLiteral("仓颉"));
    QCOMPARE(entered.count(), 1);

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
    const QString folder = fixture.path() + QStringLiteral("/字根库");

    PracticeController controller(LibraryCatalogue(folder, folder, fixture.libraryRoot()), fixture.storedSettings(),
                                  noShuffle);

    QCOMPARE(controller.libraryName(), QStringLiteral("字根"));
    QCOMPARE(controller.settings().library, QStringLiteral("字根"));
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
    QCOMPARE(controller.highlightedItem(), QString());
    QCOMPARE(fixture.storedSettings().hintShown, false);

    controller.setHintShown(true);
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

    QVERIFY(!controller.saveProgress());
    controller.answer(QStringLiteral("x"));
    controller.setSkin(QStringLiteral("black"));

    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().endsWith(QStringLiteral("settings.ini")));
    // Practice goes on with what is in memory.
    QCOMPARE(controller.settings().progress.collection, QStringLiteral("a日.png|"));
    QCOMPARE(controller.settings().skin, QStringLiteral("black"));
}

QTEST_GUILESS_MAIN(tst_PracticeController)
#include "tst_practicecontroller.moc"
