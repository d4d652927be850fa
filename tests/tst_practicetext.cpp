/*
 * Runs the practice controller without a window: a small library is written to disk, a text is
 * chosen, and codes are typed key by key. addLibrary writes the radicals, the code lists and the
 * text, typing builds a controller on fixed clocks and opens a set, and type feeds it the keys.
 * The results are read from the controller's state and signals, from the settings, and from the
 * record by SQL or RecordStatistics. The expected times hang on the clock, which moves on by a set
 * step whenever it is read. Tests about stored progress or a later day let the first controller go
 * and build another over the same fixture.
 */
#include "fixture.h"
#include "library/programsets.h"
#include "practice/practicecontroller.h"
#include "practice/practicetexts.h"
#include "record/answerrecord.h"
#include "record/recordstatistics.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// A text in the controller: choosing it, typing through it, what is
// recorded, saved and resumed, and what is told about a bad file.
class tst_PracticeText : public QObject
{
    Q_OBJECT

private slots:
    void aTextIsTypedWithTheLibrarysCodes();
    void everyKeyIsRecordedWithItsText();
    void aFinishedOrLeftTextKeepsItsFigures();
    void theSummaryNamesTheFigures();
    // Qt Test calls the slot ending in _data first and then runs its namesake once for each row
    // that it added.
    void savedProgressResumesAtThePlace_data();
    void savedProgressResumesAtThePlace();
    void aTextCanBeRestarted();
    void aSegmentIsTypedAgainUntilItsGoal_data();
    void aSegmentIsTypedAgainUntilItsGoal();
    void segmentsAreRetypedSkippedSavedAndCutAnew();
    void aPastedTextIsKeptAndChosen();
    void aBadClipboardIsToldAndChangesNothing_data();
    void aBadClipboardIsToldAndChangesNothing();
    void aTextIsRenamed();
    void aTextFileIsOpened_data();
    void aTextFileIsOpened();
    void aSegmentIsChosenForReview();
    void theHardCharactersArePractisedAsASet();
    void whatWasMissedBecomesASetOfItsOwn();
    void todaysReviewBringsWhatWasMissedBack_data();
    void todaysReviewBringsWhatWasMissedBack();
    void aTextsSlowestCharacterLeadsTheWeakEntries();
    void theSplitShowsAndBlamesInAText_data();
    void theSplitShowsAndBlamesInAText();
    void badFilesAreToldOnceAndNeverStopPractice_data();
    void badFilesAreToldOnceAndNeverStopPractice();
};

namespace {

const QString kText = QStringLiteral("静夜思.text");

// A library with radicals, two character sets and the text.
void addLibrary(const Fixture &fixture, const QByteArray &text = "床前明月光，\n疑是地上霜。\n")
{
    fixture.addSet(QStringLiteral("全部字根"), {"a日.png"});
    // A line holds a character, its full code and, for some, a short code, which is typed with a
    // space at its end: 前 is ueju or ue and a space. 霜 is left out on purpose, so the default text
    // contains a character that has no code.
    fixture.addFile(QStringLiteral("字根/常用字.txt"), "床\tysi\n前\tueju ue\n明\tjeg je\n月\teeee eee\n光\tiqb iq\n"
                                                       "疑\txtdh\n是\tjghu j\n地\tfbn f\n上\thhgg h\n");
    fixture.addFile(QStringLiteral("字根/常用词.txt"), "明月\tjeee\n地上\tfbhh\n");
    fixture.addFile(QStringLiteral("字根/") + kText, text);
}

quint32 noShuffle()
{
    // The same number each time in place of a random one makes any order drawn from it repeatable.
    return 0;
}

// Steady time: every key takes 500 ms; the wall clock stands at noon.
std::unique_ptr<PracticeController> typing(const Fixture &fixture, Settings settings = Settings(),
                                           const QString &set = kText)
{
    // The settings are taken by value, so the caller's own stay as they were.
    settings.progress.practisedSet = set;
    auto controller = std::make_unique<PracticeController>(LibraryCatalogue::single(fixture.libraryRoot()), settings,
                                                           noShuffle);
    // The counter is shared with the clock, which lives on in the controller after this function
    // has returned.
    auto steady = std::make_shared<qint64>(0);
    // The clocks go in before the set is chosen, so that the times of the run come from them from
    // its start. The steady clock moves by 500 when it is read and not by itself: one more reading
    // per key in the controller would change the times expected in the tests below.
    controller->setClocks([] { return QDateTime(QDate(2026, 5, 6), QTime(12, 0), Qt::UTC); },
                          [steady] { return *steady += 500; });
    controller->chooseSet(set);
    return controller;
}

void type(PracticeController &controller, const QString &keys)
{
    // An underscore stands for the space bar, which keeps the ends of short codes visible in the
    // tests. The verdicts are dropped; a test that needs one calls answer itself.
    for (QChar key : keys)
        controller.answer(key == QLatin1Char('_') ? QStringLiteral(" ") : QString(key));
}

} // namespace

void tst_PracticeText::aTextIsTypedWithTheLibrarysCodes()
{
    Fixture fixture;
    addLibrary(fixture);
    const auto controller = typing(fixture);
    QVERIFY(controller->isTextChosen());
    // The session belongs to sets and stays empty while a text is chosen; the text has its state
    // in text().
    QVERIFY(controller->session().isEmpty());
    QCOMPARE(controller->textName(), kText);
    // 床 has a single code, so its third key completes it without a space.
    QCOMPARE(controller->highlightedCode(), QStringLiteral("ysi"));
    // 床 by its code, 前 by its short code, 明月 as a word, 光.
    type(*controller, QStringLiteral("ysiue_jeeeiqb"));
    // Past the comma and the line end: 疑.
    QCOMPARE(controller->text()->character(), QStringLiteral("疑"));
    // The 13 keys cover 床 (3), 前 (3 with the space), 明月 (4) and 光 (3). The word counts as two
    // characters, which makes 5.
    QCOMPARE(controller->text()->figures().characters, 5);
    controller->setHintShown(false);
    QCOMPARE(controller->highlightedCode(), QString());
    QCOMPARE(controller->highlightedItem(), QString());

    // Choosing a set of the library leaves the text.
    controller->chooseSet(QStringLiteral("常用字"));
    QVERIFY(!controller->isTextChosen());
    QCOMPARE(controller->session().item(), QStringLiteral("常用字/床"));
}

void tst_PracticeText::everyKeyIsRecordedWithItsText()
{
    Fixture fixture;
    addLibrary(fixture);
    const auto controller = typing(fixture);
    // The x is typed where s is expected, and the place in the code stays at 1 until the s comes.
    type(*controller, QStringLiteral("yxsi"));
    controller->skip();
    type(*controller, QStringLiteral("jeee"));

    // The rows are read in the order they were written. The joins are inner, so a row whose typed
    // text had no entry in the text table would drop out of the list; the skip, which typed
    // nothing, must therefore have one too.
    QSqlQuery rows(controller->record()->database());
    QVERIFY(rows.exec(QStringLiteral(
        "SELECT s.value, r.item, answer.position, e.value, t.value, answer.kind, answer.ms FROM answer"
        " JOIN radical r ON r.id = answer.radical JOIN text s ON s.id = answer.practice_set"
        " JOIN text e ON e.id = answer.expected JOIN text t ON t.id = answer.typed ORDER BY answer.rowid")));
    QStringList said;
    while (rows.next()) {
        said << QStringLiteral("%1 %2 %3:%4%5 %6 %7")
                    .arg(rows.value(0).toString(), rows.value(1).toString())
                    .arg(rows.value(2).toInt())
                    .arg(rows.value(3).toString(), rows.value(4).toString())
                    .arg(rows.value(5).toInt())
                    .arg(rows.value(6).toInt());
    }
    // Each line gives set, entry, place in the code, expected and typed key, kind and time. The
    // kinds are 0 for right, 1 for wrong and 2 for a skip, which has no typed key and -1 for its
    // time. The keys j and e could still be 明 alone and are recorded under it; from the third key
    // on the code can only be that of 明月.
    QCOMPARE(said, (QStringList{
                       "静夜思.text 常用字/床 0:yy 0 500",
                       "静夜思.text 常用字/床 1:sx 1 500",
                       "静夜思.text 常用字/床 1:ss 0 500",
                       "静夜思.text 常用字/床 2:ii 0 500",
                       "静夜思.text 常用字/前 0:u 2 -1",
                       "静夜思.text 常用字/明 0:jj 0 500",
                       "静夜思.text 常用字/明 1:ee 0 500",
                       "静夜思.text 常用词/明月 2:ee 0 500",
                       "静夜思.text 常用词/明月 3:ee 0 500",
                   }));
    // A text's entries count as the character sets' do: 床 with a wrong key, 明月 clean.
    const EntryTotals entries = RecordStatistics(*controller->record()).entriesAllTime(controller->libraryName());
    // 床 and 明月 are completed and the skipped 前 is not. The timed characters are 1 for 床 and 2 for
    // the word.
    QCOMPARE(entries.completed, 2);
    QCOMPARE(entries.clean, 1);
    QCOMPARE(entries.timedCharacters, qint64(3));
    // The character that took a wrong key joins the collection, as in a set.
    QCOMPARE(controller->settings().progress.collection, QStringLiteral("常用字/床|"));
}

void tst_PracticeText::aFinishedOrLeftTextKeepsItsFigures()
{
    Fixture fixture;
    addLibrary(fixture, "床前。");
    QString library;
    {
        // The block ends the controller's life before the record is opened again below, so the
        // figures read there are those that reached the disk.
        const auto controller = typing(fixture);
        library = controller->libraryName();
        QSignalSpy finished(controller.get(), &PracticeController::textFinished);
        QVERIFY(finished.isValid());
        // Seven keys of 500 ms, the x being wrong, make the 3500 ms, 6 right and 1 wrong of the
        // first run. The full stop needs no key: the run is finished with the space after 前.
        type(*controller, QStringLiteral("ysiuxe_"));
        QCOMPARE(finished.count(), 1);
        // Typed again from the start, and left half-way.
        controller->shuffle();
        type(*controller, QStringLiteral("ysi"));
        controller->chooseSet(QStringLiteral("常用字"));
        // Opened and left without a key: no run.
        controller->chooseSet(kText);
    }
    AnswerRecord record;
    QCOMPARE(record.open(AnswerRecord::defaultPath()), AnswerRecord::OpenResult::Opened);
    // Two runs are expected, although the text was begun three times. The run that was left
    // reports 1 of 2 characters done, while its shortest count still covers the whole text, 6 keys
    // for 2 characters.
    const QVector<TextRun> runs = RecordStatistics(record).textRuns(library);
    QStringList said;
    for (const TextRun &run : runs) {
        said << QStringLiteral("%1 %2/%3 %4 chars %5+%6 keys %7 ms %8, %9 wrong, shortest %10/%11")
                    .arg(run.text)
                    .arg(run.done)
                    .arg(run.total)
                    .arg(run.characters)
                    .arg(run.rightKeys)
                    .arg(run.wrongKeys)
                    .arg(run.ms)
                    .arg(run.finished ? "finished" : "left")
                    .arg(run.wrongCharacters)
                    .arg(run.shortestKeys)
                    .arg(run.shortestCharacters);
    }
    // 床 ysi and 前 ue with the space: 6 keys at least.
    QCOMPARE(said, (QStringList{"静夜思.text 2/2 2 chars 6+1 keys 3500 ms finished, 1 wrong, shortest 6/2",
                                "静夜思.text 1/2 1 chars 3+0 keys 1500 ms left, 0 wrong, shortest 6/2"}));
    QCOMPARE(runs.first().started, QDateTime(QDate(2026, 5, 6), QTime(12, 0), Qt::UTC));
    // Two characters in 3.5 seconds are about 34.3 a minute.
    QCOMPARE(runs.first().charactersPerMinute(), 2 * 60000.0 / 3500);
}

void tst_PracticeText::theSummaryNamesTheFigures()
{
    TextSession::Figures figures;
    figures.characters = 30;
    figures.done = 30;
    figures.total = 30;
    figures.rightKeys = 90;
    figures.wrongKeys = 10;
    figures.wordCharacters = 12;
    figures.wrongCharacters = 1;
    figures.shortestKeys = 70;
    figures.shortestCharacters = 30;
    figures.ms = 65000;
    // The expected texts follow from the figures: 30 characters in 65 s are 27.7 a minute, shown
    // as 28. Wrong keys count as strokes, so 100 keys make 1.54 a second and 3.33 a character,
    // against 70 / 30 = 2.33 at best. 90 of 100 keys are right, and 12 of 30 characters were typed
    // in words, which is 40%.
    const QString summary = PracticeTexts::textSummary(
        kText, figures, {{QStringLiteral("疑"), QStringLiteral("常用字/疑"), 2400}},
        {{QStringLiteral("疑"), QStringLiteral("常用字/疑"), 2400}, {QStringLiteral("霜"), QString(), 1260}});
    for (const char *part : {"《静夜思》", "28 字/分", "击键：1.54 键/秒", "码长：3.33（理论码长 2.33）", "键准：90.0%",
                             "错字：1  打词率：40%", "1:05", "30 个字", "按错过键的字：疑", "疑 2.4 秒，霜 1.3 秒"}) {
        QVERIFY2(summary.contains(QString::fromUtf8(part)), qPrintable(summary + " lacks " + part));
    }
    // The line shown while typing is put together from the same figures and must round them in the
    // same way as the summary.
    const QString live = PracticeTexts::textFigures(figures) + PracticeTexts::textCounts(figures);
    for (const char *part : {"速度 28 字/分", "击键 1.54", "码长 3.33（理论 2.33）", "键准 90.0%", "错字 1", "打词率 40%",
                             "用时 1:05", "进度 30/30"}) {
        QVERIFY2(live.contains(QString::fromUtf8(part)), qPrintable(live + " lacks " + part));
    }
    // 3725 seconds are one hour, 2 minutes and 5 seconds. With an hour in front the minutes get
    // two digits, whereas 65 seconds are shown as 1:05.
    QCOMPARE(PracticeTexts::duration(3725000), QStringLiteral("1:02:05"));
}

void tst_PracticeText::savedProgressResumesAtThePlace_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("next");

    QTest::newRow("at the start") << "" << 0 << "床";
    // Places are offsets into the text, punctuation and line ends included: 床 is 0, 光 is 4, the
    // comma 5, the line end 6 and 疑 7. That is why one more character takes the place from 4 to 7
    // in the next row.
    QTest::newRow("after a word") << "ysiue_jeee" << 4 << "光";
    QTest::newRow("on the next line") << "ysiue_jeeeiqb" << 7 << "疑";
    // The keys je are the start of 明月 and also the short code of 明 without its space, so nothing
    // is complete yet and the place remains that of 明.
    QTest::newRow("half-way through a code: the character again") << "ysiue_je" << 2 << "明";
}

void tst_PracticeText::savedProgressResumesAtThePlace()
{
    QFETCH(QString, keys);
    Fixture fixture;
    addLibrary(fixture);
    {
        const auto controller = typing(fixture);
        type(*controller, keys);
        QVERIFY(controller->saveProgress());
    }
    // The settings are read from storage after the controller is gone, so the test sees what
    // saveProgress wrote and not what was in memory.
    Settings stored = fixture.storedSettings();
    QCOMPARE(stored.progress.savedSet, kText);
    QTEST(stored.progress.savedPosition, "place");
    // The set chosen here is the one for saved progress, not the text by name; the controller has
    // to find the text and the place from the settings.
    const auto resumed = typing(fixture, stored, ProgramSets::savedProgress);
    QVERIFY(resumed->isTextChosen());
    QCOMPARE(resumed->textName(), kText);
    QTEST(resumed->text()->character(), "next");
    QTEST(resumed->text()->place(), "place");
    // The place is resumed but the figures are not: they start again from zero.
    QCOMPARE(resumed->text()->figures().characters, 0);
}

void tst_PracticeText::aTextCanBeRestarted()
{
    Fixture fixture;
    addLibrary(fixture);
    const auto controller = typing(fixture);
    type(*controller, QStringLiteral("ysiue_"));
    // A text has no order to mix, so shuffle takes it back to its start instead, and canShuffle
    // has to allow that.
    QVERIFY(controller->canShuffle());
    controller->shuffle();
    QCOMPARE(controller->text()->place(), 0);
    QCOMPARE(controller->text()->figures().characters, 0);
}

void tst_PracticeText::aSegmentIsTypedAgainUntilItsGoal_data()
{
    QTest::addColumn<int>("goalSpeed");
    QTest::addColumn<int>("goalAccuracy");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("met");
    // The first segment, 床前明月光 in 13 keys of 500 ms: 46 字/分.
    QTest::newRow("no goal") << 0 << 0 << QStringLiteral("yxsiue_jeeeiqb") << true;
    // The x makes 13 right keys of 14, about 92.9%, which falls short of 100. A goal of 0 asks for
    // nothing, which is why the same keys pass in the row above.
    QTest::newRow("键准 missed") << 0 << 100 << QStringLiteral("yxsiue_jeeeiqb") << false;
    QTest::newRow("键准 met") << 0 << 100 << QStringLiteral("ysiue_jeeeiqb") << true;
    QTest::newRow("速度 missed") << 60 << 0 << QStringLiteral("ysiue_jeeeiqb") << false;
    // 5 characters in 6.5 seconds are 46.2 a minute, above 45 here and below 60 in the row before.
    QTest::newRow("both met") << 45 << 90 << QStringLiteral("ysiue_jeeeiqb") << true;
}

void tst_PracticeText::aSegmentIsTypedAgainUntilItsGoal()
{
    QFETCH(int, goalSpeed);
    QFETCH(int, goalAccuracy);
    QFETCH(QString, keys);
    QFETCH(bool, met);
    Fixture fixture;
    addLibrary(fixture);
    Settings settings;
    // A length of 6 takes the five characters and the comma; the line end after them goes with the
    // segment and starts no new one.
    settings.texts.segmentLength = 6;
    settings.texts.goalSpeed = goalSpeed;
    settings.texts.goalAccuracy = goalAccuracy;
    const auto controller = typing(fixture, settings);
    QCOMPARE(controller->textSegmentCount(), 2);
    QCOMPARE(controller->text()->text(), QStringLiteral("床前明月光，\n"));
    QSignalSpy finished(controller.get(), &PracticeController::textFinished);
    type(*controller, keys);
    QCOMPARE(finished.count(), 1);
    // The line shown counts segments from 1, whereas textSegment() counts from 0.
    QVERIFY(controller->textResultLine().startsWith(QStringLiteral("第1段 速度")));
    QCOMPARE(controller->isTextGoalMet(), met);
    // With the goal met this goes on to the next segment, at its first attempt. Otherwise the same
    // segment starts over and the attempts go up to 2.
    controller->goOnAfterSegment();
    QCOMPARE(controller->textSegment(), met ? 1 : 0);
    QCOMPARE(controller->textAttempts(), met ? 1 : 2);
    QCOMPARE(controller->text()->place(), 0);
    QVERIFY(!controller->text()->isFinished());
    // Each attempt is a run of its own in the record.
    QCOMPARE(RecordStatistics(*controller->record()).textRuns(controller->libraryName()).size(), 1);
}

void tst_PracticeText::segmentsAreRetypedSkippedSavedAndCutAnew()
{
    Fixture fixture;
    addLibrary(fixture);
    Settings settings;
    settings.texts.segmentLength = 6;
    auto controller = typing(fixture, settings);
    // The signal tells of a move to another segment; starting the same one over must not send it.
    QSignalSpy changed(controller.get(), &PracticeController::textSegmentChanged);
    type(*controller, QStringLiteral("ysi"));
    // 重打: the segment from its start, an attempt more.
    controller->restartSegment();
    QCOMPARE(controller->text()->place(), 0);
    QCOMPARE(controller->textAttempts(), 2);
    QCOMPARE(changed.count(), 0);
    // F4: the next segment, its first attempt.
    controller->nextSegment();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(controller->textSegment(), 1);
    QCOMPARE(controller->textAttempts(), 1);
    QCOMPARE(controller->text()->text(), QStringLiteral("疑是地上霜。\n"));
    type(*controller, QStringLiteral("xtdh"));
    // Saved progress is the place in the whole text: 是, after 疑 (offset 8).
    QVERIFY(controller->saveProgress());
    // 疑 stands at 7 in the whole text, so the place after it is 8, although it is 1 within the
    // second segment. A place counted in the whole text still holds when the segments are cut to
    // another length.
    QCOMPARE(controller->settings().progress.savedPosition, 8);
    // The new controller is built before the old one is destroyed, as the right side is evaluated
    // first. The spy belongs to the old one and hears nothing from here on.
    controller = typing(fixture, controller->settings(), ProgramSets::savedProgress);
    QCOMPARE(controller->textSegment(), 1);
    QCOMPARE(controller->text()->character(), QStringLiteral("是"));
    // Cut anew, the text goes on at the same place; the length is remembered.
    TextPracticeSettings whole = controller->settings().texts;
    // A length of 0 means that the text is not cut, so it is one single segment.
    whole.segmentLength = 0;
    controller->setTextPractice(whole);
    QCOMPARE(controller->textSegmentCount(), 1);
    QCOMPARE(controller->text()->place(), 8);
    QCOMPARE(controller->settings().texts.segmentLength, 0);
    // After the last segment F4 goes back to the first.
    whole.segmentLength = 6;
    controller->setTextPractice(whole);
    // Cut to 6 again, place 8 lies in the second and last segment, so the next one is the first.
    controller->nextSegment();
    QCOMPARE(controller->textSegment(), 0);
    // 乱序 starts the text again from its first segment.
    controller->nextSegment();
    controller->shuffle();
    QCOMPARE(controller->textSegment(), 0);
    QCOMPARE(controller->text()->place(), 0);
}

// A pasted text is a text of the library of its own, named by the time it
// was pasted; a second paste at the same time gets a name of its own.
void tst_PracticeText::aPastedTextIsKeptAndChosen()
{
    // The pasted text has a Windows line end, an invisible direction mark and no line end at its
    // close. The stored file has plain line ends, no mark, and a line end after the last line.
    Fixture fixture;
    addLibrary(fixture);
    const auto controller = typing(fixture, Settings(), QStringLiteral("常用字"));
    QSignalSpy told(controller.get(), &PracticeController::textProblem);
    QVERIFY(controller->pasteText(QStringLiteral("明月光\r\n床前") + QChar(0x200F), true));
    // The clock stands at noon UTC but the name carries local time, so the expected hour is
    // converted: at UTC+8 it is 20.
    const QString name = QStringLiteral("粘贴 2026-05-06 %1-00-00.text").arg(QDateTime(QDate(2026, 5, 6), QTime(12, 0), Qt::UTC).toLocalTime().toString(QStringLiteral("HH")));
    QCOMPARE(controller->textName(), name);
    QCOMPARE(controller->chosenSet(), name);
    QVERIFY(controller->library().setNames().contains(name));
    QFile file(fixture.libraryRoot() + QLatin1Char('/') + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("明月光\n床前\n"));
    QCOMPARE(controller->text()->character(), QStringLiteral("明"));
    QVERIFY(controller->pasteText(QStringLiteral("床"), true));
    // Taking off five characters removes .text, because the number goes in front of the suffix.
    QCOMPARE(controller->textName(), name.chopped(5) + QStringLiteral(" (2).text"));
    QCOMPARE(told.count(), 0);
}

void tst_PracticeText::aBadClipboardIsToldAndChangesNothing_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("hasText");
    // This row stands for a clipboard that offers no text at all; the others offer text in which
    // nothing can be typed.
    QTest::newRow("a picture") << QString() << false;
    QTest::newRow("blanks") << QStringLiteral(" \n") << true;
    QTest::newRow("punctuation") << QStringLiteral("，。123") << true;
    QTest::newRow("right-to-left marks") << QString(QChar(0x200F)) + QChar(0x202B) << true;
}

void tst_PracticeText::aBadClipboardIsToldAndChangesNothing()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, hasText);
    Fixture fixture;
    addLibrary(fixture);
    const auto controller = typing(fixture);
    // One character is typed first, so that there is progress which a refused paste could lose.
    type(*controller, QStringLiteral("ysi"));
    const QStringList sets = controller->library().setNames();
    QSignalSpy told(controller.get(), &PracticeController::textProblem);
    QVERIFY(!controller->pasteText(clipboard, hasText));
    QCOMPARE(told.count(), 1);
    // The text being typed stays where it was; the library has no new text.
    QCOMPARE(controller->textName(), kText);
    QCOMPARE(controller->text()->figures().characters, 1);
    QCOMPARE(controller->library().setNames(), sets);
}

void tst_PracticeText::aTextIsRenamed()
{
    Fixture fixture;
    addLibrary(fixture);
    const auto controller = typing(fixture);
    type(*controller, QStringLiteral("ysi"));
    // Progress is saved under the old name first, so that the new name must also reach the saved
    // set.
    QVERIFY(controller->saveProgress());
    QString problem;
    // Separators and a colon would lead out of the library's folder or be refused by Windows, an
    // empty name leaves just the suffix, and CON and COM1 are device names there, in small letters
    // as well.
    for (const QString &bad : {QStringLiteral("a/b"), QStringLiteral("..\\x"), QStringLiteral("a:b"), QString(),
                               QStringLiteral("CON"), QStringLiteral("com1")}) {
        QVERIFY(!controller->renameText(bad, &problem));
        QVERIFY(!problem.isEmpty());
        // Listed, not asked for: Windows answers for a device's name as if a file were there.
        QVERIFY2(!QDir(fixture.libraryRoot()).entryList(QDir::Files).contains(bad + QStringLiteral(".text")),
                 qPrintable(bad));
    }
    fixture.addFile(QStringLiteral("字根/登高.text"), "登高\n");
    QVERIFY(!controller->renameText(QStringLiteral("登高"), &problem));
    // The message has to name the text that is in the way, and the file being practised keeps its
    // own name.
    QVERIFY(problem.contains(QStringLiteral("登高")));
    QCOMPARE(controller->textName(), kText);

    QVERIFY2(controller->renameText(QStringLiteral("我的静夜思"), &problem), qPrintable(problem));
    QCOMPARE(controller->textName(), QStringLiteral("我的静夜思.text"));
    QCOMPARE(controller->chosenSet(), QStringLiteral("我的静夜思.text"));
    QCOMPARE(controller->settings().progress.savedSet, QStringLiteral("我的静夜思.text"));
    // Renaming does not open the text anew: 床 stays typed and 前 is next.
    QCOMPARE(controller->text()->character(), QStringLiteral("前"));
    // The old file is gone, so the text was moved and not copied.
    QVERIFY(!QFileInfo::exists(fixture.libraryRoot() + QLatin1Char('/') + kText));
}

void tst_PracticeText::theHardCharactersArePractisedAsASet()
{
    Fixture fixture;
    addLibrary(fixture, "床前明");
    const auto controller = typing(fixture);
    // 前 takes a wrong key and the longest; 床 and 明 as long as each other.
    type(*controller, QStringLiteral("ysi"));
    // Four keys of 500 ms make 2000 ms for 前, against 1500 ms for the three keys of each of the
    // others. 床 and 明 are then equal and keep the order of the text.
    type(*controller, QStringLiteral("uxe_"));
    type(*controller, QStringLiteral("je_"));
    QVERIFY(controller->text()->isFinished());
    QCOMPARE(controller->hardItems(), (QStringList{"常用字/前", "常用字/床", "常用字/明"}));
    controller->practiseHardCharacters();
    QCOMPARE(controller->chosenSet(), ProgramSets::wrongCollection);
    QVERIFY(!controller->isTextChosen());
    QCOMPARE(controller->session().items(), (QStringList{"常用字/前", "常用字/床", "常用字/明"}));
    // In this set 前 is asked for by its full code, not by the short one used in the text.
    QCOMPARE(controller->session().code(), QStringLiteral("ueju"));
}

// A word typed as its characters and a full code where a short one was:
// one step puts the word and the character into 可省键词, where the word
// is typed by its code and the character by its short code.
void tst_PracticeText::whatWasMissedBecomesASetOfItsOwn()
{
    Fixture fixture;
    addLibrary(fixture, "床明月前");
    const auto controller = typing(fixture);
    type(*controller, QStringLiteral("ysi"));
    // 明 by its short code and 月 by its full one take 7 keys, where the word takes 4. 前 below takes
    // 4 keys where its short code and the space take 3.
    type(*controller, QStringLiteral("je_eeee"));
    type(*controller, QStringLiteral("ueju"));
    QVERIFY(controller->text()->isFinished());
    // The space that ends a short code is shown as the open box character, since a plain space at
    // the end could not be seen.
    QCOMPARE(PracticeTexts::missedSummary(controller->text()->missed()),
             QStringLiteral("可以少按键的地方：明月 jeee，前 ue") + QChar(0x2423));
    const QStringList missed{"常用词/明月", "常用字/前"};
    QCOMPARE(controller->missedItems(), missed);
    // The word belongs to what could be typed with fewer keys, not to what was hard, so the two
    // lists are kept apart.
    QVERIFY(!controller->hardItems().contains(QStringLiteral("常用词/明月")));
    // Finishing the text collects nothing by itself; the set is filled when collectMissedWays is
    // called.
    QVERIFY(controller->settings().progress.missedWays.isEmpty());

    controller->collectMissedWays();
    QCOMPARE(controller->settings().progress.missedWays, QStringLiteral("常用词/明月|常用字/前|"));
    // What has been collected is no longer offered.
    QVERIFY(controller->missedItems().isEmpty());
    // Collected again after the next segment: nothing twice.
    controller->collectMissedWays();
    QCOMPARE(controller->settings().progress.missedWays, QStringLiteral("常用词/明月|常用字/前|"));

    QVERIFY(controller->setNames().contains(ProgramSets::missedWays));
    controller->chooseSet(ProgramSets::missedWays);
    QVERIFY(!controller->isTextChosen());
    QCOMPARE(controller->session().items(), missed);
    QCOMPARE(controller->session().code(), QStringLiteral("jeee"));
    // The first three keys go through type, so that the verdict on the last key can be checked by
    // itself.
    type(*controller, QStringLiteral("jee"));
    QCOMPARE(controller->answer(QStringLiteral("e")), PracticeSession::Verdict::Right);
    QCOMPARE(controller->session().item(), QStringLiteral("常用字/前"));
    type(*controller, QStringLiteral("ue"));
    // The space is part of the short code and is judged like its other keys.
    QCOMPARE(controller->answer(QStringLiteral(" ")), PracticeSession::Verdict::Right);
}

void tst_PracticeText::todaysReviewBringsWhatWasMissedBack_data()
{
    QTest::addColumn<bool>("course");
    QTest::newRow("no course") << false;
    QTest::newRow("a course in force") << true;
}

// More radicals never answered than a round of 今日复习 takes newcomers,
// and a course's first stage holding only them: the word never typed as a
// word comes back the next day only because it is in 可省键词.
void tst_PracticeText::todaysReviewBringsWhatWasMissedBack()
{
    QFETCH(bool, course);
    Fixture fixture;
    addLibrary(fixture, "床明月前");
    // Sixteen radicals, a to p, none of them ever answered, compete with the missed entries for a
    // place in the round.
    QStringList radicals;
    for (char key = 'a'; key <= 'p'; ++key)
        radicals << QLatin1Char(key) + QStringLiteral("日.png");
    fixture.addSet(QStringLiteral("全部字根"), radicals);
    if (course) {
        fixture.addSet(QStringLiteral("横区"), radicals);
        // The first stage names 横区, which holds the same new radicals, so neither 明月 nor 前 belongs
        // to it.
        fixture.addFile(QStringLiteral("字根/课程.course"),
                        "# kerudo-course 1\n字根\t横区\tms=2000\n字根\t全部字根\n");
    }
    // The settings are declared outside the block, because they carry the collected entries over
    // to the next day after the first controller is gone.
    Settings settings;
    {
        const auto controller = typing(fixture);
        // The same ways of typing as in the test before: 明 and 月 apart, and 前 by its full code.
        type(*controller, QStringLiteral("ysije_eeeeueju"));
        QVERIFY(controller->text()->isFinished());
        controller->collectMissedWays();
        settings = controller->settings();
    }
    QCOMPARE(settings.progress.missedWays, QStringLiteral("常用词/明月|常用字/前|"));

    settings.progress.practisedSet = ProgramSets::review;
    // Built by hand, because typing would set the clock to the sixth of May again. The steady
    // clock may start from zero, as it measures spans within one run.
    PracticeController nextDay(LibraryCatalogue::single(fixture.libraryRoot()), settings, noShuffle);
    auto steady = std::make_shared<qint64>(0);
    nextDay.setClocks([] { return QDateTime(QDate(2026, 5, 7), QTime(12, 0), Qt::UTC); },
                      [steady] { return *steady += 500; });
    nextDay.chooseSet(ProgramSets::review);
    const QStringList items = nextDay.session().items();
    // The test asks that both entries are in the round and leaves their places in it open.
    QVERIFY2(items.contains(QStringLiteral("常用词/明月")) && items.contains(QStringLiteral("常用字/前")),
             qPrintable(items.join(QLatin1Char(' '))));
}

void tst_PracticeText::aTextFileIsOpened_data()
{
    // A file can be opened and still be told about, so the two results are separate columns: the
    // mixed file keeps its good lines and gives one message.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("told");
    QTest::newRow("UTF-8") << QByteArray("床前明月光\n") << true << 0;
    // GBK's 床前明月光: not one line of UTF-8.
    QTest::newRow("another encoding") << QByteArray("\xb4\xb2\xc7\xb0\xc3\xf7\xd4\xc2\xb9\xe2\n") << false << 1;
    QTest::newRow("a line of another encoding among UTF-8")
        << QByteArray("床前明月光\n\xb4\xb2\xc7\xb0\n疑是地上霜\n") << true << 1;
    QTest::newRow("empty") << QByteArray() << false << 1;
}

void tst_PracticeText::aTextFileIsOpened()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, kept);
    QFETCH(int, told);
    Fixture fixture;
    addLibrary(fixture);
    // The file lies beside the library and not in it. It is opened under its own name, with .text
    // in place of .txt.
    fixture.addFile(QStringLiteral("别处/我的文.txt"), content);
    const auto controller = typing(fixture, Settings(), QStringLiteral("常用字"));
    QSignalSpy tellings(controller.get(), &PracticeController::textProblem);
    QCOMPARE(controller->openTextFile(fixture.path() + QStringLiteral("/别处/我的文.txt")), kept);
    QCOMPARE(tellings.count(), told);
    // With a set chosen there is no text name, so a refused file leaves this empty.
    QCOMPARE(controller->textName(), kept ? QStringLiteral("我的文.text") : QString());
    QCOMPARE(controller->chosenSet(), kept ? QStringLiteral("我的文.text") : QStringLiteral("常用字"));
    if (kept)
        QCOMPARE(controller->text()->character(), QStringLiteral("床"));
}

// 用文章复习: the segment of the library's texts with the most characters
// of today's review; the first of 常用字 have never been answered, so they
// are due, and 霜 is none of them.
void tst_PracticeText::aSegmentIsChosenForReview()
{
    Fixture fixture;
    addLibrary(fixture);
    // This text would win if length or plain repetition counted: it has eight characters, but 霜 is
    // in no code list.
    fixture.addFile(QStringLiteral("字根/霜.text"), "霜霜霜霜霜霜霜霜\n");
    Settings settings;
    settings.texts.segmentLength = 6;
    const auto controller = typing(fixture, settings, QStringLiteral("常用字"));
    QVERIFY(controller->openReviewSegment());
    QCOMPARE(controller->textName(), kText);
    QCOMPARE(controller->chosenSet(), kText);
    // The first segment has five characters with codes and the second four, as 霜 is not one of
    // them.
    QCOMPARE(controller->textSegment(), 0);
    QCOMPARE(controller->text()->character(), QStringLiteral("床"));
}

// The time a character took in a text is its entry's time: 薄弱字词 puts
// the slowest first, whatever set it comes from.
void tst_PracticeText::aTextsSlowestCharacterLeadsTheWeakEntries()
{
    Fixture fixture;
    addLibrary(fixture);
    // Built by hand, because the time per key has to change half-way and the clock of typing has a
    // fixed step.
    auto controller = std::make_unique<PracticeController>(LibraryCatalogue::single(fixture.libraryRoot()), Settings(),
                                                           noShuffle);
    auto steady = std::make_shared<qint64>(0);
    auto keyMs = std::make_shared<qint64>(500);
    // The clock holds the same pointer as the test, so a new value in keyMs counts from the next
    // reading on.
    controller->setClocks([] { return QDateTime(QDate(2026, 5, 6), QTime(12, 0), Qt::UTC); },
                          [steady, keyMs] { return *steady += *keyMs; });
    controller->chooseSet(kText);
    *keyMs = 4000; // 床, slowly
    // Three keys at 4000 ms make 12 seconds for 床; 前 takes 1.5 seconds with the space.
    type(*controller, QStringLiteral("ysi"));
    *keyMs = 500;
    type(*controller, QStringLiteral("ue_jeeeiqb"));

    controller->chooseSet(ProgramSets::weakEntries);
    QVERIFY(!controller->isTextChosen());
    QCOMPARE(controller->session().item(), QStringLiteral("常用字/床"));
}

void tst_PracticeText::theSplitShowsAndBlamesInAText_data()
{
    QTest::addColumn<bool>("hint");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shownFor"); // the entry whose split shows; empty: none
    QTest::addColumn<QStringList>("blamed"); // of the wrong keys, in order

    // The rows rest on the codes written below: lgyi for 国, khk for 中 and khlg for the word.
    // Without the hint a split appears at the second wrong key in a character and goes when the
    // next character comes.
    QTest::newRow("hint on: the character's split") << true << "" << "常用字/国" << QStringList{};
    QTest::newRow("hint off: hidden at first") << false << "" << "" << QStringList{};
    QTest::newRow("hint off: one wrong key") << false << "lx" << "" << QStringList{"g王.png"};
    QTest::newRow("hint off: the second wrong key") << false << "lxx" << "常用字/国" << QStringList{"g王.png", "g王.png"};
    QTest::newRow("hint off: gone on the next character") << false << "xxlgyi" << "" << QStringList{"l囗.png", "l囗.png"};
    // The fourth key of 国 stands for no radical of its split, so the mistake is put down to the
    // identification code under its own name.
    QTest::newRow("the identification key") << false << "lgyx" << "" << QStringList{"i识别码"};
    // The third key tells the word from 中 alone, whose code goes on with k, so the split shown is
    // the word's.
    QTest::newRow("a word being typed") << true << "khl" << "常用词/中国" << QStringList{};
    // The fourth key of the word is the second of 国, so the wrong key counts against 王.
    QTest::newRow("a wrong key inside a word") << false << "khlx" << "" << QStringList{"g王.png"};
}

// A text's character shows its split as an entry of a set does, and a
// wrong key in it counts against the radical it stood for.
void tst_PracticeText::theSplitShowsAndBlamesInAText()
{
    QFETCH(bool, hint);
    QFETCH(QString, keys);
    QFETCH(QString, shownFor);
    QFETCH(QStringList, blamed);

    Fixture fixture;
    fixture.addSet(QStringLiteral("全部字根"), {"l囗.png", "g王.png", "y丶.png", "k口.png", "h丨.png"});
    fixture.addFile(QStringLiteral("字根/常用字.txt"), "国\tlgyi\n中\tkhk\n");
    fixture.addFile(QStringLiteral("字根/常用词.txt"), "中国\tkhlg\n");
    // A line gives the character, its parts with their keys, and then the identification key: k
    // for 中 and i for 国.
    fixture.addFile(QStringLiteral("字根/拆分.splits"), "# kerudo-splits 1\n中\t口:k 丨:h\tk\n国\t囗:l 王:g 丶:y\ti\n");
    // Rows whose keys begin with k type the word 中国. The others, the empty ones too, need 国 in
    // first place.
    const QString text = keys.startsWith(QLatin1Char('k')) ? QStringLiteral("中国") : QStringLiteral("国中");
    fixture.addFile(QStringLiteral("字根/") + kText, text.toUtf8());
    Settings settings;
    settings.hintShown = hint;
    const auto controller = typing(fixture, settings);
    type(*controller, keys);

    // The entry of a split has no set name in front, so the part after the slash is compared. With
    // nothing shown both sides are empty.
    QCOMPARE(controller->splitShown() ? controller->entrySplit().entry : QString(), shownFor.section('/', 1));
    if (!shownFor.isEmpty())
        QVERIFY(controller->entrySplit().isKnown());

    QSqlQuery rows(controller->record()->database());
    // Kind 1 limits the rows to wrong keys, and the radical blamed is looked up by its id.
    QVERIFY(rows.exec(QStringLiteral("SELECT b.item FROM answer JOIN radical b ON b.id = answer.blamed"
                                     " WHERE answer.kind = 1 ORDER BY answer.rowid")));
    QStringList said;
    while (rows.next())
        said << rows.value(0).toString();
    QCOMPARE(said, blamed);
}

void tst_PracticeText::badFilesAreToldOnceAndNeverStopPractice_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QString>("first");

    QTest::newRow("empty") << QByteArray() << QStringList{"文章是空的"} << "";
    // The bad line is dropped and the good one after it is still typed.
    QTest::newRow("not UTF-8") << QByteArray("\xB4\xB2\xC7\xB0\n床\n") << QStringList{"第 1 行：不是 UTF-8 文本"} << "床";
    QTest::newRow("control characters") << QByteArray("\x01床\x02前") << QStringList{"第 1 行：含有控制字符"} << "床";
    // 龘 occurs twice in the text but is named once. As nothing remains to be typed, the same
    // message carries a second part.
    QTest::newRow("only characters without codes")
        << QByteArray("龘鱻，龘") << QStringList{"没有编码的字，打字时跳过：龘鱻", "没有可以输入的字"} << "";
    QTest::newRow("some characters without codes")
        << QByteArray("龘床") << QStringList{"没有编码的字，打字时跳过：龘"} << "床";
    QTest::newRow("only punctuation") << QByteArray("，。！") << QStringList{"没有可以输入的字"} << "";
    // 床 takes 3 bytes in UTF-8, so this is 1,050,000 bytes without a line end; it opens with no
    // complaint.
    QTest::newRow("a megabyte on one line") << QByteArray("床").repeated(350000) << QStringList{} << "床";
}

void tst_PracticeText::badFilesAreToldOnceAndNeverStopPractice()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, told);
    Fixture fixture;
    addLibrary(fixture, bytes);
    Settings settings;
    settings.progress.practisedSet = QStringLiteral("常用字");
    // The controller starts on 常用字, so the bad text is first opened when the spy is already
    // listening.
    PracticeController controller(LibraryCatalogue::single(fixture.libraryRoot()), settings, noShuffle);
    QSignalSpy problems(&controller, &PracticeController::setProblems);
    QVERIFY(problems.isValid());
    controller.chooseSet(kText);
    // One signal is expected however many things are wrong with the file; the parts are looked for
    // within its one message.
    QCOMPARE(problems.count(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty()) {
        const QString message = problems.first().first().toString();
        QVERIFY2(message.startsWith(kText), qPrintable(message));
        for (const QString &part : told)
            QVERIFY2(message.contains(part), qPrintable(message + " lacks " + part));
    }
    QTEST(controller.text()->character(), "first");
    // A key where nothing is left to type judges nothing.
    if (controller.text()->isFinished())
        QCOMPARE(controller.answer(QStringLiteral("y")), PracticeSession::Verdict::NothingToJudge);
    // Told once a run.
    controller.chooseSet(QStringLiteral("常用字"));
    controller.chooseSet(kText);
    QCOMPARE(problems.count(), told.isEmpty() ? 0 : 1);
}

QTEST_MAIN(tst_PracticeText)
#include "tst_practicetext.moc"
