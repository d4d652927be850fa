#include "charactersets/gb2312.h"
#include "charactersets/gb2312character.h"

#include <QVector>

namespace CharacterSets {

bool isGb2312Text(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QVector<uint> codePoints = text.toUcs4();
    for (const uint codePoint : codePoints) {
        if (!isGb2312Character(codePoint))
            return false;
    }
    return true;
}

} // namespace CharacterSets
