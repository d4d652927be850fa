#include "charactersets/codetable.h"

#include <algorithm>

namespace CharacterSets {

int CodedEntry::length() const
{
    return int(std::count_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isLowSurrogate(); }));
}

void CodeTable::add(const QString &text, const QString &code, double weight)
{
    const auto known = indexOf.constFind(text);
    if (known == indexOf.constEnd()) {
        indexOf.insert(text, all.size());
        all.append({text, {code}, weight});
        return;
    }
    CodedEntry &entry = all[*known];
    if (!entry.codes.contains(code))
        entry.codes.append(code);
    entry.weight = std::max(entry.weight, weight);
}

const CodedEntry *CodeTable::find(const QString &text) const
{
    const auto known = indexOf.constFind(text);
    return known == indexOf.constEnd() ? nullptr : &all.at(*known);
}

CodeTable CodeTable::withoutCodesStartingWith(const QStringList &prefixes) const
{
    CodeTable kept;
    kept.licence = licence;
    for (const CodedEntry &entry : all) {
        for (const QString &code : entry.codes) {
            if (std::none_of(prefixes.cbegin(), prefixes.cend(),
                    [&code](const QString &prefix) { return code.startsWith(prefix); }))
                kept.add(entry.text, code, entry.weight);
        }
    }
    return kept;
}

} // namespace CharacterSets
