/*
 * Drives a practice window through keys, clicks and set choices, then checks what it shows, what
 * its settings hold in memory and what has reached storage. Each test builds its own Fixture and
 * puts the sets or entry files into it before it constructs PracticeWindow on the library root, so
 * the library is complete when the window starts. A test that needs a given starting state passes
 * Settings to the constructor; one that omits them starts from what is stored, which is how a
 * second run is played. Tests with a table take their rows from the slot of the same name ending
 * in _data.
 */
#include "fixture.h"
#include "modaldriver.h"
#include "practicewindow.h"

#include "library/programsets.h"
#include "mainwindow/mainwindowform.h"
#include "practice/practicetexts.h"
#include "practice/wrongkeymark.h"
#include "record/answerrecord.h"

#include <QtTest>

namespace {

// fillLibrary creates the first as a real set; no set is added for the other two, yet the chooser
// offers them as well.
const QString kAll = QStringLiteral("全部字根");
const QString kCollection = QStringLiteral("错字收集");
const QString kProgress = QStringLiteral("上次进度");

// 全部字根 holds a, b and c; "pair" holds a.png and ga.png; "one" holds z;
// "empty" holds nothing.
void fillLibrary(const Fixture &fixture)
{
    // A picture is answered by its file name without the suffix, so one-letter names let a single
    // key finish an item: a answers a.png.
    fixture.addSet(kAll, {"a.png", "b.png", "c.png"});
    // The text "ga.png|" contains "a.png|", which is what lets the collection tests tell a match
    // of whole entries from a search for a piece of text.
    fixture.addSet(QStringLiteral("pair"), {"a.png", "ga.png"});
    fixture.addSet(QStringLiteral("one"), {"z.png"});
    fixture.addSet(QStringLiteral("empty"), {});
}

} // namespace

// Qt Test runs these slots in the order declared here, whatever the order of the definitions
// below. A slot ending in _data is no test itself: it runs first and the slot it is named after is
// repeated for each of its rows. The class has no fields, so tests pass nothing to one another
// through it.
class tst_PracticeWindow : public QObject
{
    Q_OBJECT

private slots:
    void startingCreatesNoFile();
    void setChooserListsTheLibrary();
    void judging_data();
    void judging();
    void keysThatAreNoAnswer_data();
    void keysThatAreNoAnswer();
    void tabLeavesTheCodeField_data();
    void tabLeavesTheCodeField();
    void tabFollowsTheScreen();
    void keysOnAnEmptySetChangeNothing();
    void countersOfThree();
    void countersOfOne();
    void emptyStateShowsBareCaptions();
    void aReviewAnsweredThroughSaysSo();
    void nextSkipsWithoutJudging();
    void collection_data();
    void collection();
    void practisingTheCollection();
    void savingAndResuming();
    void resumingOutsideTheSavedList_data();
    void resumingOutsideTheSavedList();
    void savingTheCollectionResumesItsPictures();
    void saveResumeSaveKeepsTheSavedSet();
    void saveAcknowledgementKeepsTheWindowResponsive();
    void hintFollowsTheSwitch();
    void hintEscapesTheCode();
    void choosingTheSameSetRestartsIt();
    void anEntryShowsItsCodeAsItIsTyped();
    void aBadLineIsToldOnceInTheProgramsBox();
    void aWrongKeyMarksTheCodeField_data();
    void aWrongKeyMarksTheCodeField();
    void theMarkGoesAfterItsTime();
    void theMarkIsForTheEyeOnly();
};

void tst_PracticeWindow::startingCreatesNoFile()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    // Constructing the window must only read. The set is nevertheless started, as the next check
    // shows, so showing the first item may not write anything either.
    QVERIFY(!QDir(fixture.path()).exists(QStringLiteral("CONFIG")));
    QCOMPARE(practice.shownItem(), QStringLiteral("a.png"));
}

void tst_PracticeWindow::setChooserListsTheLibrary()
{
    Fixture fixture;
    fillLibrary(fixture);
    Settings settings;
    // Naming a set other than the first in the chooser proves that the start follows the settings
    // and not the list order.
    settings.progress.practisedSet = QStringLiteral("one");
    PracticeWindow practice(fixture.libraryRoot(), settings);

    QStringList entries;
    for (int i = 0; i < practice.sets->count(); ++i)
        entries << practice.sets->itemText(i);
    // The whole list is compared, so order and number both count: one entry stands before the sets
    // of the library and three stand after them. A new entry in the chooser has to be added here
    // too.
    QCOMPARE(entries, (QStringList{"今日复习", "empty", "one", "pair", kAll, "薄弱字根", kCollection, kProgress}));
    QCOMPARE(practice.sets->currentText(), QStringLiteral("one"));
    QCOMPARE(practice.shownItem(), QStringLiteral("z.png"));
}

void tst_PracticeWindow::judging_data()
{
    // Keys and modifiers travel as plain int and are cast back in the test. Rows that go through
    // the input method leave the key at 0, because only their text is used.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("viaInputMethod");
    QTest::addColumn<bool>("movesOn");
    QTest::addColumn<bool>("collects");

    QTest::newRow("right key") << int(Qt::Key_A) << "a" << 0 << false << true << false;
    QTest::newRow("wrong key") << int(Qt::Key_B) << "b" << 0 << false << false << true;
    // The key is the right one but the text is a capital, and it is judged wrong: the text
    // decides, and case counts.
    QTest::newRow("shifted key") << int(Qt::Key_A) << "A" << int(Qt::ShiftModifier) << false << false << true;
    // Space produces a printable text, so it is a wrong answer and is collected, unlike Return or
    // Backspace in the table of keys that are no answer.
    QTest::newRow("space") << int(Qt::Key_Space) << " " << 0 << false << false << true;
    QTest::newRow("input method commits the code") << 0 << "a" << 0 << true << true << false;
    QTest::newRow("input method commits another text") << 0 << "日" << 0 << true << false << true;
    // A composition that is given up commits an empty text. It is neither right nor wrong, so the
    // item stays and nothing is collected.
    QTest::newRow("composition that commits nothing") << 0 << "" << 0 << true << false << false;
}

void tst_PracticeWindow::judging()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, viaInputMethod);
    QFETCH(bool, movesOn);
    QFETCH(bool, collects);
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    // The focus check at the end needs an active window: QApplication::focusWidget() is null while
    // no widget of the application has the keyboard focus.
    practice.showActive();
    QCOMPARE(practice.shownItem(), QStringLiteral("a.png"));

    if (viaInputMethod)
        practice.commit(text);
    else
        practice.press(Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(practice.shownItem(), movesOn ? QStringLiteral("b.png") : QStringLiteral("a.png"));
    // Each collected name is followed by a bar, the last one included, so a single wrong answer to
    // a.png gives "a.png|".
    QCOMPARE(practice.settings().progress.collection, collects ? QStringLiteral("a.png|") : QString());
    // Storage must agree with memory straight after the key; the save button is not involved in
    // keeping the collection.
    QCOMPARE(fixture.stored(QStringLiteral("Wro")).toString(), practice.settings().progress.collection);
    QVERIFY2(practice.codeField->text().isEmpty(), "the code field never keeps what was typed");
    QVERIFY(practice.window.isVisible());
    QCOMPARE(QApplication::focusWidget(), practice.codeField);
}

void tst_PracticeWindow::keysThatAreNoAnswer_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");

    // The rows fall into keys without text and keys whose text is a control character. Looking for
    // an empty text is therefore not enough to tell an answer from other keys, and neither is a
    // test for characters below the space, since Delete sends 0x7f.
    QTest::newRow("Shift") << int(Qt::Key_Shift) << "" << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << int(Qt::Key_Control) << "" << int(Qt::ControlModifier);
    QTest::newRow("Alt") << int(Qt::Key_Alt) << "" << int(Qt::AltModifier);
    QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << "" << 0;
    QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << "" << 0;
    QTest::newRow("F1") << int(Qt::Key_F1) << "" << 0;
    QTest::newRow("arrow") << int(Qt::Key_Left) << "" << 0;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << "" << 0;
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << "" << 0;
    QTest::newRow("Return") << int(Qt::Key_Return) << "\r" << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << "\x7f" << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << 0;
    // This carries the key that would answer a.png, so judging by the key code alone would move on
    // to b.png.
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << "\x01" << int(Qt::ControlModifier);
}

void tst_PracticeWindow::keysThatAreNoAnswer()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();

    practice.press(Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(practice.shownItem(), QStringLiteral("a.png"));
    QVERIFY(practice.settings().progress.collection.isEmpty());
    // A key that is no answer leaves no trace in storage either: neither the settings nor the
    // answer record may come into being.
    QVERIFY(!fixture.settingsExist());
    QVERIFY2(!QFile::exists(AnswerRecord::defaultPath()), "no answer, no record");
    // The window stays, and so does the keyboard in the field.
    QVERIFY(practice.window.isVisible());
    QCOMPARE(QApplication::focusWidget(), practice.codeField);
    QVERIFY(practice.codeField->text().isEmpty());
    // A wrong answer puts its message into this description, so an empty one shows that the key
    // was not judged at all.
    QVERIFY(practice.picture->accessibleDescription().isEmpty());
}

void tst_PracticeWindow::tabLeavesTheCodeField_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The object name of the widget the key should lead to. The column after it holds the
    // modifiers that make a Tab lead back: a step forward is undone with Shift, a step backward
    // without it.
    QTest::addColumn<QString>("reached");
    QTest::addColumn<int>("backModifiers");

    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "pushButton" << int(Qt::ShiftModifier);
    QTest::newRow("Shift+Tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << "checkBox" << 0;
    // What X11 sends for Shift+Tab.
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "checkBox" << 0;
}

void tst_PracticeWindow::tabLeavesTheCodeField()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, reached);
    QFETCH(int, backModifiers);
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();
    QCOMPARE(QApplication::focusWidget(), practice.codeField);

    QTest::keyClick(practice.codeField, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    // Checked first because the next line dereferences the pointer, and a lost focus would end the
    // run with a crash in place of a failure.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), reached);
    QCOMPARE(practice.shownItem(), QStringLiteral("a.png"));
    QVERIFY(!fixture.settingsExist());
    QVERIFY2(!QFile::exists(AnswerRecord::defaultPath()), "no answer, no record");

    // Back in the field, keys are judged again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::KeyboardModifiers(backModifiers));
    QCOMPARE(QApplication::focusWidget(), practice.codeField);
    // A wrong key followed by the right one shows both outcomes working again: x collects a.png,
    // then a moves on to b.png.
    practice.type(QStringLiteral("x"));
    QCOMPARE(practice.settings().progress.collection, QStringLiteral("a.png|"));
    practice.type(QStringLiteral("a"));
    QCOMPARE(practice.shownItem(), QStringLiteral("b.png"));
}

void tst_PracticeWindow::tabFollowsTheScreen()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();
    const auto visit = [](Qt::KeyboardModifiers modifiers) {
        QStringList visited;
        // Six steps cover the five other stops and the return to the code field. Each round thus
        // ends where it began, and the backward round below can start from the code field without
        // resetting the focus.
        for (int step = 0; step < 6; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            // The name is read after the step, so the starting widget appears last in the list and
            // not first.
            visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        return visited;
    };

    // Left to right along the row of the code field, then the save button
    // below; round again to the code field.
    QCOMPARE(visit(Qt::NoModifier),
             (QStringList{"pushButton", "pushButton_2", "pushButton_3", "comboBox", "checkBox", "lineEdit"}));
    QCOMPARE(visit(Qt::ShiftModifier),
             (QStringList{"checkBox", "comboBox", "pushButton_3", "pushButton_2", "pushButton", "lineEdit"}));
    QCOMPARE(practice.shownItem(), QStringLiteral("a.png"));
    QVERIFY(!QFile::exists(AnswerRecord::defaultPath()));
}

void tst_PracticeWindow::keysOnAnEmptySetChangeNothing()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    QCOMPARE(practice.shownItem(), QStringLiteral("a.png"));

    practice.choose(QStringLiteral("empty"));
    // Taken after the choice, because choosing a set stores its name; a copy made earlier would
    // differ for that reason alone.
    const QByteArray before = fixture.settingsBytes();
    practice.type(QStringLiteral("ab"));
    practice.press(Qt::Key_Shift, QString());
    // With no items there is nothing to move to and nothing to reorder, so both buttons must leave
    // the empty session as it is.
    practice.next->click();
    practice.shuffle->click();

    QVERIFY(practice.settings().progress.collection.isEmpty());
    QCOMPARE(fixture.settingsBytes(), before);
    QVERIFY(practice.session().isEmpty());
}

void tst_PracticeWindow::countersOfThree()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());

    // The fourth entry repeats the first: after the third right answer the session goes round to
    // the first item.
    const QStringList positions{"当前字根:第1个", "当前字根:第2个", "当前字根:第3个", "当前字根:第1个"};
    // The share counts the item on show, so the first of three already stands at 1/3, or 33.33%,
    // and the third reaches 100.00% before it is answered.
    const QStringList progress{"进度:33.33%", "进度:66.67%", "进度:100.00%", "进度:33.33%"};
    const QString codes = QStringLiteral("abc");
    for (int step = 0; step < positions.size(); ++step) {
        QCOMPARE(practice.itemCount->text(), QStringLiteral("字根数:3个"));
        QCOMPARE(practice.position->text(), positions.at(step));
        QCOMPARE(practice.progress->text(), progress.at(step));
        QVERIFY(!practice.picture->pixmap(Qt::ReturnByValue).isNull());
        // Step 3 types codes.at(0), the a that belongs to the item reached by going round.
        practice.type(codes.at(step % 3));
    }
}

void tst_PracticeWindow::countersOfOne()
{
    Fixture fixture;
    fillLibrary(fixture);
    Settings settings;
    settings.progress.practisedSet = QStringLiteral("one");
    PracticeWindow practice(fixture.libraryRoot(), settings);

    // The item after the only one is itself. Three right answers in a row must leave the count at
    // 1 and the share at 100.00%, never a second position.
    for (int answer = 0; answer < 3; ++answer) {
        QCOMPARE(practice.itemCount->text(), QStringLiteral("字根数:1个"));
        QCOMPARE(practice.position->text(), QStringLiteral("当前字根:第1个"));
        QCOMPARE(practice.progress->text(), QStringLiteral("进度:100.00%"));
        QCOMPARE(practice.shownItem(), QStringLiteral("z.png"));
        practice.type(QStringLiteral("z"));
    }
    QVERIFY(practice.settings().progress.collection.isEmpty());
}

void tst_PracticeWindow::emptyStateShowsBareCaptions()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.choose(QStringLiteral("empty"));

    // With no item there is no position and no share to work out, so the captions stand without a
    // number instead of showing zero.
    QCOMPARE(practice.itemCount->text(), QStringLiteral("字根数:"));
    QCOMPARE(practice.position->text(), QStringLiteral("当前字根:"));
    QCOMPARE(practice.progress->text(), QStringLiteral("进度:"));
    QVERIFY(practice.hint->text().isEmpty());
    QVERIFY(practice.picture->pixmap(Qt::ReturnByValue).isNull());
}

// Once today's review is answered through, the picture's place says so, to
// the eye and to a screen reader; a set of the learner's own that is empty
// says nothing.
void tst_PracticeWindow::aReviewAnsweredThroughSaysSo()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();
    practice.choose(ProgramSets::review);
    // Nothing has been answered in this fixture yet, and the review offers the pictures starting
    // with a.png.
    QCOMPARE(practice.shownItem(), QStringLiteral("a.png"));
    QVERIFY(practice.picture->text().isEmpty());

    for (const QString &code : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        practice.type(code);

    // An ordinary set goes round after its last item, but the review runs out: three right answers
    // leave its session empty.
    QVERIFY(practice.session().isEmpty());
    QCOMPARE(practice.picture->text(), PracticeTexts::reviewDone());
    QCOMPARE(practice.picture->accessibleName(), PracticeTexts::reviewDone());
    // The message has to fit on one line within the width of the picture's place. A longer wording
    // or a larger font would fail here.
    QVERIFY(practice.picture->fontMetrics().horizontalAdvance(PracticeTexts::reviewDone()) <= practice.picture->width());

    // This session is empty too, so emptiness alone cannot be the reason to show the message. It
    // also checks that the message of the finished review is taken down when another set is
    // chosen.
    practice.choose(QStringLiteral("empty"));
    QVERIFY(practice.picture->text().isEmpty());
    QCOMPARE(practice.picture->accessibleName(), PracticeTexts::pictureName(QString()));
    practice.choose(kAll);
    QCOMPARE(practice.shownItem(), QStringLiteral("a.png"));
    QVERIFY(practice.picture->text().isEmpty());
}

void tst_PracticeWindow::nextSkipsWithoutJudging()
{
    Fixture fixture;
    fillLibrary(fixture);
    Settings settings;
    // With a.png already collected, a skip that counted as a right answer would show at once,
    // because it would remove the entry.
    settings.progress.collection = QStringLiteral("a.png|");
    PracticeWindow practice(fixture.libraryRoot(), settings);

    practice.next->click();
    QCOMPARE(practice.shownItem(), QStringLiteral("b.png"));
    QCOMPARE(practice.settings().progress.collection, QStringLiteral("a.png|"));
    QVERIFY(!fixture.settingsExist());
}

void tst_PracticeWindow::collection_data()
{
    QTest::addColumn<QString>("collected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("written");

    // "pair" shows a.png first.
    QTest::newRow("wrong answer collects") << "" << "x" << "a.png|" << true;
    // The collection would not change, so nothing is written; the last row holds the same for a
    // right answer.
    QTest::newRow("wrong answer on a collected item") << "a.png|" << "x" << "a.png|" << false;
    // The bars around a name matter: ga.png ends in a.png but is another entry, so a.png is still
    // added, and at the end.
    QTest::newRow("a longer name does not hide the item") << "ga.png|" << "x" << "ga.png|a.png|" << true;
    QTest::newRow("right answer removes") << "ga.png|a.png|" << "a" << "ga.png|" << true;
    // Both a.png entries go with one right answer and b.png between them stays, giving "b.png|".
    QTest::newRow("right answer removes duplicates") << "a.png|b.png|a.png|" << "a" << "b.png|" << true;
    QTest::newRow("right answer on an uncollected item") << "ga.png|" << "a" << "ga.png|" << false;
}

void tst_PracticeWindow::collection()
{
    QFETCH(QString, collected);
    QFETCH(QString, typed);
    QFETCH(bool, written);
    Fixture fixture;
    fillLibrary(fixture);
    Settings settings;
    settings.progress.practisedSet = QStringLiteral("pair");
    settings.progress.collection = collected;
    // Settings handed to the constructor are not stored by it. The existence of the settings file
    // afterwards therefore tells whether the answer caused a write.
    PracticeWindow practice(fixture.libraryRoot(), settings);
    QCOMPARE(practice.shownItem(), QStringLiteral("a.png"));

    practice.type(typed);

    // QTEST reads the named column itself, which is why expected has no QFETCH above.
    QTEST(practice.settings().progress.collection, "expected");
    QCOMPARE(fixture.settingsExist(), written);
    if (written)
        QTEST(fixture.stored(QStringLiteral("Wro")).toString(), "expected");
}

void tst_PracticeWindow::practisingTheCollection()
{
    Fixture fixture;
    fillLibrary(fixture);
    Settings settings;
    // The empty entry between the two bars is skipped when the list is built, so two items are
    // practised.
    settings.progress.collection = QStringLiteral("b.png||c.png|");
    settings.progress.practisedSet = kCollection;
    PracticeWindow practice(fixture.libraryRoot(), settings);

    QCOMPARE(practice.session().items(), (QStringList{"b.png", "c.png"}));
    // The collection holds bare names and has no folder of its own; its pictures are looked up in
    // the folder of the set with all of them.
    QCOMPARE(practice.session().folder(), fixture.libraryRoot() + QLatin1Char('/') + kAll);
    QVERIFY(!practice.picture->pixmap(Qt::ReturnByValue).isNull());

    // A right answer leaves the collection but not the list being practised.
    practice.type(QStringLiteral("b"));
    // Every write stores the normal form: the empty entry goes.
    QCOMPARE(practice.settings().progress.collection, QStringLiteral("c.png|"));
    practice.type(QStringLiteral("c"));
    // Both items have left the collection by now, yet the list being practised still has them and
    // goes round to b.png. A wrong answer there collects it anew.
    QCOMPARE(practice.shownItem(), QStringLiteral("b.png"));
    QCOMPARE(practice.settings().progress.collection, QString());
    practice.type(QStringLiteral("x"));
    QCOMPARE(practice.settings().progress.collection, QStringLiteral("b.png|"));
}

void tst_PracticeWindow::savingAndResuming()
{
    Fixture fixture;
    fillLibrary(fixture);
    {
        // The inner block destroys this window before the next one is built, so the second can
        // learn the progress only from storage.
        PracticeWindow practice(fixture.libraryRoot());
        practice.save->click();
    }
    QCOMPARE(fixture.stored(QStringLiteral("Sitem")).toString(), QStringLiteral("a.png|b.png|c.png|"));
    QCOMPARE(fixture.stored(QStringLiteral("Spra")).toString(), kAll);
    // The stored number is the index of the item after the one on show, counted from 0. With a.png
    // at index 0 on show it is 1.
    QCOMPARE(fixture.stored(QStringLiteral("Snum")).toInt(), 1);

    // The next run, starting from what is stored, resumes once the saved
    // progress is chosen.
    PracticeWindow resumed(fixture.libraryRoot());
    resumed.choose(kProgress);
    QCOMPARE(fixture.stored(QStringLiteral("Pra")).toString(), kProgress);
    QCOMPARE(resumed.shownItem(), QStringLiteral("a.png"));
    QCOMPARE(resumed.position->text(), QStringLiteral("当前字根:第1个"));
    // The saved progress fixes an order, so shuffling is switched off while it is being practised.
    QVERIFY(!resumed.shuffle->isEnabled());
    resumed.type(QStringLiteral("a"));
    QCOMPARE(resumed.shownItem(), QStringLiteral("b.png"));

    // Starting another set gives the shuffle back.
    resumed.choose(kAll);
    QVERIFY(resumed.shuffle->isEnabled());
}

void tst_PracticeWindow::resumingOutsideTheSavedList_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("shown");
    // The shown item is the one before the saved index. Going round, 0 stands for the last item at
    // index 2, c.png, and 2 gives index 1, b.png. Numbers outside the list fall back to the first
    // item.
    QTest::newRow("saved after the last item") << 0 << "c.png";
    QTest::newRow("saved after the second item") << 2 << "b.png";
    QTest::newRow("beyond the list") << 4 << "a.png";
    QTest::newRow("negative") << -3 << "a.png";
}

void tst_PracticeWindow::resumingOutsideTheSavedList()
{
    QFETCH(int, saved);
    Fixture fixture;
    fillLibrary(fixture);
    Settings settings;
    settings.progress.practisedSet = kProgress;
    settings.progress.savedOrder = QStringLiteral("a.png|b.png|c.png|");
    settings.progress.savedSet = kAll;
    settings.progress.savedPosition = saved;
    PracticeWindow practice(fixture.libraryRoot(), settings);

    QTEST(practice.shownItem(), "shown");
    // Whatever number was stored, the index of the next item must lie from 0 to 2, or the next
    // step would read outside the list.
    QVERIFY(practice.session().nextIndex() < 3);
    QVERIFY(practice.session().nextIndex() >= 0);
}

void tst_PracticeWindow::savingTheCollectionResumesItsPictures()
{
    Fixture fixture;
    fillLibrary(fixture);
    Settings settings;
    settings.progress.collection = QStringLiteral("c.png|");
    settings.progress.practisedSet = kCollection;
    {
        PracticeWindow practice(fixture.libraryRoot(), settings);
        practice.save->click();
    }
    // The saved set keeps the name of the collection although no folder has that name, so resuming
    // has to find the pictures in the folder of the full set again.
    QCOMPARE(fixture.stored(QStringLiteral("Spra")).toString(), kCollection);

    PracticeWindow resumed(fixture.libraryRoot());
    resumed.choose(kProgress);
    QCOMPARE(resumed.shownItem(), QStringLiteral("c.png"));
    QCOMPARE(resumed.session().folder(), fixture.libraryRoot() + QLatin1Char('/') + kAll);
    QVERIFY(!resumed.picture->pixmap(Qt::ReturnByValue).isNull());
}

void tst_PracticeWindow::saveResumeSaveKeepsTheSavedSet()
{
    Fixture fixture;
    fillLibrary(fixture);
    Settings settings;
    settings.progress.practisedSet = kProgress;
    settings.progress.savedOrder = QStringLiteral("c.png|a.png|b.png|");
    settings.progress.savedSet = kAll;
    // Position 1 shows c.png, the first of the saved order. Typing c moves on to a.png, whose
    // following index is 2, the number expected below.
    settings.progress.savedPosition = 1;
    PracticeWindow practice(fixture.libraryRoot(), settings);
    practice.type(QStringLiteral("c"));

    practice.save->click();

    // The set the progress came from is kept, not the entry it was resumed through. Otherwise the
    // saved progress would name itself and its source would be lost, while the practised set
    // rightly stays the saved progress.
    QCOMPARE(fixture.stored(QStringLiteral("Spra")).toString(), kAll);
    QCOMPARE(fixture.stored(QStringLiteral("Sitem")).toString(), QStringLiteral("c.png|a.png|b.png|"));
    QCOMPARE(fixture.stored(QStringLiteral("Snum")).toInt(), 2);
    QCOMPARE(fixture.stored(QStringLiteral("Pra")).toString(), kProgress);
}

void tst_PracticeWindow::saveAcknowledgementKeepsTheWindowResponsive()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());

    practice.save->click();
    QCOMPARE(practice.save->text(), QStringLiteral("保存成功"));
    // Keys are judged at once while the acknowledgement shows.
    practice.type(QStringLiteral("a"));
    QCOMPARE(practice.shownItem(), QStringLiteral("b.png"));
    // A second save while the message still shows must work as well: it stores the new position,
    // 2, and the message stays up.
    practice.save->click();
    QCOMPARE(fixture.stored(QStringLiteral("Snum")).toInt(), 2);
    QCOMPARE(practice.save->text(), QStringLiteral("保存成功"));
    // Three seconds is the upper limit for the caption to come back, not the time it is expected
    // to take.
    QTRY_COMPARE_WITH_TIMEOUT(practice.save->text(), QStringLiteral("保存进度"), 3000);
}

void tst_PracticeWindow::hintFollowsTheSwitch()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    QVERIFY(practice.hintSwitch->isChecked());
    QCOMPARE(practice.hint->text(), QStringLiteral(" <font color='red';><b>a</b></font>"));

    // The accessible name carries the bare code, so a screen reader does not read out the markup
    // of the visible hint.
    QCOMPARE(practice.hint->accessibleName(), QStringLiteral("编码提示：a"));

    practice.hintSwitch->click();
    QVERIFY(practice.hint->text().isEmpty());
    QCOMPARE(practice.hint->accessibleName(), QStringLiteral("编码提示"));
    QCOMPARE(fixture.stored(QStringLiteral("Bm")).toString(), QStringLiteral("false"));
    // Moving to another item must not bring the hint back while the switch is off. When it is
    // switched on again below, the hint is that of the item now on show, b.
    practice.type(QStringLiteral("a"));
    QVERIFY(practice.hint->text().isEmpty());

    practice.hintSwitch->click();
    QCOMPARE(practice.hint->text(), QStringLiteral(" <font color='red';><b>b</b></font>"));
    QCOMPARE(fixture.stored(QStringLiteral("Bm")).toString(), QStringLiteral("true"));
}

void tst_PracticeWindow::hintEscapesTheCode()
{
    Fixture fixture;
    // Windows holds no file named <.png: there the & alone is checked.
    const bool holdsLess = Fixture::systemHolds(QStringLiteral("<.png"));
    // The & comes first although it is added second, since it sorts before the < sign. This is why
    // the first check expects it on every system.
    fixture.addSet(kAll, holdsLess ? QStringList{"<.png", "&.png"} : QStringList{"&.png"});
    PracticeWindow practice(fixture.libraryRoot());
    QCOMPARE(practice.hint->text(), QStringLiteral(" <font color='red';><b>&amp;</b></font>"));
    if (!holdsLess)
        return;
    // The answer is the plain character; only the hint is escaped. An unescaped < would be taken
    // as the start of a tag in the rich text.
    practice.type(QStringLiteral("&"));
    QCOMPARE(practice.hint->text(), QStringLiteral(" <font color='red';><b>&lt;</b></font>"));
}

void tst_PracticeWindow::choosingTheSameSetRestartsIt()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.type(QStringLiteral("ab"));
    QCOMPARE(practice.shownItem(), QStringLiteral("c.png"));
    // Right answers to items that were not collected change no setting, so the file must come from
    // the choice made next.
    QVERIFY(!fixture.settingsExist());

    // The chooser already stands on this set. A reaction tied to a changed index would miss the
    // choice, and practice would stay at c.png.
    practice.choose(kAll);

    QCOMPARE(practice.shownItem(), QStringLiteral("a.png"));
    QCOMPARE(fixture.stored(QStringLiteral("Pra")).toString(), kAll);
}

void tst_PracticeWindow::anEntryShowsItsCodeAsItIsTyped()
{
    Fixture fixture;
    fillLibrary(fixture);
    // Each line holds an entry, a tab and its codes. The first entry has two codes separated by a
    // space, and the hint and the four blanks below follow the first, rqyy. The set takes the
    // file's name without its suffix.
    fixture.addFile(QStringLiteral("字根/常用字.txt"), "的\trqyy r\n中国\tkhlg\n");
    PracticeWindow practice(fixture.libraryRoot());
    practice.choose(QStringLiteral("常用字"));
    auto *typedCode = practice.window.findChild<QLabel *>(QStringLiteral("typedCode"));
    // The label is looked up by object name, which gives null if the name changes, so it is
    // checked before use.
    QVERIFY(typedCode);

    // Drawn from its text, in the wider place entries take.
    QCOMPARE(practice.picture->accessibleName(), QStringLiteral("的"));
    QCOMPARE(practice.picture->geometry(), MainWindowForm::entryArea);
    QVERIFY(!practice.picture->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(practice.hint->text(), PracticeTexts::hint(QStringLiteral("rqyy")));
    QCOMPARE(typedCode->text(), QStringLiteral("_ _ _ _"));
    QCOMPARE(practice.itemCount->text(), QStringLiteral("字词数:2个"));

    practice.type(QStringLiteral("rq"));
    QCOMPARE(typedCode->text(), QStringLiteral("r q _ _"));
    practice.type(QStringLiteral("x"));
    // A wrong key is not added and does not undo the keys before it: r and q stay, and two more
    // right keys finish the entry.
    QCOMPARE(typedCode->text(), QStringLiteral("r q _ _"));
    QCOMPARE(practice.picture->accessibleName(), QStringLiteral("的"));
    practice.type(QStringLiteral("yy"));
    QCOMPARE(practice.picture->accessibleName(), QStringLiteral("中国"));
    QCOMPARE(typedCode->text(), QStringLiteral("_ _ _ _"));

    // Back to radicals: the picture's own place, and no keys below it.
    practice.choose(kAll);
    QCOMPARE(practice.picture->geometry(), MainWindowForm::radicalArea);
    QVERIFY(typedCode->text().isEmpty());
}

// The mark of a wrong key on the code field, in a radical set (a, b, c) and
// in a character set (的 rqyy, then 中国 khlg).
void tst_PracticeWindow::aWrongKeyMarksTheCodeField_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("marked");

    QTest::newRow("radical, right key") << kAll << "a" << false;
    QTest::newRow("radical, wrong key") << kAll << "x" << true;
    // A right key takes the mark away at once, without waiting for its time to run out.
    QTest::newRow("radical, wrong then right") << kAll << "xa" << false;
    QTest::newRow("radical, right then wrong") << kAll << "ax" << true;
    QTest::newRow("entry, right keys") << "常用字" << "rq" << false;
    QTest::newRow("entry, wrong key") << "常用字" << "rqx" << true;
    QTest::newRow("entry, wrong then right") << "常用字" << "rxq" << false;
    // The first four keys finish the first entry, so x is judged against khlg and marks the field
    // for the second.
    QTest::newRow("entry, wrong key on the next entry") << "常用字" << "rqyyx" << true;
    QTest::newRow("entry, finished after a wrong key") << "常用字" << "rqxyy" << false;
}

void tst_PracticeWindow::aWrongKeyMarksTheCodeField()
{
    QFETCH(QString, set);
    QFETCH(QString, keys);
    Fixture fixture;
    fillLibrary(fixture);
    fixture.addFile(QStringLiteral("字根/常用字.txt"), "的\trqyy r\n中国\tkhlg\n");
    PracticeWindow practice(fixture.libraryRoot());
    practice.choose(set);
    // Choosing a set is no answer, so the field must start unmarked; otherwise a marked row could
    // pass without its keys.
    QVERIFY(!practice.codeField->property("wrongKey").toBool());

    practice.type(keys);

    // The mark's own state and the property set on the field are compared with the same column, so
    // the two cannot drift apart.
    QTEST(practice.window.wrongKeyMark().isShown(), "marked");
    QTEST(practice.codeField->property("wrongKey").toBool(), "marked");
}

void tst_PracticeWindow::theMarkGoesAfterItsTime()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    WrongKeyMark &mark = practice.window.wrongKeyMark();
    QCOMPARE(mark.durationMs(), WrongKeyMark::defaultDurationMs);
    // Shortened to keep the test quick; the default was checked just before.
    mark.setDurationMs(40);
    QElapsedTimer clock;

    // Started before the key, so the measured time includes the whole life of the mark.
    clock.start();
    practice.type(QStringLiteral("x"));
    QVERIFY(practice.codeField->property("wrongKey").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!practice.codeField->property("wrongKey").toBool(), 2000);
    QVERIFY(clock.elapsed() >= 40);

    // A second wrong key within the time starts it again.
    practice.type(QStringLiteral("x"));
    QTest::qWait(25);
    practice.type(QStringLiteral("y"));
    // About 50 ms have passed since the first wrong key, more than the 40 ms of the mark, but only
    // 25 since the second. The mark is still shown only if the second key started the time again.
    QTest::qWait(25);
    QVERIFY(mark.isShown());
    QTRY_VERIFY_WITH_TIMEOUT(!mark.isShown(), 2000);
    // The radical is still the one to type: the mark held nothing up.
    practice.type(QStringLiteral("a"));
    QCOMPARE(practice.session().item(), QStringLiteral("b.png"));
}

// A screen reader hears "答错了" from the picture's description; the mark
// adds nothing to say, and taking it away takes nothing back.
void tst_PracticeWindow::theMarkIsForTheEyeOnly()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.window.wrongKeyMark().setDurationMs(10);
    // Read before any key, so that both texts can be compared once the mark has come and gone.
    const QString fieldName = practice.codeField->accessibleName();
    const QString fieldDescription = practice.codeField->accessibleDescription();

    practice.type(QStringLiteral("x"));
    const QString told = practice.picture->accessibleDescription();
    QCOMPARE(told, PracticeTexts::wrongAnswerDescription(QStringLiteral("x")));
    // The comparisons wait until the mark has gone, because its removal is the step that might
    // wipe the description.
    QTRY_VERIFY(!practice.window.wrongKeyMark().isShown());

    QCOMPARE(practice.picture->accessibleDescription(), told);
    QCOMPARE(practice.codeField->accessibleName(), fieldName);
    QCOMPARE(practice.codeField->accessibleDescription(), fieldDescription);
}

void tst_PracticeWindow::aBadLineIsToldOnceInTheProgramsBox()
{
    Fixture fixture;
    fillLibrary(fixture);
    // The second line has a space where the tab should be, so it yields no entry. The message must
    // name the file and that line, and the set is left with one entry.
    fixture.addFile(QStringLiteral("字根/常用字.txt"), "的\trqyy\n中国 khlg\n");
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();
    // The box is modal: it is read and closed as the user would.
    ModalDriver driver({ModalDriver::leaveBy(Exit::press(Qt::Key_Escape))});
    practice.choose(QStringLiteral("常用字"));
    QTRY_COMPARE(driver.sightings.size(), 1);
    const QString told = driver.sightings.first().message;
    QVERIFY2(told.contains(QStringLiteral("常用字.txt")) && told.contains(QStringLiteral("第 2 行")), qPrintable(told));
    // Choosing it again tells nothing new.
    practice.choose(kAll);
    practice.choose(QStringLiteral("常用字"));
    // A second box might appear only after the choice has returned, so time is given for it before
    // the count is checked.
    QTest::qWait(100);
    QCOMPARE(driver.sightings.size(), 1);
    QCOMPARE(practice.session().count(), 1);
}

// Supplies main() with an application object, which widgets need. The include after it brings in
// the meta-object that a Q_OBJECT class declared in a .cpp file requires, and through which Qt
// Test finds the slots.
QTEST_MAIN(tst_PracticeWindow)
#include "tst_practicewindow.moc"
