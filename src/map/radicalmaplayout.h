#pragma once

#include "map/keygroups.h"
#include "map/mappicture.h"

#include <QHash>
#include <QString>
#include <QVector>

// One radical of the map: its picture file and the key it is typed with.
struct MapRadical
{
    QString item; // the file name, e.g. "g王.png"
    QString key;  // lower-cased code; empty when the code is no key
    MapPicture picture;

    // What the file name says after the code: "g王.png" -> "王".
    QString name() const;
};

struct MapKey
{
    QString key; // lower case, as the files name it
    QVector<int> radicals; // indexes into radicals(), in listing order
    int group = -1;        // index into groups(), or none
    QString verse;         // the library's verse of the key (口诀.verses), or none
};

struct MapRow
{
    QVector<int> keys; // indexes into keys()
    qreal indent = 0;  // in key widths, as a keyboard staggers its rows
};

// The chart of a radical library: its radicals by key on the keyboard rows,
// what fits no key in a row of its own, and the groups that tint the keys.
// Drawn from disk each time it is built.
class RadicalMapLayout final
{
public:
    // Where an item sits: its key, and the radical (on that key, or in the
    // row of others). -1 for none.
    struct Spot
    {
        int key = -1;
        int radical = -1;
    };

    RadicalMapLayout() = default;

    // Reads the all-radicals set of the library, or the union of its sets
    // when it has none. Pictures are taken at 2x where devicePixelRatio asks.
    static RadicalMapLayout build(const QString &libraryRoot, qreal devicePixelRatio = 1.0);

    // The map key of a code: its lower case when it is a printable ASCII
    // character, else empty.
    static QString keyOfCode(const QString &code);

    const QVector<MapRadical> &radicals() const { return mapRadicals; }
    const QVector<MapKey> &keys() const { return mapKeys; }
    const QVector<MapRow> &rows() const { return mapRows; }
    // The row "其他": radicals whose code is no key and pictures that cannot
    // be shown, in listing order.
    const QVector<int> &others() const { return otherRadicals; }
    const QVector<KeyGroup> &groups() const { return keyGroups; }

    // The part of every picture worth showing, as fractions: the union of
    // the pictures' ink with a little margin. Pictures drawn alike keep their
    // sizes to each other, and margins they all share are not drawn.
    const QRectF &pictureCrop() const { return crop; }

    int keyIndex(const QString &key) const { return keyIndexes.value(key, -1); }
    // Every radical typed with key: those on it, then those of its code in
    // the row of others, in listing order.
    QVector<int> radicalsTypedWith(int key) const;
    Spot find(const QString &item) const;

private:
    void placeKeys(const QSet<QString> &usedKeys);
    void assignGroups(const QVector<SetKeys> &sets);

    QVector<MapRadical> mapRadicals;
    QVector<MapKey> mapKeys;
    QVector<MapRow> mapRows;
    QVector<int> otherRadicals;
    QVector<KeyGroup> keyGroups;
    QRectF crop{0, 0, 1, 1};
    QHash<QString, int> keyIndexes;
    QHash<QString, int> radicalIndexes;
};
