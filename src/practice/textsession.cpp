#include "practice/textsession.h"

#include <QSet>

#include <algorithm>

namespace {

// Words longer than this are not looked for: no input method's table has them.
constexpr int kLongestWord = 16;

} // namespace

int TextSession::lengthAt(int offset) const
{
    if (offset + 1 < m_text.size() && m_text.at(offset).isHighSurrogate() && m_text.at(offset + 1).isLowSurrogate())
        return 2;
    return 1;
}

void TextSession::load(QString text, CodeTable table)
{
    m_text = std::move(text);
    m_table = std::move(table);
    m_marks = QVector<Mark>(int(m_text.size()), Mark::Passed);
    m_uncoded.clear();
    m_total = 0;
    QSet<QString> named;
    for (int offset = 0; offset < m_text.size();) {
        const int length = lengthAt(offset);
        const QString character = m_text.mid(offset, length);
        if (m_table.find(character)) {
            m_marks[offset] = Mark::Pending;
            ++m_total;
        } else if (character.at(0).unicode() >= 0x80 && (character.at(0).isLetter() || length == 2)
                   && !named.contains(character)) {
            // A letter of a script the input method types, with no code in
            // the table: named once. Punctuation, digits and ASCII are
            // passed over silently, as the program always does.
            named.insert(character);
            m_uncoded += character;
        }
        offset += length;
    }
    m_way = ShortestWay(m_text, m_table);
    restart();
}

void TextSession::restart()
{
    for (Mark &mark : m_marks) {
        if (mark != Mark::Passed)
            mark = Mark::Pending;
    }
    m_figures = Figures();
    m_figures.total = m_total;
    m_timings.clear();
    moveTo(0);
    m_figures.shortestKeys = m_way.keysFrom(m_pos);
    m_figures.shortestCharacters = m_way.charactersFrom(m_pos);
    m_missed.clear();
}

void TextSession::resumeAt(int offset)
{
    restart();
    if (offset <= 0 || offset >= m_text.size())
        return;
    // Never inside a pair of surrogates.
    if (m_text.at(offset).isLowSurrogate() && m_text.at(offset - 1).isHighSurrogate())
        --offset;
    int done = 0;
    for (int i = 0; i < offset; ++i)
        done += m_marks.at(i) == Mark::Pending ? 1 : 0;
    m_figures.done = done;
    moveTo(offset);
    m_figures.shortestKeys = m_way.keysFrom(m_pos);
    m_figures.shortestCharacters = m_way.charactersFrom(m_pos);
}

void TextSession::moveTo(int offset)
{
    m_pos = offset;
    while (m_pos < m_text.size() && m_marks.at(m_pos) == Mark::Passed)
        m_pos += lengthAt(m_pos);
    m_typed.clear();
    m_clean = true;
    m_entryMs = 0;
    m_entryRightKeys = 0;
    findCandidates();
}

void TextSession::findCandidates()
{
    m_candidates.clear();
    if (isFinished()) {
        m_charLength = 0;
        return;
    }
    m_charLength = lengthAt(m_pos);
    m_candidates.append({m_charLength, m_table.find(m_text.mid(m_pos, m_charLength))});
    const int longest = std::min({kLongestWord, m_table.longestEntry(), int(m_text.size()) - m_pos});
    for (int length = longest; length > m_charLength; --length) {
        // A word ends on a whole character and holds nothing passed over.
        if (m_text.at(m_pos + length - 1).isHighSurrogate())
            continue;
        if (const CodeTable::Entry *word = m_table.find(m_text.mid(m_pos, length)))
            m_candidates.append({length, word});
    }
}

QStringList TextSession::codes() const
{
    return m_candidates.isEmpty() ? QStringList() : m_candidates.first().entry->codes;
}

QString TextSession::item() const
{
    return m_candidates.isEmpty() ? QString() : m_candidates.first().entry->item;
}

int TextSession::followed() const
{
    for (int i = 0; i < m_candidates.size(); ++i) {
        for (const QString &code : m_candidates.at(i).entry->codes) {
            if (code.startsWith(m_typed))
                return i;
        }
    }
    return 0;
}

int TextSession::markedLength() const
{
    return m_candidates.isEmpty() ? 0 : m_candidates.at(followed()).length;
}

QString TextSession::codeBeingTyped() const
{
    if (m_candidates.isEmpty())
        return {};
    for (const QString &code : m_candidates.at(followed()).entry->codes) {
        if (code.startsWith(m_typed))
            return code;
    }
    return code();
}

QString TextSession::itemBeingTyped() const
{
    return m_candidates.isEmpty() ? QString() : m_candidates.at(followed()).entry->item;
}

int TextSession::completedBy(const QString &code) const
{
    for (int i = 0; i < m_candidates.size(); ++i) {
        if (m_candidates.at(i).entry->codes.contains(code))
            return i;
    }
    return -1;
}

bool TextSession::continues(const QString &code) const
{
    return std::any_of(m_candidates.cbegin(), m_candidates.cend(), [&code](const Candidate &candidate) {
        const QStringList &codes = candidate.entry->codes;
        return std::any_of(codes.cbegin(), codes.cend(), [&code](const QString &each) {
            return each.size() > code.size() && each.startsWith(code);
        });
    });
}

TextSession::Press TextSession::press(const QString &key, int reactionMs)
{
    Press result;
    if (isFinished() || key.isEmpty())
        return result;
    Answer &answer = result.answer;
    answer.typed = key;
    answer.reactionMs = reactionMs;
    answer.position = int(m_typed.size());
    if (reactionMs >= 0)
        m_figures.ms += reactionMs;
    m_entryMs = reactionMs < 0 || m_entryMs < 0 ? -1 : m_entryMs + reactionMs;

    const QString typedCode = m_typed + key;
    int done = -1;
    if (key == QLatin1String(" ")) {
        // The space bar ends a code that a longer one goes on from.
        done = m_typed.isEmpty() ? -1 : completedBy(m_typed);
    } else if (code() == typedCode) {
        // The character's own full code completes by itself.
        done = 0;
    } else if (continues(typedCode)) {
        m_typed = typedCode;
        ++m_entryRightKeys;
        // The keys belong to what they follow: the character, or a word once
        // only the word's code goes on.
        answer.item = m_candidates.at(followed()).entry->item;
        ++m_figures.rightKeys;
        answer.kind = Answer::Kind::Right;
        answer.expected = key;
        result.verdict = PracticeSession::Verdict::RightSoFar;
        return result;
    } else {
        done = completedBy(typedCode);
    }
    if (done < 0) {
        ++m_figures.wrongKeys;
        m_clean = false;
        answer.kind = Answer::Kind::Wrong;
        answer.expected = codeBeingTyped().mid(m_typed.size(), 1);
        answer.item = item();
        result.verdict = PracticeSession::Verdict::Wrong;
        return result;
    }
    ++m_figures.rightKeys;
    ++m_entryRightKeys;
    answer.kind = Answer::Kind::Right;
    answer.expected = key;
    return complete(done, answer);
}

TextSession::Press TextSession::complete(int index, Answer answer)
{
    const Candidate candidate = m_candidates.at(index);
    noteMissed(candidate.length);
    Press result;
    result.verdict = PracticeSession::Verdict::Right;
    answer.item = candidate.entry->item;
    answer.completesEntry = true;
    answer.entryClean = m_clean;
    answer.entryMs = m_entryMs;
    // Each character of a word had its share of the word's time.
    int characters = 0;
    for (int offset = m_pos; offset < m_pos + candidate.length; offset += lengthAt(offset))
        ++characters;
    bool first = true;
    for (int offset = m_pos; offset < m_pos + candidate.length; offset += lengthAt(offset)) {
        const QString character = m_text.mid(offset, lengthAt(offset));
        // The wrong keys were taken on the first character.
        const bool wrong = first && !m_clean;
        m_marks[offset] = wrong ? Mark::Wrong : Mark::Right;
        Timing &timing = m_timings[character];
        if (timing.count == 0 && timing.item.isEmpty()) {
            const CodeTable::Entry *entry = m_table.find(character);
            timing.item = entry ? entry->item : QString();
            timing.first = offset;
        }
        timing.wrong = timing.wrong || wrong;
        if (m_entryMs >= 0) {
            timing.ms += m_entryMs / characters;
            ++timing.count;
        }
        first = false;
    }
    result.answer = answer;
    result.characters = characters;
    m_figures.characters += characters;
    m_figures.wordCharacters += characters > 1 ? characters : 0;
    m_figures.wrongCharacters += m_clean ? 0 : 1;
    m_figures.done += characters;
    moveTo(m_pos + candidate.length);
    return result;
}

void TextSession::noteMissed(int length)
{
    // Typed so, the rest of the text takes at least the way's keys from
    // after it: more than the way from here is more than was needed.
    const int taken = m_entryRightKeys + m_way.keysFrom(m_pos + length);
    if (taken <= m_way.keysFrom(m_pos))
        return;
    const ShortestWay::Unit unit = m_way.unitAt(m_pos);
    if (unit.length == 0)
        return;
    Missed missed;
    missed.offset = m_pos;
    missed.text = m_text.mid(unit.offset, unit.length);
    missed.code = unit.code + (unit.keys > unit.code.size() ? QStringLiteral(" ") : QString());
    const CodeTable::Entry *entry = m_table.find(missed.text);
    missed.item = entry ? entry->item : QString();
    missed.keys = m_entryRightKeys;
    missed.wayKeys = unit.keys;
    m_missed.append(missed);
}

Answer TextSession::pass()
{
    Answer answer;
    if (isFinished())
        return answer;
    answer.item = item();
    answer.kind = Answer::Kind::Skip;
    answer.reactionMs = -1;
    answer.position = int(m_typed.size());
    answer.expected = codeBeingTyped().mid(m_typed.size(), 1);
    m_marks[m_pos] = Mark::Skipped;
    ++m_figures.done;
    moveTo(m_pos + m_charLength);
    return answer;
}

QVector<TextSession::Hard> TextSession::wrongCharacters() const
{
    QVector<QPair<int, Hard>> found;
    for (auto it = m_timings.cbegin(); it != m_timings.cend(); ++it) {
        if (it->wrong)
            found.append({it->first, {it.key(), it->item, it->count > 0 ? int(it->ms / it->count) : -1}});
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QVector<Hard> hard;
    for (const auto &each : found)
        hard.append(each.second);
    return hard;
}

QVector<TextSession::Hard> TextSession::slowestCharacters(int count) const
{
    QVector<QPair<int, Hard>> timed;
    for (auto it = m_timings.cbegin(); it != m_timings.cend(); ++it) {
        if (it->count > 0)
            timed.append({it->first, {it.key(), it->item, int(it->ms / it->count)}});
    }
    // Slowest first; equal times in text order, so the summary is the same every time.
    std::sort(timed.begin(), timed.end(), [](const auto &a, const auto &b) {
        return a.second.averageMs != b.second.averageMs ? a.second.averageMs > b.second.averageMs : a.first < b.first;
    });
    QVector<Hard> hard;
    for (int i = 0; i < timed.size() && i < count; ++i)
        hard.append(timed.at(i).second);
    return hard;
}
