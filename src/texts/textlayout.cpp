#include "texts/textlayout.h"

#include <algorithm>

int TextLayout::halfCells(QChar first)
{
    return first.unicode() < 0x80 ? 1 : 2;
}

void TextLayout::layOut(const QString &text, int width)
{
    m_text = text;
    m_starts.clear();
    m_starts.append(0);
    width = std::max(width, 2);
    int used = 0;
    for (int offset = 0; offset < text.size(); ++offset) {
        const QChar c = text.at(offset);
        if (c == QLatin1Char('\n')) {
            m_starts.append(offset + 1);
            used = 0;
            continue;
        }
        if (c.isLowSurrogate())
            continue;
        const int cells = halfCells(c);
        if (used > 0 && used + cells > width) {
            m_starts.append(offset);
            used = 0;
        }
        used += cells;
    }
}

int TextLayout::lineEnd(int line) const
{
    const int end = line + 1 < m_starts.size() ? m_starts.at(line + 1) : int(m_text.size());
    return end > m_starts.at(line) && m_text.at(end - 1) == QLatin1Char('\n') ? end - 1 : end;
}

int TextLayout::lineOf(int offset) const
{
    const auto after = std::upper_bound(m_starts.cbegin(), m_starts.cend(), offset);
    return std::max(0, int(after - m_starts.cbegin()) - 1);
}
