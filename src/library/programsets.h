#pragma once

#include <QString>
#include <QStringList>

// The sets Kerudo makes itself rather than reads from a library folder. The
// review of the day comes first in the set chooser, the others follow the
// library's own sets in the order of all(); none is one of the library's groups.
namespace ProgramSets {

// What is due for review today and a few new items (ReviewSchedule).
inline const QString review = QStringLiteral("今日复习");
inline const QString weakRadicals = QStringLiteral("薄弱字根");
// Listed only in a library with character sets.
inline const QString weakEntries = QStringLiteral("薄弱字词");
inline const QString wrongCollection = QStringLiteral("错字收集");
// Listed only in a library with character sets: the words and short codes a
// text held where the learner took more keys than the shortest way.
inline const QString missedWays = QStringLiteral("可省键词");
inline const QString savedProgress = QStringLiteral("上次进度");

inline QStringList all(bool withCharacterSets = false)
{
    if (withCharacterSets)
        return {weakRadicals, weakEntries, wrongCollection, missedWays, savedProgress};
    return {weakRadicals, wrongCollection, savedProgress};
}

inline bool isMadeByProgram(const QString &set)
{
    return set == review || set == weakRadicals || set == weakEntries || set == wrongCollection || set == missedWays
        || set == savedProgress;
}

} // namespace ProgramSets
