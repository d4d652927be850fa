#include "practice/shortestway.h"

#include "library/codetable.h"

#include <algorithm>

namespace {

// Words longer than this are not looked for, as in TextSession.
constexpr int kLongestWord = 16;

struct Candidate
{
    int length = 0;
    const CodeTable::Entry *entry = nullptr;
};

// Whether any code of the place is longer than code and goes on from it.
bool goesOn(const QVector<Candidate> &candidates, const QString &code)
{
    for (const Candidate &candidate : candidates) {
        for (const QString &each : candidate.entry->codes) {
            if (each.size() > code.size() && each.startsWith(code))
                return true;
        }
    }
    return false;
}

// Whether a candidate before index holds code: the judge takes that one.
bool takenBefore(const QVector<Candidate> &candidates, int index, const QString &code)
{
    for (int i = 0; i < index; ++i) {
        if (candidates.at(i).entry->codes.contains(code))
            return true;
    }
    return false;
}

} // namespace

int ShortestWay::lengthAt(const QString &text, int offset) const
{
    if (offset + 1 < text.size() && text.at(offset).isHighSurrogate() && text.at(offset + 1).isLowSurrogate())
        return 2;
    return 1;
}

ShortestWay::ShortestWay(const QString &text, const CodeTable &table)
{
    const int size = int(text.size());
    m_steps.resize(size + 1);
    const int longest = std::min(kLongestWord, table.longestEntry());
    QVector<Candidate> candidates;
    // From the end back: the best way from each place is known for every
    // place after it.
    for (int offset = size - 1; offset >= 0; --offset) {
        Step &step = m_steps[offset];
        if (text.at(offset).isLowSurrogate() && offset > 0 && text.at(offset - 1).isHighSurrogate()) {
            step = m_steps.at(offset + 1);
            step.length = 0;
            continue;
        }
        const int charLength = lengthAt(text, offset);
        // Looked up in place: no copy of the text for every try.
        const CodeTable::Entry *character = table.find(QString::fromRawData(text.constData() + offset, charLength));
        if (!character) {
            // Passed over: the way goes on after it.
            step = m_steps.at(offset + charLength);
            step.length = 0;
            step.code.clear();
            continue;
        }
        candidates.clear();
        candidates.append({charLength, character});
        for (int length = std::min(longest, size - offset); length > charLength; --length) {
            if (text.at(offset + length - 1).isHighSurrogate())
                continue;
            if (const CodeTable::Entry *word = table.find(QString::fromRawData(text.constData() + offset, length)))
                candidates.append({length, word});
        }
        const QString &fullCode = character->codes.first();
        bool found = false;
        for (int index = 0; index < candidates.size(); ++index) {
            const Candidate &candidate = candidates.at(index);
            const Step &after = m_steps.at(offset + candidate.length);
            int unitCharacters = 0;
            for (int each = offset; each < offset + candidate.length; each += lengthAt(text, each))
                ++unitCharacters;
            for (const QString &code : candidate.entry->codes) {
                if (takenBefore(candidates, index, code))
                    continue;
                int keys = int(code.size());
                if (index == 0 && code == fullCode) {
                    // Completes by itself.
                } else if (code.size() > fullCode.size() && code.startsWith(fullCode)) {
                    continue; // the character would complete on the way
                } else if (goesOn(candidates, code)) {
                    ++keys; // ended with the space bar
                }
                const int total = keys + after.keys;
                const int units = 1 + after.units;
                if (found && (total > step.keys || (total == step.keys && units >= step.units)))
                    continue;
                found = true;
                step.keys = total;
                step.units = units;
                step.characters = unitCharacters + after.characters;
                step.length = candidate.length;
                step.unitCharacters = unitCharacters;
                step.unitKeys = keys;
                step.code = code;
            }
        }
    }
}

int ShortestWay::keysFrom(int offset) const
{
    return offset >= 0 && offset < m_steps.size() ? m_steps.at(offset).keys : 0;
}

int ShortestWay::charactersFrom(int offset) const
{
    return offset >= 0 && offset < m_steps.size() ? m_steps.at(offset).characters : 0;
}

ShortestWay::Unit ShortestWay::unitAt(int offset) const
{
    if (offset < 0 || offset >= m_steps.size() || m_steps.at(offset).length == 0)
        return {};
    const Step &step = m_steps.at(offset);
    return {offset, step.length, step.unitCharacters, step.code, step.unitKeys};
}

QVector<ShortestWay::Unit> ShortestWay::unitsFrom(int offset, int count) const
{
    QVector<Unit> units;
    const int end = int(m_steps.size()) - 1;
    for (offset = std::max(0, offset); offset < end && units.size() < count;) {
        const Unit unit = unitAt(offset);
        if (unit.length == 0) {
            ++offset;
            continue;
        }
        units.append(unit);
        offset += unit.length;
    }
    return units;
}
