#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace RadicalMaker {

// One line of a table: the key a learner types when the radical is shown.
struct TableEntry
{
    QString key;
    QString radical;
    int line = 0;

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
struct RadicalTable
{
    QVector<TableEntry> entries;
    // Every problem of the text, so a user can fix them all in one go.
    QVector<TableProblem> problems;

    static RadicalTable parse(const QByteArray &text);
};

} // namespace RadicalMaker
