#pragma once

#include "radicalmaker/shapedescription.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace RadicalMaker {

// One line of a table: the key a learner types when the radical is shown.
struct TableEntry
{
    QString key;
    // The radical's text, or the name of a described shape.
    QString radical;
    int line = 0;
    // Words after "@" that sort lines into sets beyond their keys.
    QStringList tags;
    // "笔顺:" followed by the radical's strokes (h s p n z, as Rime's stroke
    // orders write them), several ways separated by commas.
    QStringList strokes;
    // How to draw a radical that has no glyph of its own.
    std::optional<ShapeDescription> shape;

    // The key comes first because Kerudo reads the code from a picture's
    // first character.
    QString fileName() const;
};

struct TableProblem
{
    int line = 0;
    QString message;
};

// A table of "key radical" lines in UTF-8. Blank lines and lines starting
// with # are skipped. One key may teach several radicals, each on its own line.
// A line may go on with tags ("@auxiliary"), the radical's strokes
// ("笔顺:hsz") and, after "=", a description of the shape to draw instead of
// the radical's own glyph.
struct RadicalTable
{
    QVector<TableEntry> entries;
    // Every problem of the text, so a user can fix them all in one go.
    QVector<TableProblem> problems;

    static RadicalTable parse(const QByteArray &text);
};

} // namespace RadicalMaker
