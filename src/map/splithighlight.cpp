/*
 * Turns a split into marks on the map, one for each part in typing order, with the identification
 * key kept apart. The constructor works everything out, and the other methods only gather from the
 * result. The indexes belong to the layout passed in, so a highlight has to be built again for
 * another map.
 */
#include "map/splithighlight.h"

#include "library/splittable.h"
#include "map/radicalmaplayout.h"

SplitHighlight::SplitHighlight(const RadicalMapLayout &layout, const Split &split)
{
    for (int n = 0; n < split.parts.size(); ++n) {
        const Split::Part &part = split.parts.at(n);
        Mark mark;
        mark.key = layout.keyIndex(RadicalMapLayout::keyOfCode(QString(part.key)));
        mark.number = n + 1;
        // The radical by its name among those typed with its key: the map's
        // pictures are named by their key and radical ("u丷.png").
        if (mark.key >= 0) {
            for (int radical : layout.radicalsTypedWith(mark.key)) {
                if (layout.radicals().at(radical).name() == part.radical) {
                    mark.radical = radical;
                    break;
                }
            }
        }
        // A part that the map lacks still gets its mark, so the parts after it keep their numbers.
        radicalMarks.append(mark);
    }
    if (!split.identificationKey.isNull()) {
        identification = layout.keyIndex(RadicalMapLayout::keyOfCode(QString(split.identificationKey)));
        // Counted after the parts: two parts make it 3.
        identificationPosition = int(split.parts.size()) + 1;
    }
}

QVector<int> SplitHighlight::numbersOf(int radical) const
{
    QVector<int> numbers;
    if (radical < 0)
        return numbers;
    for (const Mark &mark : radicalMarks) {
        if (mark.radical == radical)
            numbers.append(mark.number);
    }
    return numbers;
}

QVector<int> SplitHighlight::keys() const
{
    QVector<int> keys;
    for (const Mark &mark : radicalMarks) {
        // Keys come in the order of first use, without repeats.
        if (mark.key >= 0 && !keys.contains(mark.key))
            keys.append(mark.key);
    }
    if (identification >= 0 && !keys.contains(identification))
        keys.append(identification);
    return keys;
}
