#include "texts/textview.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kMargin = 12;
constexpr int kPointSize = 20;

} // namespace

TextView::TextView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("textView"));
    m_font = font();
    m_font.setPointSize(kPointSize);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAccessibleName(tr("文章"));
}

QSize TextView::sizeHint() const
{
    // Sixteen characters of five lines: beside the practice window on a usual screen.
    return {halfCellWidth() * 2 * 16 + 2 * kMargin, lineHeight() * 5 + 2 * kMargin};
}

void TextView::setSession(const TextSession *session)
{
    m_session = session;
    layOut();
    m_shownFirstLine = -1;
    update();
}

void TextView::follow()
{
    if (!m_session) {
        update();
        return;
    }
    setAccessibleDescription(tr("第 %1 个字，共 %2 个").arg(m_session->figures().done + 1).arg(m_session->figures().total));
    const int place = m_session->place();
    const int markedEnd = place + m_session->markedLength();
    if (firstLine() != m_shownFirstLine || place < m_shownPlace) {
        // Scrolled, or started again: every line in view is new.
        update();
    } else {
        // A key changes the cells from the old place to the end of the new
        // mark, and those of the old mark: a key repaints a few cells, not the view.
        update(cells(m_shownPlace, std::max(markedEnd, m_shownMarkedEnd) - 1));
    }
}

QRegion TextView::cells(int first, int last) const
{
    QRegion region;
    if (!m_session || first > last)
        return region;
    last = std::min(last, int(m_session->text().size()) - 1);
    for (int line = m_layout.lineOf(first); line <= m_layout.lineOf(last); ++line) {
        const int from = std::max(first, m_layout.lineStart(line));
        const int to = std::min(last, m_layout.lineEnd(line) - 1);
        const QRect start = characterRect(from);
        const QRect end = characterRect(to);
        if (start.isValid() && end.isValid())
            region += start.united(end);
    }
    return region;
}

int TextView::halfCellWidth() const
{
    // A Chinese character is about as wide as the font is high.
    return (metrics().height() + 1) / 2;
}

int TextView::lineHeight() const
{
    return metrics().height() * 3 / 2;
}

int TextView::linesInView() const
{
    return std::max(1, (height() - 2 * kMargin) / lineHeight());
}

int TextView::firstLine() const
{
    if (!m_session)
        return 0;
    const int current = m_layout.lineOf(m_session->place());
    const int last = std::max(0, m_layout.lineCount() - linesInView());
    return std::clamp(current - 1, 0, last);
}

QRect TextView::characterRect(int offset) const
{
    if (!m_session || offset < 0 || offset >= m_session->text().size())
        return {};
    const int line = m_layout.lineOf(offset);
    const int first = firstLine();
    if (line < first || line >= first + linesInView())
        return {};
    const QString &text = m_session->text();
    int x = kMargin;
    for (int each = m_layout.lineStart(line); each < offset; ++each) {
        if (!text.at(each).isLowSurrogate())
            x += TextLayout::halfCells(text.at(each)) * halfCellWidth();
    }
    return QRect(x, kMargin + (line - first) * lineHeight(), TextLayout::halfCells(text.at(offset)) * halfCellWidth(),
                 lineHeight());
}

void TextView::layOut()
{
    const int width = (this->width() - 2 * kMargin) / std::max(1, halfCellWidth());
    m_layout.layOut(m_session ? m_session->text() : QString(), width);
}

void TextView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TextView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The family follows the skin; the size stays large.
        m_font = font();
        m_font.setPointSize(kPointSize);
        layOut();
    }
}

void TextView::paintEvent(QPaintEvent *event)
{
    if (!m_session)
        return;
    const QRect dirty = event->rect();
    QPainter painter(this);
    const QString &text = m_session->text();
    const QVector<TextSession::Mark> &marks = m_session->marks();
    const int place = m_session->place();
    const int markedEnd = place + m_session->markedLength();
    const QColor ink = palette().color(QPalette::WindowText);
    QColor typed = ink;
    typed.setAlphaF(0.45);
    QColor passed = ink;
    passed.setAlphaF(0.25);
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor onHighlight = palette().color(QPalette::HighlightedText);
    const int half = halfCellWidth();
    const int height = lineHeight();
    painter.setFont(m_font);
    const int ascent = metrics().ascent() + (height - metrics().height()) / 2;

    const int first = firstLine();
    m_shownFirstLine = first;
    m_shownPlace = place;
    m_shownMarkedEnd = markedEnd;
    const int last = std::min(m_layout.lineCount(), first + linesInView());
    for (int line = first; line < last; ++line) {
        const int top = kMargin + (line - first) * height;
        if (top >= dirty.bottom() + 1 || top + height <= dirty.top())
            continue;
        int x = kMargin;
        const int end = m_layout.lineEnd(line);
        for (int offset = m_layout.lineStart(line); offset < end;) {
            const int length = offset + 1 < end && text.at(offset).isHighSurrogate() ? 2 : 1;
            const int width = TextLayout::halfCells(text.at(offset)) * half;
            if (x >= dirty.right() + 1 || x + width <= dirty.left()) {
                x += width;
                offset += length;
                continue;
            }
            QColor colour = ink;
            if (offset >= place && offset < markedEnd) {
                painter.fillRect(QRect(x, top, width, height), highlight);
                colour = onHighlight;
            } else if (marks.at(offset) == TextSession::Mark::Wrong) {
                colour = wrongColour();
            } else if (offset < place) {
                colour = marks.at(offset) == TextSession::Mark::Skipped ? passed : typed;
            }
            painter.setPen(colour);
            painter.drawText(QPoint(x, top + ascent), text.mid(offset, length));
            x += width;
            offset += length;
        }
    }
}
