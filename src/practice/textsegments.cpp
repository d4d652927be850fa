/*
 * Cuts a text into segments by keeping just the offset where each one starts, in ascending order,
 * so that segmentOf() can find an offset's segment by binary search.
 */
#include "practice/textsegments.h"

#include <algorithm>

TextSegments::TextSegments(const QString &text, int length)
    : m_size(int(text.size()))
{
    if (length <= 0) {
        m_starts.append(0);
        return;
    }
    int counted = 0;
    bool full = false;
    for (int offset = 0; offset < m_size; ++offset) {
        const QChar c = text.at(offset);
        if (c.isLowSurrogate() && offset > 0 && text.at(offset - 1).isHighSurrogate())
            continue;
        if (c.isSpace())
            continue;
        // The first character after a full segment starts the next.
        if (full || m_starts.isEmpty()) {
            // The first start is 0 even behind leading blanks: "ab cd" at length 2 gives 0 and 3.
            m_starts.append(m_starts.isEmpty() ? 0 : offset);
            counted = 0;
            full = false;
        }
        full = ++counted >= length;
    }
    if (m_starts.isEmpty())
        m_starts.append(0);
}

int TextSegments::segmentOf(int offset) const
{
    // Finds the first start beyond offset; the segment before it holds offset.
    const auto after = std::upper_bound(m_starts.cbegin(), m_starts.cend(), offset);
    return std::max(0, int(after - m_starts.cbegin()) - 1);
}
