#pragma once

#include "charactersets/codetable.h"

#include <QIODevice>
#include <QString>
#include <QVector>

#include <optional>

namespace CharacterSets {

enum class TableFormat {
    // Rime's .dict.yaml: a YAML header up to "...", then text<TAB>code lines
    // whose columns the header's "columns:" names.
    Rime,
    // An ibus-table source: code<TAB>phrase<TAB>freq between BEGIN_TABLE and
    // END_TABLE, the table's settings between BEGIN_DEFINITION and END_DEFINITION.
    Ibus,
    // entry<TAB>code lines, further accepted codes after blanks: what
    // kerudo-charset writes.
    Plain,
};

std::optional<TableFormat> formatNamed(const QString &name);
// From the file name (.dict.yaml) or the text's first lines.
TableFormat guessFormat(const QString &fileName, QIODevice &device);

struct ReadTable
{
    CodeTable table;
    // Every bad line, so they can all be fixed in one go.
    QVector<LineProblem> problems;
};

// Reads line by line, so a table of a million lines never sits in memory
// as text.
ReadTable readTable(QIODevice &device, TableFormat format);

} // namespace CharacterSets
