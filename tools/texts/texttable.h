#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace Texts {

// How a line of the table chooses the entries of its source file.
enum class Choice {
    // Poems by title, "title/author" where the title is taken more than once.
    Titles,
    // The entries first to last of the file, in its order.
    Range,
    // Of the passages whose source line is exactly the pattern, the first
    // to the last; the source line is left out, the text's name says it.
    SourceIs,
    // Of the passages whose source line holds the pattern, the first to the
    // last, each followed by its source line.
    SourceHolds,
};

struct TextLine
{
    int lineNumber = 0;
    QString name;
    QString file;
    Choice choice = Choice::Titles;
    QStringList titles;
    QString pattern;
    int first = 0;
    int last = 0;
};

struct TextTable
{
    QVector<TextLine> texts;
    // "line 3: ..." for each line the tool cannot follow.
    QStringList problems;
};

// Reads "name<TAB>file<TAB>choice" lines; "#" starts a comment line. The
// choice is titles separated by blanks, "#first-last", "=source first-last"
// or "~source first-last".
TextTable readTextTable(const QString &content);

} // namespace Texts
