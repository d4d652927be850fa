#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace Splits {

// How closely radicals cover a character's strokes, each radical given by
// the ways it may be written (Rime's stroke letters h s p n z). Every level
// takes each stroke of the character exactly once; they differ in order.
enum class Cover {
    None,       // a stroke is left out or taken twice
    Counted,    // the same strokes, in another order: Rime's order within a
                // part differs from the radical's own (小 in 不 starts with 丿)
    Interleaved, // each radical in its own order, written around or into
                 // another (国: 囗 closes after 王 and 丶)
    InOrder,    // one radical after the other
};

Cover coverOfStrokes(const QString &strokes, const QVector<QStringList> &radicals);

} // namespace Splits
