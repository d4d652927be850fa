#pragma once

#include "settings/settings.h"

#include <QString>
#include <QStringList>

// The rules of one library's wrong-answer collection and saved progress,
// kept in its stored form. Each change says whether anything changed;
// writing the file is the caller's.
namespace ProgressKeeper {

// Adds item to the collection unless an equal entry is there already.
bool addWrongItem(LibraryProgress &progress, const QString &item);

// Removes every entry equal to item from the collection.
bool removeWrongItem(LibraryProgress &progress, const QString &item);

QStringList collectedItems(const LibraryProgress &progress);

// 可省键词: adds each of items not there yet, in their order; whether any was added.
bool addMissedItems(LibraryProgress &progress, const QStringList &items);
QStringList missedItems(const LibraryProgress &progress);

// Saves the order and the position of the next item. While saved progress is
// being practised, it keeps the name of the set it was first saved from.
void saveProgress(LibraryProgress &progress, const QStringList &items, int nextIndex);

QStringList savedItems(const LibraryProgress &progress);

} // namespace ProgressKeeper
