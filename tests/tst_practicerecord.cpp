/*
 * Presses keys and clicks buttons in a practice window over a small library built on disk, then
 * checks what the learning record kept of it. The library, and whatever lies in the place of the
 * record, is put there before the window is made, since the window works from what it finds. The
 * answers are read back through RecordStatistics on the controller's own record, or from an
 * exported table. Where a test needs a longer past than it can type, History makes the answers up
 * and they are added to the record in one go.
 */
#include "fixture.h"
#include "modaldriver.h"
#include "practicewindow.h"

#include "record/answerrecord.h"
#include "record/recordstatistics.h"

#include <QSqlQuery>
#include <QtTest>

#include <algorithm>

namespace {

const QString kAll = QStringLiteral("全部字根");

// The odd set name: with the characters Windows forbids where the file
// system holds them.
QString oddSetName()
{
    // Both names are static, so the file system is asked once and the library and the settings of
    // a test get the same name. The fallback keeps the space, the ampersand and the apostrophe and
    // drops the double quote, the bar and the less-than sign.
    static const QString full = QStringLiteral("组 \"|<&'");
    static const QString name = Fixture::systemHolds(full) ? full : QStringLiteral("组 &'");
    return name;
}

// 全部字根 holds a日, b月 and c金; "组" holds the odd names.
void fillLibrary(const Fixture &fixture)
{
    fixture.addSet(kAll, {"a日.png", "b月.png", "c金.png"});
    fixture.addSet(oddSetName(), {"d𠂉.png"});
}

int answersIn(PracticeController &controller)
{
    // The record is dereferenced here, so the controller must have one.
    return RecordStatistics(*controller.record()).allTime(QStringLiteral("字根")).answers;
}

// Answers given in 全部字根 of one library, one second apart, the first
// ten minutes ago.
class History
{
public:
    explicit History(const QString &library)
        : library(library)
    {
    }

    // Adds count answers of one kind for one item. Each call carries on from the time of the last,
    // so the order of the calls is the order of the past. An answer that is not right is typed as
    // x, which differs from the expected key because no item given here starts with x.
    void add(const QString &item, int count, Answer::Kind kind, int reactionMs)
    {
        for (int i = 0; i < count; ++i) {
            Answer answer;
            // The time moves on before it is used, so the first answer lies 599 seconds back. The
            // 104 answers of the weak radicals test end 496 seconds back, still before the keys
            // pressed in the window.
            answer.when = when = when.addSecs(1);
            answer.library = library;
            answer.set = kAll;
            answer.item = item;
            answer.expected = item.left(1);
            answer.typed = kind == Answer::Kind::Right ? answer.expected : QStringLiteral("x");
            answer.kind = kind;
            answer.reactionMs = reactionMs;
            answers << answer;
        }
    }

    QVector<Answer> answers;

private:
    QString library;
    QDateTime when = QDateTime::currentDateTimeUtc().addSecs(-600);
};

} // namespace

// What the practice window keeps in the learning record.
class tst_PracticeRecord : public QObject
{
    Q_OBJECT

private slots:
    void everyJudgedKeyAndSkipIsRecorded();
    void namesAreStoredExactly();
    void timeAwayFromTheCodeFieldIsNotTimed();
    void weakRadicalsAreASetLikeAnyOther();
    void damagedRecordIsMovedAsideAndToldOnce();
    void unwritableRecordLeavesPracticeAsItWas();
};

void tst_PracticeRecord::everyJudgedKeyAndSkipIsRecorded()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();
    QCOMPARE(practice.shownItem(), QStringLiteral("a日.png"));

    practice.press(Qt::Key_F, QStringLiteral("f"));     // wrong
    practice.press(Qt::Key_Shift, QString());           // no answer: not recorded
    practice.press(Qt::Key_Space, QStringLiteral(" ")); // wrong, types a space
    practice.press(Qt::Key_A, QStringLiteral("a"));     // right
    practice.next->click();                             // b月 skipped
    practice.commit(QStringLiteral("c"));               // right, through an input method

    AnswerRecord *record = practice.controller.record();
    QVERIFY(record);
    QVERIFY(record->isRecording());
    // Shift and the skip must not show in these figures: f, the space, a and c make 4 answers, of
    // which a and c are right.
    const RecordStatistics statistics(*record);
    const Totals all = statistics.allTime(QStringLiteral("字根"));
    QCOMPARE(all.answers, 4);
    QCOMPARE(all.right, 2);
    const QVector<Confusion> confusions = statistics.confusions(QStringLiteral("字根"));
    QCOMPARE(confusions.size(), 2);
    for (const Confusion &confusion : confusions) {
        QCOMPARE(confusion.item, QStringLiteral("a日.png"));
        QCOMPARE(confusion.expected, QStringLiteral("a"));
        QCOMPARE(confusion.count, 1);
    }
    // Both confusions have a count of 1, so their order is not relied on; once sorted, the space
    // comes before the f.
    QStringList typed{confusions.at(0).typed, confusions.at(1).typed};
    typed.sort();
    // The extra parentheses keep the comma inside the braces from splitting the arguments of the
    // macro.
    QCOMPARE(typed, (QStringList{QStringLiteral(" "), QStringLiteral("f")}));

    // The raw record holds the skip with the set it happened in.
    const QString csv = fixture.path() + QStringLiteral("/out.csv");
    QString error;
    QVERIFY2(statistics.exportCsv(QStringLiteral("字根"), csv, &error), qPrintable(error));
    QFile file(csv);
    QVERIFY(file.open(QFile::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text.count(QStringLiteral("b月.png")), 1);
    // Four judged keys and one skip make five rows, each naming the set once. A sixth would mean
    // that Shift had been recorded.
    QCOMPARE(text.count(kAll), 5);
    QCOMPARE(QFileInfo(AnswerRecord::defaultPath()).absolutePath(), fixture.path() + QStringLiteral("/CONFIG"));
}

void tst_PracticeRecord::namesAreStoredExactly()
{
    Fixture fixture;
    fillLibrary(fixture);
    Settings settings;
    settings.progress.practisedSet = oddSetName();
    PracticeWindow practice(fixture.libraryRoot(), settings);
    QCOMPARE(practice.shownItem(), QStringLiteral("d𠂉.png"));
    // The key and its text differ on purpose: it is the text that must reach the record,
    // unchanged.
    practice.press(Qt::Key_X, QStringLiteral("<"));

    const QVector<Confusion> confusions =
        RecordStatistics(*practice.controller.record()).confusions(QStringLiteral("字根"));
    QCOMPARE(confusions.size(), 1);
    QCOMPARE(confusions.first().item, QStringLiteral("d𠂉.png"));
    QCOMPARE(confusions.first().typed, QStringLiteral("<"));
}

void tst_PracticeRecord::timeAwayFromTheCodeFieldIsNotTimed()
{
    Fixture fixture;
    fillLibrary(fixture);
    PracticeWindow practice(fixture.libraryRoot());
    practice.showActive();

    QTest::qWait(20);
    practice.press(Qt::Key_A, QStringLiteral("a"));
    const RecordStatistics statistics(*practice.controller.record());
    const QVector<RadicalStats> timed = statistics.radicals(QStringLiteral("字根"));
    QCOMPARE(timed.size(), 1);
    QCOMPARE(timed.first().item, QStringLiteral("a日.png"));
    QVERIFY2(timed.first().medianMs >= 0, "an answer given in the field is timed");

    // b月 is on screen; the field loses the focus before the answer.
    QCOMPARE(practice.shownItem(), QStringLiteral("b月.png"));
    // The event is sent straight to the field, so the test does not depend on how the desktop
    // hands out the focus. sendEvent returns after the event is handled, and the event may
    // therefore live on the stack.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(practice.codeField, &away);
    practice.press(Qt::Key_B, QStringLiteral("b"));
    // The same statistics object is asked a second time and has to see the answer given since the
    // first time.
    const QVector<RadicalStats> after = statistics.radicals(QStringLiteral("字根"));
    const auto answeredAway = std::find_if(after.cbegin(), after.cend(), [](const RadicalStats &stats) {
        return stats.item == QStringLiteral("b月.png");
    });
    QVERIFY2(answeredAway != after.cend(), "the answer after the focus came back is recorded");
    QCOMPARE(answeredAway->attempts, 1);
    QCOMPARE(answeredAway->right, 1);
    // The answer counts as an attempt and as right, but it has no time: -1 stands for a median
    // without any timed answer.
    QCOMPARE(answeredAway->medianMs, -1);
}

void tst_PracticeRecord::weakRadicalsAreASetLikeAnyOther()
{
    Fixture fixture;
    fillLibrary(fixture);
    // Ten more radicals the learner knows well.
    const QStringList wellKnown{"d木.png", "e水.png", "f火.png", "g土.png", "h竹.png",
                                "i戈.png", "j十.png", "k大.png", "l中.png", "m一.png"};
    // Adding to a set that is there already extends it, so 全部字根 now holds 13 radicals. This has to
    // happen before the window reads the library.
    fixture.addSet(kAll, wellKnown);
    PracticeWindow practice(fixture.libraryRoot());

    // Earlier: every well-known radical right eight times, quickly, e水
    // sixteen times and quicker still; c金 right as often but very slowly;
    // b月 right seven times, then wrong.
    History earlier(practice.controller.libraryName());
    for (const QString &item : wellKnown) {
        if (item == QStringLiteral("e水.png"))
            earlier.add(item, 16, Answer::Kind::Right, 300);
        else
            earlier.add(item, 8, Answer::Kind::Right, 600);
    }
    earlier.add(QStringLiteral("c金.png"), 8, Answer::Kind::Right, 8000);
    earlier.add(QStringLiteral("b月.png"), 7, Answer::Kind::Right, 800);
    earlier.add(QStringLiteral("b月.png"), 1, Answer::Kind::Wrong, 800);
    QVERIFY(practice.controller.record()->addAll(earlier.answers));
    // Now a日 goes wrong again and again in the window.
    QCOMPARE(practice.shownItem(), QStringLiteral("a日.png"));
    // A wrong key leaves the radical on screen, so the three presses all count against a日, which
    // has no right answer at all.
    for (int i = 0; i < 3; ++i)
        practice.press(Qt::Key_X, QStringLiteral("x"));

    practice.choose(QStringLiteral("薄弱字根"));

    // The weak ones first, weakest first (c金's slowness weighs more than
    // b月's one slip); the best-known radical stays out.
    const QStringList weak = practice.session().items();
    // The rest of the list is left open, because some of the well-known radicals may follow the
    // three.
    QCOMPARE(weak.mid(0, 3), (QStringList{"a日.png", "c金.png", "b月.png"}));
    QVERIFY2(!weak.contains(QStringLiteral("e水.png")), qPrintable(weak.join(QLatin1Char(' '))));
    // The set is put together by the program and has no folder of its own; its pictures come from
    // 全部字根.
    QCOMPARE(practice.session().folder(), fixture.libraryRoot() + QLatin1Char('/') + kAll);
    QVERIFY(!practice.picture->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(practice.itemCount->text(), QStringLiteral("字根数:%1个").arg(weak.size()));

    // Saved and resumed like any set, with its pictures.
    practice.save->click();
    QCOMPARE(practice.settings().progress.savedSet, QStringLiteral("薄弱字根"));
    practice.choose(QStringLiteral("上次进度"));
    QCOMPARE(practice.session().items(), weak);
    QVERIFY(!practice.picture->pixmap(Qt::ReturnByValue).isNull());
}

void tst_PracticeRecord::damagedRecordIsMovedAsideAndToldOnce()
{
    Fixture fixture;
    fillLibrary(fixture);
    fixture.addFile(AnswerRecord::defaultPath(), "this is no database, just some words someone left here");

    // The driver is set up before the window, so it is ready to close the message whenever that
    // opens. QTRY_COMPARE then runs the event loop until the message has been seen.
    ModalDriver driver({ModalDriver::leaveBy(Exit::click("btnOk"))});
    PracticeWindow practice(fixture.libraryRoot());
    QTRY_COMPARE(driver.sightings.size(), 1);
    const QString told = driver.sightings.first().message;

    const QStringList aside = QDir(fixture.path() + QStringLiteral("/CONFIG")).entryList({"record.sqlite.broken-*"});
    QCOMPARE(aside.size(), 1);
    QVERIFY2(told.contains(aside.first()), qPrintable(told));
    QFile kept(fixture.path() + QStringLiteral("/CONFIG/") + aside.first());
    QVERIFY(kept.open(QFile::ReadOnly));
    QVERIFY(kept.readAll().startsWith("this is no database"));

    // Practice goes on, and is recorded afresh.
    practice.press(Qt::Key_A, QStringLiteral("a"));
    QCOMPARE(practice.shownItem(), QStringLiteral("b月.png"));
    QCOMPARE(answersIn(practice.controller), 1);
    // The wait runs the event loop, which gives a second message the chance to appear before the
    // count is checked again.
    QTest::qWait(100);
    QCOMPARE(driver.sightings.size(), 1);
}

void tst_PracticeRecord::unwritableRecordLeavesPracticeAsItWas()
{
    Fixture fixture;
    fillLibrary(fixture);
    // With a plain file of that name in the way, the folder for the record cannot be made.
    fixture.addFile(QStringLiteral("CONFIG"), "a file where the folder should be");
    PracticeWindow practice(fixture.libraryRoot());

    practice.press(Qt::Key_X, QStringLiteral("x"));
    practice.press(Qt::Key_A, QStringLiteral("a"));

    QCOMPARE(practice.shownItem(), QStringLiteral("b月.png"));
    const AnswerRecord *record = practice.controller.record();
    // The record object exists even when nothing can be written, so callers have to ask
    // isRecording() and not just test the pointer.
    QVERIFY(record);
    QVERIFY(!record->isRecording());
    QVERIFY(!record->problem().isEmpty());
}

// The class with Q_OBJECT is defined in this source and not in a header, so its moc file is
// included at the end.
QTEST_MAIN(tst_PracticeRecord)
#include "tst_practicerecord.moc"
