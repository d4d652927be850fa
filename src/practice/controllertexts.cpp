/*
 * Runs practice in a text held by m_text, which is null while no text is open. A key goes to the
 * text's session for a verdict, is recorded as an answer, updates the saved list of wrong items
 * and is then signalled. The key that finishes the text also ends the run, after its own answer is
 * recorded. Leaving a text ends its run as unfinished before the text is destroyed.
 */
#include "practice/practicecontroller.h"

// Practice in a text: opening one at a place, judging its keys, recording
// them with the run they belong to, and the characters a finished run
// leaves to practise.

#include "library/codetable.h"
#include "library/programsets.h"
#include "library/textfile.h"
#include "practice/practicetexts.h"
#include "practice/progresskeeper.h"
#include "practice/textpractice.h"
#include "record/answerrecord.h"

#include <algorithm>

void PracticeController::openText(const QString &name, int offset)
{
    // The item session is emptied so that no item of a set stays current beside the text.
    m_session.setItems({}, QString());
    m_session.showNext();
    m_text = std::make_unique<TextPractice>(name, TextFile::read(m_library.textPath(name)), CodeTable::of(m_library),
                                            offset, m_settings.texts.segmentLength);
    m_textResultLine.clear();
    m_entryWrongKeys = 0;
    // The library's name is part of the key, so a text of the same name in another library still
    // has its problems told.
    const QString told = m_libraryName + QLatin1Char('/') + name;
    if (m_text->problemCount() > 0 && !m_toldSets.contains(told)) {
        m_toldSets.insert(told);
        emit setProblems(PracticeTexts::textProblems(name, m_text->problems(), m_text->problemCount()));
    }
    m_reactionClock.start();
    emit itemShown();
    emit textProgressed();
}

PracticeSession::Verdict PracticeController::answerInText(const QString &typed)
{
    TextSession &typing = m_text->session();
    if (typing.isFinished())
        return PracticeSession::Verdict::NothingToJudge;
    m_text->keyJudgedAt(m_now());
    const TextSession::Press press = typing.press(typed, m_reactionClock.elapsed());
    // Restarted only after press() has read the elapsed time, and also when the key was not
    // judged.
    m_reactionClock.start();
    if (press.verdict == PracticeSession::Verdict::NothingToJudge)
        return press.verdict;
    Answer answer = press.answer;
    // A wrong key leaves the text where it stood, so the code being typed
    // is still the one the key went wrong in.
    if (press.verdict == PracticeSession::Verdict::Wrong) {
        const WrongKeyBlame::Blame blame = blameOfWrongKey();
        answer.blamed = blame.item;
        answer.blamedCharacter = blame.character;
    }
    recordTextAnswer(answer);
    const QString &item = press.answer.item;
    if (press.verdict == PracticeSession::Verdict::Wrong) {
        ++m_entryWrongKeys;
        if (ProgressKeeper::addWrongItem(m_settings.progress, item))
            saveSettings();
        emit answeredWrongly(typed);
    } else if (press.verdict == PracticeSession::Verdict::Right) {
        m_entryWrongKeys = 0;
        // Only an entry typed clean leaves the wrong items; one completed after a mistake stays
        // there.
        if (press.answer.entryClean && ProgressKeeper::removeWrongItem(m_settings.progress, item))
            saveSettings();
        emit entryDone();
    } else {
        emit keyTyped();
    }
    emit textProgressed();
    if (typing.isFinished())
        endTextRun(true);
    return press.verdict;
}

void PracticeController::recordTextAnswer(Answer answer)
{
    // An answer that names no item is neither recorded nor signalled.
    if (answer.item.isEmpty())
        return;
    answer.when = m_now();
    answer.library = m_libraryName;
    // The text the key belongs to, also while its saved progress is typed.
    answer.set = m_text->name();
    record()->add(answer);
    emit answerRecorded();
}

void PracticeController::endTextRun(bool finished)
{
    if (!m_text)
        return;
    // No value means there is no run to record, and then no result line or signal follows either.
    const std::optional<TextRun> run = m_text->endRun(m_now(), m_libraryName, finished);
    if (!run)
        return;
    record()->addTextRun(*run);
    if (finished) {
        m_textResultLine = m_text->resultLine(m_libraryName);
        emit textFinished();
    }
}

void PracticeController::leaveText()
{
    if (!m_text)
        return;
    endTextRun(false);
    m_text.reset();
}

QStringList PracticeController::hardItems() const
{
    return m_text ? m_text->hardItems() : QStringList();
}

QStringList PracticeController::missedItems() const
{
    return m_text ? m_text->missedItems() : QStringList();
}

void PracticeController::collectMissedWays()
{
    if (!m_text)
        return;
    if (ProgressKeeper::addMissedItems(m_settings.progress, m_text->missedItems()))
        saveSettings();
    m_text->forgetMissedItems();
    emit textProgressed();
}

QStringList PracticeController::missedWaysInLibrary() const
{
    // A line the learner removed from its set is no longer practised.
    QStringList items = ProgressKeeper::missedItems(m_settings.progress);
    items.erase(std::remove_if(items.begin(), items.end(),
                               [this](const QString &item) { return m_library.entryOf(item) == nullptr; }),
                items.end());
    return items;
}

const TextSession *PracticeController::text() const
{
    // The pointer belongs to m_text and dangles once the text is left or another is opened, so
    // callers must not keep it.
    return m_text ? &m_text->session() : nullptr;
}

QString PracticeController::textName() const
{
    return m_text ? m_text->name() : QString();
}

void PracticeController::practiseHardCharacters()
{
    bool changed = false;
    // The call stands left of the || so that it runs for each item; with changed first, items
    // after the first addition would be skipped.
    for (const QString &item : hardItems())
        changed = ProgressKeeper::addWrongItem(m_settings.progress, item) || changed;
    if (changed)
        saveSettings();
    // Comes last, since the hard items are read from the open text and must be saved before the
    // set made from them is chosen.
    chooseSet(ProgramSets::wrongCollection);
}
