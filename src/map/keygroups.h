#pragma once

#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// A practice set that groups keys of the map, such as a zone of Wubi 86.
struct KeyGroup
{
    QString name;
    QSet<QString> keys;
};

// A set of the library and the keys its radicals are typed with.
struct SetKeys
{
    QString name;
    QSet<QString> keys;
};

namespace KeyGroups {

// The sets that tint the map: taken from the fewest keys to the most, a set
// becomes a group when it shares no key with a group taken before. Sets
// spanning other groups (Cangjie's 辅助字形) are left out that way. Sets
// with no keys are no group; among equal counts the given order decides.
QVector<KeyGroup> detect(const QVector<SetKeys> &sets);

// A tint for group index of count, distinct from the others' and light
// enough for dark text and pictures on it, on a light or a dark window.
QColor tint(int index, int count);

} // namespace KeyGroups
