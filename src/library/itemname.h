#pragma once

#include <QString>

// What a picture's file name says. "g王.png" is the radical 王, typed with
// the key g; "g王@2x.png" is the same radical drawn twice as large for
// high-DPI screens, not a radical of its own.
namespace ItemName {

// The key: the name's first character, a pair of surrogates kept together
// so that a broken name never yields half a character.
QString codeOf(const QString &item);

// The radical: the name without its key, its "@2x" mark and its suffix.
QString radicalOf(const QString &item);

bool isTwiceSize(const QString &item);

// The twice-size twin of a picture's name or path: "@2x" before the file
// name's last suffix; empty when the file name has no suffix.
QString twiceSizeOf(const QString &path);

} // namespace ItemName
