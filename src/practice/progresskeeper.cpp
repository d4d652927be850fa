#include "practice/progresskeeper.h"

#include "library/programsets.h"
#include "practice/namelist.h"

namespace ProgressKeeper {

bool addWrongItem(LibraryProgress &progress, const QString &item)
{
    QStringList collected = NameList::split(progress.collection);
    if (item.isEmpty() || collected.contains(item))
        return false;
    collected.append(item);
    // Stored in the normal form, so a hand-edited list without its final
    // separator cannot run two names together.
    progress.collection = NameList::join(collected);
    return true;
}

bool removeWrongItem(LibraryProgress &progress, const QString &item)
{
    QStringList collected = NameList::split(progress.collection);
    if (collected.removeAll(item) == 0)
        return false;
    progress.collection = NameList::join(collected);
    return true;
}

QStringList collectedItems(const LibraryProgress &progress)
{
    return NameList::split(progress.collection);
}

bool addMissedItems(LibraryProgress &progress, const QStringList &items)
{
    QStringList missed = NameList::split(progress.missedWays);
    const int before = missed.size();
    for (const QString &item : items) {
        if (!item.isEmpty() && !missed.contains(item))
            missed.append(item);
    }
    if (missed.size() == before)
        return false;
    progress.missedWays = NameList::join(missed);
    return true;
}

QStringList missedItems(const LibraryProgress &progress)
{
    return NameList::split(progress.missedWays);
}

void saveProgress(LibraryProgress &progress, const QStringList &items, int nextIndex)
{
    progress.savedOrder = NameList::join(items);
    if (progress.practisedSet != ProgramSets::savedProgress)
        progress.savedSet = progress.practisedSet;
    progress.savedPosition = nextIndex;
}

QStringList savedItems(const LibraryProgress &progress)
{
    return NameList::split(progress.savedOrder);
}

} // namespace ProgressKeeper
