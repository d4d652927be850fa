#include "practice/textpractice.h"

#include "library/codetable.h"
#include "library/textfile.h"
#include "practice/practicetexts.h"

#include <utility>

TextPractice::TextPractice(QString name, const TextFile &file, CodeTable codes, int offset)
    : m_name(std::move(name))
    , m_problems(file.problems())
    , m_problemCount(file.problemCount())
{
    m_session.load(file.text(), std::move(codes));
    m_session.resumeAt(offset);
    if (!m_session.uncoded().isEmpty()) {
        m_problems.append({0, PracticeTexts::uncodedCharacters(m_session.uncoded())});
        ++m_problemCount;
    }
    // An empty file is told as such already; a text of punctuation alone is not.
    if (!m_session.hasTypable() && file.problemCount() == 0 && !file.text().trimmed().isEmpty()) {
        m_problems.append({0, PracticeTexts::nothingToType()});
        ++m_problemCount;
    }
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
    }
    return run;
}
