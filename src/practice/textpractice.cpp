#include "practice/textpractice.h"

#include "library/codetable.h"
#include "library/textfile.h"
#include "practice/practicetexts.h"
#include "settings/settings.h"

#include <algorithm>

#include <utility>

TextPractice::TextPractice(QString name, const TextFile &file, CodeTable codes, int offset, int segmentLength)
    : m_name(std::move(name))
    , m_text(file.text())
    , m_codes(std::move(codes))
    , m_segments(m_text, segmentLength)
    , m_problems(file.problems())
    , m_problemCount(file.problemCount())
{
    // What the whole text holds that cannot be typed is told once, when it opens.
    TextSession whole;
    if (m_segments.count() > 1)
        whole.load(m_text, m_codes);
    loadSegment(m_segments.segmentOf(offset), offset);
    const TextSession &told = m_segments.count() > 1 ? whole : m_session;
    if (!told.uncoded().isEmpty()) {
        m_problems.append({0, PracticeTexts::uncodedCharacters(told.uncoded())});
        ++m_problemCount;
    }
    // An empty file is told as such already; a text of punctuation alone is not.
    if (!told.hasTypable() && file.problemCount() == 0 && !file.text().trimmed().isEmpty()) {
        m_problems.append({0, PracticeTexts::nothingToType()});
        ++m_problemCount;
    }
}

void TextPractice::loadSegment(int segment, int offset)
{
    m_segment = segment;
    m_attempts = 1;
    const int start = m_segments.start(segment);
    m_session.load(m_text.mid(start, m_segments.end(segment) - start), m_codes);
    m_session.resumeAt(offset - start);
    m_runStart = QDateTime();
}

int TextPractice::placeInText() const
{
    return m_segments.start(m_segment) + m_session.place();
}

void TextPractice::restartSegment()
{
    m_session.restart();
    m_runStart = QDateTime();
    ++m_attempts;
}

void TextPractice::nextSegment()
{
    const int next = isLastSegment() ? 0 : m_segment + 1;
    loadSegment(next, m_segments.start(next));
}

void TextPractice::startOver()
{
    if (m_segment == 0) {
        m_session.restart();
        m_runStart = QDateTime();
        m_attempts = 1;
        return;
    }
    loadSegment(0, 0);
}

void TextPractice::setSegmentLength(int length)
{
    const int place = m_session.isFinished() ? m_segments.end(m_segment) : placeInText();
    m_segments = TextSegments(m_text, length);
    loadSegment(m_segments.segmentOf(std::min(place, int(m_text.size()) - 1)), place);
}

bool TextPractice::goalMet(const TextPracticeSettings &goal) const
{
    const TextSession::Figures &figures = m_session.figures();
    return figures.charactersPerMinute() >= goal.goalSpeed && figures.accuracy() * 100.0 >= goal.goalAccuracy;
}

QString TextPractice::resultLine(const QString &library) const
{
    return m_session.figures().resultLine(m_segment + 1, library);
}

void TextPractice::keyJudgedAt(const QDateTime &when)
{
    if (!m_runStart.isValid())
        m_runStart = when;
}

std::optional<TextRun> TextPractice::endRun(const QDateTime &when, const QString &library, bool finished)
{
    if (!m_runStart.isValid())
        return std::nullopt;
    const TextSession::Figures &figures = m_session.figures();
    TextRun run;
    run.started = m_runStart;
    run.ended = when;
    run.library = library;
    run.text = m_name;
    run.characters = figures.characters;
    run.done = figures.done;
    run.total = figures.total;
    run.rightKeys = figures.rightKeys;
    run.wrongKeys = figures.wrongKeys;
    run.ms = figures.ms;
    run.finished = finished;
    run.wordCharacters = figures.wordCharacters;
    run.wrongCharacters = figures.wrongCharacters;
    run.shortestKeys = figures.shortestKeys;
    run.shortestCharacters = figures.shortestCharacters;
    m_runStart = QDateTime();
    if (finished) {
        const QVector<TextSession::Hard> wrong = m_session.wrongCharacters();
        const QVector<TextSession::Hard> slowest = m_session.slowestCharacters(PracticeTexts::slowestShown);
        m_hardItems.clear();
        for (const QVector<TextSession::Hard> *list : {&wrong, &slowest}) {
            for (const TextSession::Hard &hard : *list) {
                if (!hard.item.isEmpty() && !m_hardItems.contains(hard.item))
                    m_hardItems.append(hard.item);
            }
        }
        // The words and short codes that were there where more keys were taken.
        m_missedItems.clear();
        for (const TextSession::Missed &missed : m_session.missed()) {
            if (!missed.item.isEmpty() && !m_missedItems.contains(missed.item))
                m_missedItems.append(missed.item);
        }
    }
    return run;
}
