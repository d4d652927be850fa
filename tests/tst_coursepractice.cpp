/*
 * Drives a PracticeController over a small library and checks how a course steers it: which set a
 * learner starts on, what review brings, when the stage in force moves on and what is told of bad
 * course lines. fillLibrary() has to run before a Practice is built, as the controller gets its
 * catalogue in the constructor. Practice adds settings, a fixed random source and clocks under the
 * test's control, and answerRound() plays a learner who makes no mistakes.
 */
#include "fixture.h"
#include "library/programsets.h"
#include "practice/practicecontroller.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

quint32 noShuffle()
{
    return 0;
}

const QString kAll = QStringLiteral("全部字根");
const QString kFirst = QStringLiteral("横区");
const QString kSecond = QStringLiteral("竖区");
// The first letter of a file name is the key that answers it; answerRound() types just that
// letter.
const QStringList kFirstItems{"f土.png", "g王.png"};
const QStringList kSecondItems{"h目.png", "j日.png"};

// A library of two zones and all their radicals, with a course through them.
void fillLibrary(const Fixture &fixture, const QByteArray &extraLines = {})
{
    fixture.addSet(kAll, kFirstItems + kSecondItems);
    fixture.addSet(kFirst, kFirstItems);
    fixture.addSet(kSecond, kSecondItems);
    fixture.addFile(QStringLiteral("字根/课程.course"), "# kerudo-course 1\n"
                                                      "字根\t横区\tms=2000 accuracy=75 recent=2\n"
                                                      "字根\t竖区\tms=2000\n"
                                                      "字根\t全部字根\n"
                                                      + extraLines);
    fixture.addFile(QStringLiteral("字根/口诀.verses"), "# kerudo-verses 1\ng\t王旁青头戋（兼）五一\n");
}

class Practice
{
public:
    explicit Practice(const Fixture &fixture, const Settings &settings = Settings())
        : controller(new PracticeController(LibraryCatalogue::single(fixture.libraryRoot()), settings, noShuffle))
    {
        // Both clocks capture this object, so a Practice must stay where it was built: after a
        // move the controller would still read the old one. Wall time stands still until
        // answerRound() moves it. The steady clock gains 400 at each reading, so two readings in a
        // row lie well within the ms=2000 of the zones.
        controller->setClocks([this] { return now; }, [this] { return steady += 400; });
    }

    // Answers every item of the session once, right.
    void answerRound()
    {
        // Read once, so the round keeps its length even if the session's items change on the way.
        // A failing QCOMPARE below leaves this helper, not the test that called it.
        const int size = int(controller->session().items().size());
        for (int i = 0; i < size; ++i) {
            now = now.addSecs(3);
            QCOMPARE(controller->answer(controller->session().item().left(1)), PracticeSession::Verdict::Right);
        }
    }

    // Declared before the controller and so destroyed after it, which keeps the values behind the
    // clocks alive as long as the controller exists.
    QDateTime now{QDate(2024, 6, 1), QTime(19, 0), Qt::UTC};
    qint64 steady = 0;
    std::unique_ptr<PracticeController> controller;
};

} // namespace

class tst_CoursePractice : public QObject
{
    Q_OBJECT

private slots:
    void newLearnerStartsOnTheFirstStageWithItsVerse();
    void reviewBringsOnlyTheStageInForceUntilItsGoalIsMet();
    void choosingALaterStageMovesTheCourseOn();
    void whatTheCourseLeftOutIsToldOnce();
};

void tst_CoursePractice::newLearnerStartsOnTheFirstStageWithItsVerse()
{
    Fixture fixture;
    fillLibrary(fixture);
    Practice practice(fixture);
    PracticeController &controller = *practice.controller;
    QCOMPARE(controller.chosenSet(), kFirst);
    QCOMPARE(controller.session().items(), kFirstItems);
    QCOMPARE(controller.session().item(), QStringLiteral("f土.png"));
    // 土's key has no verse here; 王's has.
    QCOMPARE(controller.verseShown(), QString());
    practice.answerRound();
    QCOMPARE(controller.session().item(), QStringLiteral("f土.png"));
    controller.skip();
    QCOMPARE(controller.session().item(), QStringLiteral("g王.png"));
    QCOMPARE(controller.verseShown(), QStringLiteral("G 王旁青头戋（兼）五一"));
    controller.setHintShown(false);
    QCOMPARE(controller.verseShown(), QString());

    // A learner who chose a set keeps it.
    Settings chosen;
    chosen.progress.practisedSet = kAll;
    chosen.progress.courseStage = kAll;
    Practice returning(fixture, chosen);
    QCOMPARE(returning.controller->chosenSet(), kAll);
}

void tst_CoursePractice::reviewBringsOnlyTheStageInForceUntilItsGoalIsMet()
{
    Fixture fixture;
    fillLibrary(fixture);
    Practice practice(fixture);
    PracticeController &controller = *practice.controller;
    // Connected before the first answer, so that a signal sent too early would also be counted and
    // spoil the expected 1.
    QSignalSpy met(&controller, &PracticeController::courseStageMet);
    QVERIFY(met.isValid());

    controller.chooseSet(ProgramSets::review);
    QCOMPARE(controller.session().items(), kFirstItems);
    practice.answerRound();
    // Not met yet after one answer each (a check comes every few answers),
    // and nothing of 竖区 comes.
    controller.chooseSet(kFirst);
    // Nine rounds of two items make 18 answers, room for a check to fall once the goal is met. The
    // count of 1 also rules out a second signal from a later round.
    for (int round = 0; round < 9; ++round)
        practice.answerRound();
    QCOMPARE(met.count(), 1);
    QCOMPARE(met.at(0).at(0).toString(), kFirst);
    QCOMPARE(met.at(0).at(1).toString(), kSecond);
    QCOMPARE(controller.settings().progress.courseStage, kSecond);
    const CourseProgress progress = controller.courseProgress();
    QCOMPARE(controller.stageInForce(progress), 1);

    // Now the newcomers are 竖区's; 横区's come back when due.
    controller.chooseSet(ProgramSets::review);
    // The 20 answers so far, at 3 seconds each, have moved the clock by one minute, too little for
    // 横区's radicals to be due again.
    QCOMPARE(controller.session().items(), kSecondItems);
    QCOMPARE(fixture.stored(QStringLiteral("Course")).toString(), kSecond);
}

void tst_CoursePractice::choosingALaterStageMovesTheCourseOn()
{
    Fixture fixture;
    fillLibrary(fixture);
    Practice practice(fixture);
    PracticeController &controller = *practice.controller;
    controller.chooseSet(kAll);
    QCOMPARE(controller.settings().progress.courseStage, kAll);
    // Going back to an earlier stage does not hold the course back.
    controller.chooseSet(kFirst);
    QCOMPARE(controller.settings().progress.courseStage, kAll);
    controller.chooseSet(ProgramSets::review);
    // Nothing has been answered yet, so all four radicals are newcomers, and with 全部字根 in force
    // review brings both zones.
    QCOMPARE(controller.session().items(), kFirstItems + kSecondItems);
    const QVector<CourseChooser::Entry> entries = controller.chooserEntries();
    const auto inForce = std::find_if(entries.cbegin(), entries.cend(),
                                      [](const CourseChooser::Entry &entry) { return entry.inForce; });
    QVERIFY(inForce != entries.cend());
    QCOMPARE(inForce->set, kAll);
}

void tst_CoursePractice::whatTheCourseLeftOutIsToldOnce()
{
    Fixture fixture;
    // 提手旁 is no set of this library. 横区 already has a stage under 字根, so its second line is left
    // out although the group differs.
    fillLibrary(fixture, "字根\t提手旁\n字\t横区\n");
    Practice practice(fixture);
    const QString told = practice.controller->takeCourseProblems();
    QVERIFY2(told.contains(QStringLiteral("提手旁")) && told.contains(kFirst), qPrintable(told));
    QCOMPARE(practice.controller->takeCourseProblems(), QString());
    QCOMPARE(practice.controller->course().file().stages().size(), 3);
}

QTEST_MAIN(tst_CoursePractice)
#include "tst_coursepractice.moc"
