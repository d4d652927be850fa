#pragma once

#include <QString>
#include <QStringList>

// The sets Kerudo makes itself rather than reads from a library folder. They
// follow the library's own sets in the set chooser, in this order, and are
// never one of the library's groups.
namespace ProgramSets {

inline const QString weakRadicals = QStringLiteral("薄弱字根");
// Listed only in a library with character sets.
inline const QString weakEntries = QStringLiteral("薄弱字词");
inline const QString wrongCollection = QStringLiteral("错字收集");
inline const QString savedProgress = QStringLiteral("上次进度");

inline QStringList all(bool withCharacterSets = false)
{
    if (withCharacterSets)
        return {weakRadicals, weakEntries, wrongCollection, savedProgress};
    return {weakRadicals, wrongCollection, savedProgress};
}

inline bool isMadeByProgram(const QString &set)
{
    return set == weakRadicals || set == weakEntries || set == wrongCollection || set == savedProgress;
}

} // namespace ProgramSets
