#pragma once

#include <QHash>
#include <QString>

class QIODevice;

// The verse a course teaches for each key (字根口诀), read from 口诀.verses in a
// library folder: a first line "# kerudo-verses 1", then key<TAB>verse lines.
// A line that is not UTF-8 or has no tab is passed over; a library without
// the file has no verses.
class VerseFile final
{
public:
    static inline const QString fileName = QStringLiteral("口诀.verses");

    static VerseFile read(const QString &path);
    static VerseFile read(QIODevice &device);

    bool isEmpty() const { return m_verses.isEmpty(); }
    // The verse of a key ("g"), empty when it has none.
    QString verseOf(const QString &key) const { return m_verses.value(key.toLower()); }
    // What is shown: "G 王旁青头戋（兼）五一"; empty when the key has no verse.
    QString shownVerse(const QString &key) const;

private:
    QHash<QString, QString> m_verses;
};
