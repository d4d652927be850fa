#pragma once

#include "library/characterset.h"

#include <QString>
#include <QVector>

class QIODevice;

// A text to type, read from "<name>.text" in a library folder: plain UTF-8
// that a learner can write in any editor. The suffix keeps it apart from a
// character set "<set>.txt" and from a folder of pictures.
//
// Reading never fails as a whole: a line that is not UTF-8 is left out,
// control characters are dropped, and what is left is practised. Each kind
// of problem is told with its line numbers, as for character sets.
class TextFile final
{
public:
    static inline const QString suffix = QStringLiteral(".text");
    // More than this is not read: the rest of a huge file is told, not held.
    static constexpr qint64 maxBytes = 4 * 1024 * 1024;

    static TextFile read(const QString &path);
    static TextFile read(QIODevice &device);

    // The text, its lines ended by '\n'; tabs read as blanks.
    const QString &text() const { return m_text; }
    const QVector<CharacterSet::Problem> &problems() const { return m_problems; }
    int problemCount() const { return m_problemCount; }

    // "静夜思.text" is the text 静夜思; empty for any other name.
    static QString nameOf(const QString &fileName);

private:
    void addProblem(int line, const QString &reason);

    QString m_text;
    QVector<CharacterSet::Problem> m_problems;
    int m_problemCount = 0;
};
