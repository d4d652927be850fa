#pragma once

#include <QHash>
#include <QString>
#include <QVector>

class QIODevice;

// How a character breaks into the radicals that give its code: for 首 in
// Wubi 86, 丷 U, 丆 T, 目 H and the identification key (识别码) F.
struct Split
{
    struct Part
    {
        QString radical; // named as in the library's radical table
        QChar key;       // the lower-case key the radical is typed with
        int character = 0; // of a word's split: which of its characters the radical is from
    };

    QVector<Part> parts;      // one a key, in the order they are typed
    QChar identificationKey;  // typed after the parts; null when there is none

    bool isKnown() const { return !parts.isEmpty(); }
    // The code the split spells: the parts' keys, then the identification key.
    QString code() const;
    // The part a key at position (0-based) of code() stands for; nullptr for
    // the identification key and past the end.
    const Part *partAt(int position) const;
    bool isIdentificationAt(int position) const;
};

// The verified splits of one input method, read from a table of
// "character<TAB>radical:key radical:key …<TAB>identification key" lines
// (a comment line starts with '#'; the first names the format,
// "# kerudo-splits 1"). A character the table leaves out has no known split:
// nothing is ever guessed. A bad line is skipped and counted, so a damaged
// table loses only its damaged lines.
class SplitTable final
{
public:
    static inline const QString formatLine = QStringLiteral("# kerudo-splits 1");

    static SplitTable read(const QString &path);
    static SplitTable read(QIODevice &device);

    // An unknown split when the table has none for character.
    Split of(const QString &character) const;
    // The radicals that give a Wubi 86 word's code: the first two keys of
    // each character of a two-character word; the first key of the first
    // two and the first two of the third in a word of three; the first key
    // of the first three characters and of the last in a longer one. A
    // single character is its own split. Unknown when a character's split
    // is, or when the rule would take an identification key.
    Split ofWord(const QString &word) const;

    int size() const { return m_splits.size(); }
    bool isEmpty() const { return m_splits.isEmpty(); }
    // Lines that were neither a split nor a comment.
    int badLines() const { return m_badLines; }
    // False when the file could not be read or names another format.
    bool isReadable() const { return m_readable; }

private:
    bool addLine(const QString &line);

    QHash<QString, Split> m_splits;
    int m_badLines = 0;
    bool m_readable = false;
};
