#pragma once

#include "charactersets/codetable.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace CharacterSets {

class FrequencyList;

// Which entries of a table make a practice set, and which of their codes
// come first.
struct Selection
{
    enum class Kind { Any, Characters, Words };
    Kind kind = Kind::Any;
    // Words of exactly this many characters; 0 for any of two or more.
    int wordLength = 0;
    // Only the most frequent ones; 0 for all.
    int top = 0;
    // Only entries the table also gives a code of this many keys that is
    // shorter than their full code, one entry for each such code (the
    // heaviest), that code shown first; 0 for every entry.
    int shortCodeLength = 0;
    // Just these entries, in this order; empty for the whole table.
    QStringList only;
    QStringList except;
    // The longest code is the full code; the others follow it as the
    // shorter codes that are accepted as well. Otherwise the table's own
    // order, for methods whose codes of different lengths are alternatives.
    bool longestCodeFirst = true;
    // Only entries all of whose characters are in GB 2312: the simplified
    // standard, for methods such as Wubi 86 whose tables also type
    // traditional and Japanese forms.
    bool gb2312Only = false;
};

struct ChosenEntry
{
    QString text;
    // The one the hint shows first; each code once.
    QStringList codes;
};

struct Choice
{
    QVector<ChosenEntry> entries;
    // Entries of Selection::only that the table does not have.
    QStringList missing;
    // Entries of Selection::only left out as they are not in GB 2312.
    QStringList outsideGb2312;
};

// Most frequent first when the selection takes the top ones, else in the
// table's order (or that of Selection::only). Frequencies, when given,
// rank instead of the table's weights.
Choice choose(const CodeTable &table, const Selection &selection, const FrequencyList *frequencies = nullptr);

} // namespace CharacterSets
