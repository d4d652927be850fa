/*
 * Merges the character sets of a library into one table from text to all its accepted codes,
 * longest first, and remembers which set's item stands for each text.
 */
#include "library/codetable.h"

#include "library/itemname.h"
#include "library/radicallibrary.h"

#include <algorithm>

CodeTable CodeTable::of(const RadicalLibrary &library)
{
    CodeTable table;
    for (const QString &set : library.setNames()) {
        if (!library.isCharacterSet(set))
            continue;
        for (const CharacterSet::Entry &entry : library.readCharacterSet(set).entries())
            table.addSet(set, entry.text, entry.codes);
    }
    return table;
}

void CodeTable::addSet(const QString &set, const QString &text, const QStringList &codes)
{
    // Leaves before the lookup below, which would create an entry without codes.
    if (codes.isEmpty())
        return;
    Entry &entry = m_entries[text];
    const bool fresh = entry.codes.isEmpty();
    for (const QString &code : codes) {
        if (!entry.codes.contains(code))
            entry.codes.append(code);
    }
    // The longest code is the full one: it is the hint, and the record's item
    // is the first set that shows it as its own.
    std::stable_sort(entry.codes.begin(), entry.codes.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // If one set gives "ab" and a later one "abc", the item passes to the later set. A third set
    // with "abc" changes nothing, since itemCode already equals the longest code.
    if (fresh || (entry.itemCode != entry.codes.first() && codes.first() == entry.codes.first())) {
        entry.item = ItemName::entryItem(set, text);
        entry.itemCode = codes.first();
    }
    // Counted in UTF-16 units, so a character outside the basic plane counts as two.
    m_longest = std::max(m_longest, int(text.size()));
}

const CodeTable::Entry *CodeTable::find(const QString &text) const
{
    const auto found = m_entries.constFind(text);
    return found == m_entries.cend() ? nullptr : &*found;
}
