#pragma once

#include <QString>

// What an item's name says. "g王.png" is the radical 王, typed with the key
// g; "g王@2x.png" is the same radical drawn twice as large for high-DPI
// screens, not a radical of its own. "常用字500/的" is the entry 的 of the
// character set 常用字500: no file name holds a '/', so the two kinds of
// name never meet, and the set's file knows the entry's codes.
namespace ItemName {

bool isEntry(const QString &item);
QString entryItem(const QString &set, const QString &text);
// Empty for a radical.
QString setOfEntry(const QString &item);

// The key: the name's first character, a pair of surrogates kept together
// so that a broken name never yields half a character. Empty for an entry,
// whose codes its set holds.
QString codeOf(const QString &item);

// The radical: the name without its key, its "@2x" mark and its suffix;
// for an entry of a character set, the entry itself.
QString radicalOf(const QString &item);

bool isTwiceSize(const QString &item);

// What a wrong identification key (识别码) inside a character counts
// against in the record: one item per key, "f识别码", which no picture's
// file name is (it has no suffix). Its code is the key, as for a radical.
QString identificationItem(QChar key);
bool isIdentification(const QString &item);

// The twice-size twin of a picture's name or path: "@2x" before the file
// name's last suffix; empty when the file name has no suffix.
QString twiceSizeOf(const QString &path);

} // namespace ItemName
