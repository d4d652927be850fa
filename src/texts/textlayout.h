#pragma once

#include <QString>
#include <QVector>

// Where the lines of a text break: at its line ends, and where a line would
// be wider than the view. Every character takes a cell, a wide one (Chinese,
// full-width punctuation) two half cells, an ASCII one a single half cell,
// so the breaks need no font and a long text is laid out in one quick pass.
class TextLayout final
{
public:
    // width in half cells; at least one character goes on every line.
    void layOut(const QString &text, int width);

    int lineCount() const { return int(m_starts.size()); }
    // The offset of the line's first character.
    int lineStart(int line) const { return m_starts.at(line); }
    // The offset just after the line's last character, its line end left out.
    int lineEnd(int line) const;
    // The line that holds offset; the last line for the text's end.
    int lineOf(int offset) const;

    static int halfCells(QChar first);

private:
    QString m_text;
    QVector<int> m_starts;
};
