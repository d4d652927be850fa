#pragma once

#include <QString>
#include <QVector>

// A text cut into segments of so many characters, as typists practise
// running text: each segment holds length characters that are not blanks
// or line ends (punctuation counts, as the eye reads it), and the blanks
// after its last one. A pair of surrogates stays whole; a word of the table
// across a cut is typed as its characters. A length of 0 keeps the text whole.
class TextSegments final
{
public:
    TextSegments() = default;
    TextSegments(const QString &text, int length);

    int count() const { return int(m_starts.size()); }
    // Where segment index starts and ends in the text (UTF-16 offsets).
    int start(int index) const { return m_starts.value(index, m_size); }
    int end(int index) const { return index + 1 < count() ? m_starts.at(index + 1) : m_size; }
    // The segment that holds offset; the last one past the end.
    int segmentOf(int offset) const;

private:
    QVector<int> m_starts;
    int m_size = 0;
};
