#pragma once

#include <QString>
#include <QStringList>

// The rules of the wrong-answer collection and the saved progress of the
// library in force, whose stored lists AppSettings holds. Each change says
// whether anything changed; writing the file is the caller's.
namespace ProgressKeeper {

// Adds item to the collection unless an equal entry is there already.
bool addWrongItem(const QString &item);

// Removes every entry equal to item from the collection.
bool removeWrongItem(const QString &item);

QStringList collectedItems();

// Saves the order and the position of the next item. While saved progress is
// being practised, it keeps the name of the set it was first saved from.
void saveProgress(const QStringList &items, const QString &practisedSet, int nextIndex);

QStringList savedItems();

} // namespace ProgressKeeper
