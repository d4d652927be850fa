#include "map/radicalmaplayout.h"

#include "library/radicallibrary.h"
#include "library/versefile.h"
#include "library/itemname.h"
#include "library/programsets.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

// A keyboard row: the keys always shown, then those shown when used.
struct RowKeys
{
    const char *always;
    const char *whenUsed;
    qreal indent;
};

// The US layout the input methods assume. Keys on none of these rows are
// added to the first one when used.
const RowKeys kRows[] = {
    {"", "`1234567890-=", 0.0},
    {"qwertyuiop", "[]\\", 0.5},
    {"asdfghjkl", ";'", 0.75},
    {"zxcvbnm", ",./", 1.25},
};

QStringList pictureItems(const RadicalLibrary &library, const QString &set)
{
    // A 2x sibling is another size of the same radical, not one of its own.
    QStringList items = library.itemsOf(set);
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const QString &item) { return item.contains(QLatin1String("@2x.")); }),
                items.end());
    return items;
}

// The library's own set folders: the sets the program makes only borrow the
// folder of all radicals, and would make all the keys one group.
QStringList practiceSets(const RadicalLibrary &library)
{
    QStringList sets;
    for (const QString &name : library.setNames()) {
        if (!ProgramSets::isMadeByProgram(name) && QFileInfo(library.folderOf(name)).isDir())
            sets.append(name);
    }
    return sets;
}

} // namespace

QString MapRadical::name() const
{
    const int dot = item.lastIndexOf(QLatin1Char('.'));
    return item.mid(1, dot > 0 ? dot - 1 : -1);
}

QString RadicalMapLayout::keyOfCode(const QString &code)
{
    if (code.size() != 1)
        return {};
    const ushort unit = code.at(0).unicode();
    if (unit <= 0x20 || unit >= 0x7f)
        return {};
    return code.toLower();
}

RadicalMapLayout RadicalMapLayout::build(const QString &libraryRoot, qreal devicePixelRatio)
{
    const RadicalLibrary library(libraryRoot);
    const QStringList sets = practiceSets(library);

    // Every set's items are listed once: for the groups, and for the union
    // that stands in for a missing all-radicals set.
    QVector<SetKeys> setKeys;
    QHash<QString, QString> folderOfItem;
    QStringList union_;
    for (const QString &set : sets) {
        if (set == RadicalLibrary::allRadicals)
            continue;
        const QString folder = library.folderOf(set);
        SetKeys keys{set, {}};
        for (const QString &item : pictureItems(library, set)) {
            const QString key = keyOfCode(ItemName::codeOf(item));
            if (!key.isEmpty())
                keys.keys.insert(key);
            if (!folderOfItem.contains(item)) {
                folderOfItem.insert(item, folder);
                union_.append(item);
            }
        }
        setKeys.append(keys);
    }

    QStringList items = pictureItems(library, RadicalLibrary::allRadicals);
    if (items.isEmpty()) {
        items = union_;
        RadicalLibrary::sortIgnoringCase(items);
    } else {
        folderOfItem.clear();
    }
    const QString allFolder = library.folderOf(RadicalLibrary::allRadicals);

    QStringList paths;
    paths.reserve(items.size());
    for (const QString &item : items)
        paths.append(RadicalLibrary::picturePath(folderOfItem.value(item, allFolder), item));
    QVector<MapPicture> pictures = MapPicture::loadAll(paths, devicePixelRatio);

    RadicalMapLayout layout;
    layout.mapRadicals.reserve(items.size());
    QSet<QString> usedKeys;
    for (int index = 0; index < items.size(); ++index) {
        MapRadical radical;
        radical.item = items.at(index);
        radical.key = keyOfCode(ItemName::codeOf(radical.item));
        radical.picture = std::move(pictures[index]);
        if (!radical.key.isEmpty())
            usedKeys.insert(radical.key);
        layout.radicalIndexes.insert(radical.item, index);
        layout.mapRadicals.append(std::move(radical));
    }

    QRectF ink;
    for (const MapRadical &radical : layout.mapRadicals)
        ink = ink.united(radical.picture.inkBounds);
    if (!ink.isEmpty())
        layout.crop = ink.adjusted(-0.04, -0.04, 0.04, 0.04).intersected(QRectF(0, 0, 1, 1));

    layout.placeKeys(usedKeys);
    for (int index = 0; index < layout.mapRadicals.size(); ++index) {
        const MapRadical &radical = layout.mapRadicals.at(index);
        if (radical.key.isEmpty() || radical.picture.state != MapPicture::State::Shown)
            layout.otherRadicals.append(index);
        else
            layout.mapKeys[layout.keyIndex(radical.key)].radicals.append(index);
    }
    layout.assignGroups(setKeys);
    const VerseFile verses = VerseFile::read(libraryRoot + QLatin1Char('/') + VerseFile::fileName);
    for (MapKey &key : layout.mapKeys)
        key.verse = verses.verseOf(key.key);
    return layout;
}

void RadicalMapLayout::placeKeys(const QSet<QString> &usedKeys)
{
    QSet<QString> unplaced = usedKeys;
    QVector<QStringList> rowKeys;
    for (const RowKeys &row : kRows) {
        QStringList keys;
        for (const char *key = row.always; *key; ++key)
            keys.append(QString(QLatin1Char(*key)));
        for (const char *key = row.whenUsed; *key; ++key) {
            const QString name{QLatin1Char(*key)};
            if (usedKeys.contains(name))
                keys.append(name);
        }
        for (const QString &key : keys)
            unplaced.remove(key);
        rowKeys.append(keys);
    }
    QStringList strays(unplaced.begin(), unplaced.end());
    strays.sort();
    rowKeys.first().append(strays);

    for (int row = 0; row < rowKeys.size(); ++row) {
        if (rowKeys.at(row).isEmpty())
            continue;
        MapRow mapRow;
        mapRow.indent = kRows[row].indent;
        for (const QString &key : rowKeys.at(row)) {
            keyIndexes.insert(key, int(mapKeys.size()));
            mapRow.keys.append(int(mapKeys.size()));
            mapKeys.append({key, {}, -1, {}});
        }
        mapRows.append(mapRow);
    }
}

void RadicalMapLayout::assignGroups(const QVector<SetKeys> &sets)
{
    keyGroups = KeyGroups::detect(sets);
    for (int group = 0; group < keyGroups.size(); ++group) {
        for (const QString &key : keyGroups.at(group).keys) {
            const int index = keyIndex(key);
            if (index >= 0)
                mapKeys[index].group = group;
        }
    }
}

QVector<int> RadicalMapLayout::radicalsTypedWith(int key) const
{
    if (key < 0 || key >= mapKeys.size())
        return {};
    const MapKey &mapKey = mapKeys.at(key);
    QVector<int> typed = mapKey.radicals;
    for (int other : otherRadicals) {
        if (mapRadicals.at(other).key == mapKey.key)
            typed.append(other);
    }
    return typed;
}

RadicalMapLayout::Spot RadicalMapLayout::find(const QString &item) const
{
    Spot spot;
    spot.radical = radicalIndexes.value(item, -1);
    spot.key = keyIndex(keyOfCode(ItemName::codeOf(item)));
    return spot;
}
