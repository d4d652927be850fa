#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class RadicalLibrary;

// The library's table of codes for typing running text: every character
// and word of its character sets ("<set>.txt"), with the codes of all the
// sets that hold it. 五笔86's 常用字3500 gives 的 "rqyy rqy r", 一级简码
// gives "r rqyy rqy": one entry 的 with all three codes, the full code first,
// so that it completes by itself and the shorter ones wait for the space
// bar, as in the input method.
class CodeTable final
{
public:
    struct Entry
    {
        QStringList codes; // the first is the one the hint shows
        // What the record names it by: the entry of the first set whose
        // hint is that code, e.g. "常用字1500/的", so that practice in a
        // text and in the sets adds up.
        QString item;
        QString itemCode; // the hint of item's own set
    };

    CodeTable() = default;
    static CodeTable of(const RadicalLibrary &library);

    // Adds set's entries; the sets are added in the order the set chooser lists them.
    void addSet(const QString &set, const QString &text, const QStringList &codes);

    // Null when the table has no code for text.
    const Entry *find(const QString &text) const;
    // The longest entry, in UTF-16 code units: no longer word need be looked for.
    int longestEntry() const { return m_longest; }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    QHash<QString, Entry> m_entries;
    int m_longest = 0;
};
