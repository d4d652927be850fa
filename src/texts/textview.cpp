#include "texts/textview.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kMargin = 12;
constexpr int kPointSize = 20;
constexpr int kWayPointSize = 9;

} // namespace

TextView::TextView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("textView"));
    m_font = font();
    m_font.setPointSize(kPointSize);
    m_wayFont = font();
    m_wayFont.setPointSize(kWayPointSize);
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
    const bool offTheWay = m_wayShown && place != m_shownPlace
        && !std::binary_search(m_shownUnits.cbegin(), m_shownUnits.cend(), place);
    if (firstLine() != m_shownFirstLine || place < m_shownPlace || offTheWay) {
        // Scrolled, started again, or left the way shown (a character of a
        // word typed alone): every line in view is new.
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

int TextView::textHeight() const
{
    return metrics().height() * 3 / 2;
}

int TextView::lineHeight() const
{
    return textHeight() + (m_wayShown ? wayMetrics().height() : 0);
}

void TextView::setWayShown(bool shown)
{
    if (m_wayShown == shown)
        return;
    m_wayShown = shown;
    m_shownFirstLine = -1;
    update();
}

QColor TextView::wayColour(int length)
{
    // One key: green, two: blue, three: amber, four or more: purple.
    static const QColor colours[] = {QColor(0x2e, 0x9d, 0x4f), QColor(0x2f, 0x6f, 0xd0), QColor(0xc8, 0x7a, 0x10),
                                     QColor(0x9b, 0x3f, 0xb5)};
    return colours[std::clamp(length, 1, 4) - 1];
}

QVector<ShortestWay::Unit> TextView::unitsInView() const
{
    if (!m_session || !m_wayShown || m_session->isFinished())
        return {};
    const int last = std::min(m_layout.lineCount(), firstLine() + linesInView()) - 1;
    const int end = last >= 0 ? m_layout.lineEnd(last) : 0;
    QVector<ShortestWay::Unit> units;
    const ShortestWay &way = m_session->way();
    for (int offset = m_session->place(); offset < end;) {
        const ShortestWay::Unit unit = way.unitAt(offset);
        if (unit.length == 0) {
            ++offset;
            continue;
        }
        units.append(unit);
        offset += unit.length;
    }
    return units;
}

QRect TextView::wayRect(int offset) const
{
    for (const ShortestWay::Unit &unit : unitsInView()) {
        if (unit.offset == offset)
            return unitRect(unit);
    }
    return {};
}

QRect TextView::unitRect(const ShortestWay::Unit &unit) const
{
    const QRect first = characterRect(unit.offset);
    if (!first.isValid())
        return {};
    // Under the unit's characters on its first line.
    QRect cells = first;
    const int lineEnd = m_layout.lineEnd(m_layout.lineOf(unit.offset));
    const int lastOffset = std::min(unit.offset + unit.length, lineEnd) - 1;
    if (lastOffset > unit.offset)
        cells = cells.united(characterRect(lastOffset));
    return QRect(cells.left(), cells.top() + textHeight(), cells.width(), lineHeight() - textHeight());
}

void TextView::paintWay(QPainter &painter, const QRect &dirty)
{
    m_shownUnits.clear();
    painter.setFont(m_wayFont);
    for (const ShortestWay::Unit &unit : unitsInView()) {
        m_shownUnits.append(unit.offset);
        const QRect rect = unitRect(unit);
        if (!rect.isValid() || !rect.intersects(dirty))
            continue;
        painter.setPen(wayColour(int(unit.code.size())));
        // A short code is ended with the space bar: shown as its code alone,
        // as the input method's hint writes it.
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, unit.code);
    }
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
        m_wayFont = font();
        m_wayFont.setPointSize(kWayPointSize);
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
    // The place is marked as in an active window: the keys go to the
    // practice window, so this one is never active while the text is typed,
    // and Windows' palette gives an inactive window's highlight the colour of
    // its background.
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor onHighlight = palette().color(QPalette::Active, QPalette::HighlightedText);
    const int half = halfCellWidth();
    const int height = lineHeight();
    painter.setFont(m_font);
    const int ascent = metrics().ascent() + (textHeight() - metrics().height()) / 2;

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
                painter.fillRect(QRect(x, top, width, textHeight()), highlight);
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
    if (m_wayShown)
        paintWay(painter, dirty);
}
