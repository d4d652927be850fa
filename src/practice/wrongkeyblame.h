#pragma once

#include "library/splittable.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Which radical a wrong key inside a character or word stood for, by the
// split of the entry: the key at position i of its code is the radical at
// position i, or the identification key (识别码) after the radicals.
class WrongKeyBlame final
{
public:
    struct Blame
    {
        QString item;      // the radical's picture in 全部字根, or ItemName::identificationItem; empty: nobody
        int character = 0; // of a word: which of its characters the radical is from
    };

    // radicalItems: the pictures of 全部字根, which a split names by key and radical.
    explicit WrongKeyBlame(const QStringList &radicalItems = {});

    // Nobody is blamed when the split is unknown, spells another code than
    // the one being typed (a short code, another accepted code), or names a
    // radical the library has no picture of.
    Blame blame(const Split &split, const QString &codeBeingTyped, int position) const;

private:
    QHash<QString, QString> m_itemOf; // key and radical, "d丆", to the picture's item
};
