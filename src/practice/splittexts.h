#pragma once

#include "library/entrysplit.h"

#include <QString>

// How the practice window tells an entry's split, to the eye and to a
// screen reader.
namespace SplitTexts {

// Rich text under the entry: each radical with its key, in order, and the
// identification key: "丷 U · 丿 T · 目 H · 识别码 F". A word shows each
// character's split, the radicals that give its code in the hint's red.
// Without a verified split, a few words say so.
QString shown(const EntrySplit &split);

// The same for a screen reader: "国：囗，L；王，G；丶，Y；识别码 I".
QString spoken(const EntrySplit &split);

// What is said when there is no split to show.
QString unknown(bool word);
QString otherCode();

} // namespace SplitTexts
