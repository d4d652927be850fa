#include "practice/practicecontroller.h"

// The record: opened on the first answer (or at once when it exists), every
// answer written with the wrong key's blame, and the sets made from it.

#include "library/itemname.h"
#include "practice/practicetexts.h"
#include "practice/recordsets.h"
#include "practice/textpractice.h"
#include "record/answerrecord.h"

#include <QDir>
#include <QFileInfo>

void PracticeController::openExistingRecord()
{
    if (!m_recordOpened && QFileInfo::exists(AnswerRecord::defaultPath()))
        record();
}

AnswerRecord *PracticeController::record()
{
    if (m_recordOpened)
        return m_record;
    m_recordOpened = true;
    m_record = new AnswerRecord(this);
    switch (m_record->open(AnswerRecord::defaultPath())) {
    case AnswerRecord::OpenResult::MovedAside:
        emit recordNotice(PracticeTexts::recordMovedAside(
            QDir::toNativeSeparators(QFileInfo(m_record->movedAsidePath()).absoluteFilePath())));
        break;
    case AnswerRecord::OpenResult::FromNewerRelease:
        emit recordNotice(PracticeTexts::recordFromNewerRelease());
        break;
    case AnswerRecord::OpenResult::Opened:
    case AnswerRecord::OpenResult::Unwritable:
        break;
    }
    return m_record;
}

void PracticeController::recordAnswer(const QString &typed, Answer::Kind kind, bool completes)
{
    Answer answer;
    answer.when = m_now();
    answer.library = m_libraryName;
    answer.set = chosenSet();
    answer.item = m_session.item();
    // A right key was the one expected, the space bar that ends a short code too.
    answer.expected = kind == Answer::Kind::Right ? typed : m_session.expectedKeys(typed);
    answer.typed = typed;
    answer.kind = kind;
    answer.reactionMs = kind == Answer::Kind::Skip ? -1 : m_reactionClock.elapsed();
    answer.position = int(m_session.typed().size());
    // An entry's time is the sum of its keys', and untimed when one is.
    m_entryMs = answer.reactionMs < 0 || m_entryMs < 0 ? -1 : m_entryMs + answer.reactionMs;
    answer.completesEntry = completes;
    answer.entryClean = completes && m_entryClean;
    answer.entryMs = completes ? m_entryMs : -1;
    if (kind == Answer::Kind::Wrong && ItemName::isEntry(answer.item)) {
        const WrongKeyBlame::Blame blame = blameOfWrongKey();
        answer.blamed = blame.item;
        answer.blamedCharacter = blame.character;
    }
    record()->add(answer);
    emit answerRecorded();
    checkCourse();
    // A wrong answer keeps the item on screen, and a right key of a longer
    // code waits for the next: the next key is timed anew.
    if (kind != Answer::Kind::Skip)
        m_reactionClock.start();
}

WrongKeyBlame::Blame PracticeController::blameOfWrongKey()
{
    if (!m_blame)
        m_blame.emplace(allItems());
    // The library's split table, read on the first wrong key inside an
    // entry if the hint has not read it before.
    if (m_text) {
        const Split split = m_library.splits().table().ofWord(ItemName::radicalOf(text()->itemBeingTyped()));
        return m_blame->blame(split, text()->codeBeingTyped(), int(text()->typed().size()));
    }
    const Split split = m_library.splits().table().ofWord(ItemName::radicalOf(m_session.item()));
    return m_blame->blame(split, m_session.codeBeingTyped(), int(m_session.typed().size()));
}

RecordSets PracticeController::recordSets()
{
    RecordSets sets(*record(), m_library, m_libraryName, m_now());
    sets.countAsBegun(missedWaysInLibrary());
    return sets;
}

int PracticeController::dueToday()
{
    return m_recordOpened ? recordSets().dueToday() : -1;
}
