#pragma once

#include "library/entrysplit.h"
#include "library/librarycatalogue.h"
#include "library/radicallibrary.h"
#include "library/splittable.h"
#include "library/versefile.h"
#include "practice/coursechooser.h"
#include "practice/coursepath.h"
#include "practice/librarycourse.h"
#include "practice/practicesession.h"
#include "practice/wrongkeyblame.h"
#include "practice/textsession.h"
#include "record/reactionclock.h"
#include "record/recordtypes.h"
#include "settings/settings.h"

#include <QDateTime>
#include <QObject>
#include <QRandomGenerator>
#include <QSet>

#include <functional>
#include <optional>
#include <memory>

class AnswerRecord;
class RecordSets;
class TextPractice;

// Decides what practice does: what a chosen set holds, what a right, a wrong
// and a skipped answer do to the session, the collection, the saved
// progress and the record, and which library is in force. It holds the
// settings in force and hands them to SettingsWriter after every change. The main window
// only turns events into these calls and shows what the controller says.
class PracticeController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(PracticeController)

public:
    // Practises the libraries of catalogue. A catalogue of one library only
    // keeps that one in force, whatever library the settings name. Without
    // a draw, the shuffle draws from a seeded generator.
    PracticeController(LibraryCatalogue catalogue, Settings settings, PracticeSession::RandomDraw draw = {},
                       QObject *parent = nullptr);
    ~PracticeController() override;

    const Settings &settings() const { return m_settings; }
    const LibraryCatalogue &catalogue() const { return m_catalogue; }
    const QString &libraryName() const { return m_libraryName; }
    const RadicalLibrary &library() const { return m_library; }
    const PracticeSession &session() const { return m_session; }
    // The set chooser's entries, and the one chosen.
    QStringList setNames() const { return m_library.setNames(); }
    const QString &chosenSet() const { return m_settings.progress.practisedSet; }

    // The course of the library in force (empty without 课程.course), the
    // chooser's entries in its order, and where the learner is on it,
    // measured from the record as it stands.
    const LibraryCourse &course() const { return m_course; }
    QVector<CourseChooser::Entry> chooserEntries();
    CourseProgress courseProgress();
    int stageInForce(const CourseProgress &progress) const;
    // The course as 学习路线 shows it, with the learner's pace over the last
    // weeks' days of practice.
    CoursePath coursePath();
    // What the course file of the library in force left out, once a run for
    // each library; empty when nothing was left out or it was told.
    QString takeCourseProblems();
    // The verse of a radical's key under it, while the hint shows; empty
    // for an entry or a library without verses.
    QString verseShown() const;
    // A text is being typed (a "<name>.text" chosen, or saved progress in one):
    // the session is empty then, and text() says what is on screen.
    bool isTextChosen() const { return m_text != nullptr; }
    const TextSession *text() const;
    // The set name of the text being typed, e.g. "静夜思.text".
    QString textName() const;
    // The items of the characters that took wrong keys and of the slowest
    // ones in the run just ended, for practising them as a set.
    QStringList hardItems() const;
    // Practises the characters of hardItems() in 错字收集, where the wrong ones are already.
    void practiseHardCharacters();
    // The words and short codes of the places in the run just ended that
    // took more keys than the shortest way, until they are collected.
    QStringList missedItems() const;
    // Puts missedItems() into 可省键词, where 今日复习 brings them back.
    void collectMissedWays();
    // Saved progress goes on in its saved order: it cannot be shuffled.
    bool canShuffle() const;
    // What the radical map highlights while the hint shows: the radical on
    // screen, or the code of the entry on screen; empty when the hint is off.
    QString highlightedItem() const;
    QString highlightedCode() const;

    // Whether the hint shows the code of what is on screen: while it is on
    // and there is something to type.
    bool hintShows() const;
    // 今日复习 is chosen and holds nothing more: today's review is done.
    bool isReviewDone() const;

    // With the hint off, the split of an entry shows from this wrong key on.
    static constexpr int wrongKeysBeforeSplit = 2;
    // Whether the split of the entry on screen (in a text: of the character
    // or word being typed) shows: always with the hint on; with it off from
    // the second wrong key on the same entry until the entry is answered, so
    // only a learner who is stuck is given it.
    bool splitShown() const;
    // The split of the entry on screen for the code the hint shows, whether
    // it shows or not; the library's table is read the first time.
    EntrySplit entrySplit() const;
    // The radicals the map marks: those of the split while it shows and is known.
    Split highlightedSplit() const;
    // Every radical of the library in force, for the statistics.
    QStringList allItems() const;
    // The code the hint shows for an item of the library in force.
    QString codeOf(const QString &item) const { return m_library.codesOf(item).value(0); }

    // Items of the library in force due for review by the end of the local
    // day; -1 while there is no record yet.
    int dueToday();

    // The wall clock that times answers and the steady one that times
    // reactions; tests and simulations pass their own.
    using WallClock = std::function<QDateTime()>;
    void setClocks(WallClock wall, ReactionClock::Milliseconds steady);

    // Tells which characters of an entry no installed font can draw; such
    // entries are left out of the sets.
    using UndrawableCheck = std::function<QString(const QString &text)>;
    void setUndrawableCheck(UndrawableCheck check);

    // Loads the chosen set and shows its first item.
    void chooseSet(const QString &set);
    // Makes library the one in force; a name not in the catalogue is ignored.
    void chooseLibrary(const QString &library);
    PracticeSession::Verdict answer(const QString &typed);
    // The user skips the item on screen.
    void skip();
    // Shuffles the set anew; a text starts again from its beginning.
    void shuffle();
    // False when the settings could not be written.
    bool saveProgress();
    // A text in segments: 重打 (F3) types the segment again, an attempt
    // more; nextSegment (F4) goes on to the next one. After the summary of
    // a finished segment, goOnAfterSegment types it again while the goal is
    // missed, else goes on to the next (the last stays finished).
    void restartSegment();
    void nextSegment();
    void goOnAfterSegment();
    // How long a segment is and its goal; a text open is cut anew at its place.
    void setTextPractice(const TextPracticeSettings &texts);
    int textSegment() const;
    int textSegmentCount() const;
    int textAttempts() const;
    bool isLastTextSegment() const;
    // Whether the finished segment's run met the goal.
    bool isTextGoalMet() const;
    // A text pasted from the clipboard (hasText: whether it holds text at
    // all) is kept as "<name>.text" in the library folder and chosen; what
    // is wrong with it is told once through textProblem(), and nothing the
    // learner had changes. False when nothing was kept.
    bool pasteText(const QString &clipboard, bool hasText);
    // The same for a plain UTF-8 text file, kept under its own name.
    bool openTextFile(const QString &path);
    // Gives the text open a new name (PastedText::nameProblem says which
    // are refused); its place and saved progress go along. False with
    // *problem set when it cannot.
    bool renameText(const QString &newName, QString *problem);
    // Opens the segment of the library's texts that holds the most of the
    // characters due today and of the weak entries; told through
    // textProblem() when none holds any. False then.
    bool openReviewSegment();
    // The result line of the last finished segment; empty before one.
    const QString &textResultLine() const { return m_textResultLine; }
    void setHintShown(bool shown);
    void setSoundOn(bool on);
    void setSkin(const QString &skin);
    void setLanguage(const QString &language);
    void setWindowPosition(const QPoint &position);
    void setCompanionPlace(const QString &window, const QPoint &place);
    // The window lost the keyboard: the time until it comes back is no
    // reaction time.
    void focusLost();

    // Opens the record left by an earlier run, if there is one. A new record
    // waits for the first answer.
    void openExistingRecord();
    // The record, opened on first use.
    AnswerRecord *record();

signals:
    // A new item is on screen, or the set turned out empty.
    void itemShown();
    // A wrong answer; the item stays on screen.
    void answeredWrongly(const QString &typed);
    // A right key of a longer code: the item stays until its code is complete.
    void keyTyped();
    // The last key of an entry's code: the next item follows.
    void entryDone();
    // Where a text stands changed: a key was judged, a character passed.
    void textProgressed();
    // The last character of the text was typed; the run's figures are in
    // the record, and text() still says how it went.
    void textFinished();
    // Another segment of the text is being typed, or the text was cut anew.
    void textSegmentChanged();
    // What cannot be done with a pasted text, told once.
    void textProblem(const QString &message);
    // Lines of a character set that cannot be practised, told once a run.
    void setProblems(const QString &message);
    // Another library is in force: a new list of sets.
    void libraryEntered();
    void answerRecorded();
    // The first failed write of the settings in this run.
    void settingsWriteFailed(const QString &path);
    // Something about the record the user should read once.
    void recordNotice(const QString &message);
    // The goal of the stage met was reached: the course is now at next
    // (empty when it was the last).
    void courseStageMet(const QString &met, const QString &next);

private:
    void enterRememberedLibrary(bool singleLibrary);
    void enterLibrary(const QString &name);
    // Reads the course and the verses of the library in force; a learner
    // who has chosen nothing yet starts on the course's first stage.
    void enterCourse();
    // A stage chosen by hand later than the one reached moves the course on.
    void reachStage(const QString &set);
    // Now and then, after an answer: whether the stage in force was met.
    void checkCourse();
    // 今日复习's items: with a course, newcomers of the stage in force only.
    QStringList reviewItems();
    void loadChosenSet();
    void startOrder();
    void showNext();
    // The next item; a round of the review ends by choosing it anew.
    void goOn();
    void recordAnswer(const QString &typed, Answer::Kind kind, bool completes = false);
    // Which radical a wrong key typing typed at the entry on screen, or at
    // the character or word being typed in a text, stood for.
    WrongKeyBlame::Blame blameOfWrongKey();
    // The entry whose split the learner may be shown; empty for a radical.
    QString splitItem() const;
    // Texts: opening one at a place, answering in it, and keeping the
    // figures of a run when it ends or is left.
    void openText(const QString &name, int offset);
    PracticeSession::Verdict answerInText(const QString &typed);
    void recordTextAnswer(Answer answer);
    void endTextRun(bool finished);
    void leaveText();
    // Writes text as "<name>.text" (or "<name> (2).text" …) into the library
    // folder and chooses it; told and false when it cannot be written.
    bool keepText(const QString &name, const QString &text);
    // The sets made from the record, as it stands now.
    RecordSets recordSets();
    QStringList drawableEntries(const QString &set);
    // 可省键词 as stored, less what the library no longer holds.
    QStringList missedWaysInLibrary() const;
    // Hands the settings in force to the writer's thread.
    void saveSettings();
    // The same, waiting until they are on disk. False when they could not be written.
    bool saveSettingsNow();
    // A write of the writer's thread is done.
    void settingsWritten(bool ok);

    LibraryCatalogue m_catalogue;
    Settings m_settings;
    QString m_libraryName;
    RadicalLibrary m_library;
    PracticeSession m_session;
    QRandomGenerator m_generator{QRandomGenerator::securelySeeded()};
    PracticeSession::RandomDraw m_draw;
    ReactionClock m_reactionClock;
    WallClock m_now{&QDateTime::currentDateTimeUtc};
    UndrawableCheck m_undrawable;
    // The library's own split table and radicals, read on first use.
    std::optional<WrongKeyBlame> m_blame;
    // The entry on screen: no wrong key yet, and its typing time so far.
    bool m_entryClean = true;
    int m_entryWrongKeys = 0;
    int m_entryMs = 0;
    // Character sets whose problems were told, as "library/set".
    QSet<QString> m_toldSets;
    AnswerRecord *m_record = nullptr;
    bool m_recordOpened = false;
    // A write of the settings failed and has not succeeded since.
    bool m_writeFailing = false;
    bool m_writeFailureTold = false;
    std::unique_ptr<TextPractice> m_text;
    LibraryCourse m_course;
    VerseFile m_verses;
    QSet<QString> m_toldCourses;
    int m_answersSinceCourseCheck = 0;
    QString m_textResultLine;
};
