#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;

// A practice set of characters and words, read from "<set>.txt" in a
// library folder: one entry a line, "entry<TAB>code", where further
// accepted codes may follow the first, separated by blanks. The first code
// is the one the hint shows. A line starting with '#' is a comment; blank
// lines, a byte order mark and CRLF line ends are fine.
//
// A bad line never stops the reading and never yields a wrong code: it is
// left out and told as a problem with its line number.
class CharacterSet final
{
public:
    static inline const QString suffix = QStringLiteral(".txt");

    struct Entry
    {
        QString text;
        QStringList codes; // the first is the one the hint shows
        int line = 0;
    };

    struct Problem
    {
        int line = 0; // 0: the file as a whole
        QString reason;
    };

    // A line longer than this is no entry of a practice set.
    static constexpr qint64 maxLineBytes = 4096;
    // Problems kept to be told; a file of a million bad lines is counted,
    // not listed.
    static constexpr int maxProblemsKept = 100;

    static CharacterSet read(const QString &path);
    static CharacterSet read(QIODevice &device);

    const QVector<Entry> &entries() const { return m_entries; }
    // The first problems, in line order, and how many lines had one.
    const QVector<Problem> &problems() const { return m_problems; }
    int problemCount() const { return m_problemCount; }

    // The entry for text; nullptr when the set has none.
    const Entry *find(const QString &text) const;

    // A code a key press can type: printable ASCII without blanks.
    static bool isTypableCode(const QString &code);

private:
    void addLine(const QByteArray &line, int number);
    void addProblem(int line, const QString &reason);

    QVector<Entry> m_entries;
    QVector<Problem> m_problems;
    int m_problemCount = 0;
    QHash<QString, int> m_index; // entry text to its place in m_entries
};
