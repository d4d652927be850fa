/*
 * Moves the practice through the open text's segments and cuts them anew when their length
 * changes. Each such step first ends the current run as unfinished, so that the run is closed
 * before the text moves under it, then clears the wrong-key count, restarts the reaction clock and
 * signals the change. Without an open text these steps do nothing, and the queries give 0, or true
 * for the last segment.
 */
#include "practice/practicecontroller.h"

// A text in segments: typing one again (重打), going on to the next, after
// a finished one again while its goal is missed, and how they are cut.

#include "practice/textpractice.h"

void PracticeController::restartSegment()
{
    if (!m_text)
        return;
    endTextRun(false);
    m_text->restartSegment();
    m_entryWrongKeys = 0;
    m_reactionClock.start();
    emit textProgressed();
}

void PracticeController::nextSegment()
{
    if (!m_text)
        return;
    endTextRun(false);
    m_text->nextSegment();
    m_entryWrongKeys = 0;
    m_reactionClock.start();
    emit textSegmentChanged();
    emit textProgressed();
}

void PracticeController::goOnAfterSegment()
{
    if (!m_text || !text()->isFinished())
        return;
    // A met goal on the last segment leads nowhere: the finished segment stays open.
    if (!isTextGoalMet())
        restartSegment();
    else if (!m_text->isLastSegment())
        nextSegment();
}

void PracticeController::setTextPractice(const TextPracticeSettings &texts)
{
    // Compared before the settings are overwritten; afterwards the two lengths would always be
    // equal.
    const bool recut = texts.segmentLength != m_settings.texts.segmentLength;
    m_settings.texts = texts;
    saveSettings();
    if (!m_text || !recut)
        return;
    endTextRun(false);
    m_text->setSegmentLength(texts.segmentLength);
    m_entryWrongKeys = 0;
    m_reactionClock.start();
    emit textSegmentChanged();
    emit textProgressed();
}

int PracticeController::textSegment() const
{
    return m_text ? m_text->segment() : 0;
}

int PracticeController::textSegmentCount() const
{
    return m_text ? m_text->segmentCount() : 0;
}

int PracticeController::textAttempts() const
{
    return m_text ? m_text->attempts() : 0;
}

bool PracticeController::isLastTextSegment() const
{
    return !m_text || m_text->isLastSegment();
}

bool PracticeController::isTextGoalMet() const
{
    return m_text && m_text->goalMet(m_settings.texts);
}
