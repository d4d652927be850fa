#pragma once

#include "library/entrysplit.h"

#include <QString>

// How the practice window tells an entry's split, to the eye and to a
// screen reader.
namespace SplitTexts {

// Rich text under the entry: each radical with its key, in order, and the
// identification key: "丷 U · 丿 T · 目 H · 识别码 F". A word shows each
// character's split, the radicals that give its code in the hint's red.
// A radical no character stands for (高头, 左框) is shown by its picture
// from pictureFolder, the library's 全部字根, and its name. Without a
// verified split, a few words say so.
QString shown(const EntrySplit &split, const QString &pictureFolder = {});

// The same for a screen reader: "国：囗，L；王，G；丶，Y；识别码 I"; a
// radical no character stands for is said by its name, "京：高头，Y；…".
QString spoken(const EntrySplit &split);

// What is said when there is no split to show.
QString unknown(bool word);
QString otherCode();

} // namespace SplitTexts
