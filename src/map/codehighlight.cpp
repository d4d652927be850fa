#include "map/codehighlight.h"

#include "map/radicalmaplayout.h"

CodeHighlight::CodeHighlight(const RadicalMapLayout &layout, const QString &code)
    : typed(code)
{
    codeKeys.reserve(code.size());
    for (const QChar character : code) {
        const QString key = RadicalMapLayout::keyOfCode(QString(character));
        codeKeys.append(key.isEmpty() ? -1 : layout.keyIndex(key));
    }
}

QVector<int> CodeHighlight::positionsOf(int key) const
{
    QVector<int> positions;
    if (key < 0)
        return positions;
    for (int n = 0; n < codeKeys.size(); ++n) {
        if (codeKeys.at(n) == key)
            positions.append(n + 1);
    }
    return positions;
}
