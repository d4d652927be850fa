#include "practice/wrongkeyblame.h"

#include "library/itemname.h"

WrongKeyBlame::WrongKeyBlame(const QStringList &radicalItems)
{
    for (const QString &item : radicalItems) {
        if (!ItemName::isEntry(item) && !ItemName::isTwiceSize(item))
            m_itemOf.insert(ItemName::codeOf(item) + ItemName::radicalOf(item), item);
    }
}

WrongKeyBlame::Blame WrongKeyBlame::blame(const Split &split, const QString &codeBeingTyped, int position) const
{
    if (!split.isKnown() || split.code() != codeBeingTyped)
        return {};
    if (split.isIdentificationAt(position))
        return {ItemName::identificationItem(split.identificationKey), 0};
    const Split::Part *part = split.partAt(position);
    if (!part)
        return {};
    return {m_itemOf.value(QString(part->key) + part->radical), part->character};
}
