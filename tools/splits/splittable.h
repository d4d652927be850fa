#pragma once

#include "splits/splitter.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace Splits {

// The version the table's first line names; a reader refuses others.
constexpr int kSplitTableVersion = 1;

// The split table: "# kerudo-splits 1", comment lines naming the sources,
// then one split a line sorted by code point. A split whose code leaves
// strokes out is followed by the comment "#省<TAB>character<TAB>strokes",
// which a reader of splits skips and a check of strokes reads.
QString splitTableText(const QStringList &comments, QVector<Split> splits);

// How many of the set's characters have a split, as "常用字500: 455 of 500
// (91.0 %)".
QString coverageLine(const QString &setName, const QStringList &characters, const QSet<QString> &split);

} // namespace Splits
