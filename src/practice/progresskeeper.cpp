#include "practice/progresskeeper.h"

#include "app/appsettings.h"
#include "practice/namelist.h"
#include "practice/radicallibrary.h"

namespace ProgressKeeper {

bool addWrongItem(const QString &item)
{
    QStringList collected = NameList::split(AppSettings::Wro);
    if (item.isEmpty() || collected.contains(item))
        return false;
    collected.append(item);
    // Stored in the normal form, so a hand-edited list without its final
    // separator cannot run two names together.
    AppSettings::Wro = NameList::join(collected);
    return true;
}

bool removeWrongItem(const QString &item)
{
    QStringList collected = NameList::split(AppSettings::Wro);
    if (collected.removeAll(item) == 0)
        return false;
    AppSettings::Wro = NameList::join(collected);
    return true;
}

QStringList collectedItems()
{
    return NameList::split(AppSettings::Wro);
}

void saveProgress(const QStringList &items, const QString &practisedSet, int nextIndex)
{
    AppSettings::Sitem = NameList::join(items);
    if (practisedSet != RadicalLibrary::savedProgress)
        AppSettings::Spra = practisedSet;
    AppSettings::Snum = nextIndex;
}

QStringList savedItems()
{
    return NameList::split(AppSettings::Sitem);
}

} // namespace ProgressKeeper
