/*
 * Turns daily figures into a two-axis line chart and a matching text for screen readers. setDays
 * and setTextDays each convert their points to the common Plotted form, drop the other kind's
 * points and hand over to plot, which stores the span and asks for a repaint. paintEvent works
 * from that stored state alone: it scales the right axis with timeAxisTop, splits both series with
 * runsOf and draws run by run. A negative share or value means the day has no such figure, which
 * is what breaks the lines.
 */
#include "statistics/dailychart.h"

#include "statistics/statisticstexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Shared by timeAxisTop and paintEvent: the axis top is built as this many equal steps, so the
// labels on the grid lines come out as whole numbers.
constexpr int kGridSteps = 4;

// A short stroke of the line's pen and its name; returns the width taken.
qreal drawLegendEntry(QPainter &painter, QPointF at, const QPen &pen, const QColor &textColour, const QString &name)
{
    // The stroke is 18 wide and the name starts at 24, so the returned width covers stroke, gap
    // and text; the caller adds its own spacing. drawText wants the baseline, hence the ascent
    // added to the top edge.
    const QFontMetricsF metrics(painter.font());
    const qreal middle = at.y() + metrics.height() / 2;
    painter.setPen(pen);
    painter.drawLine(QPointF(at.x(), middle), QPointF(at.x() + 18, middle));
    painter.setPen(textColour);
    painter.drawText(QPointF(at.x() + 24, at.y() + metrics.ascent()), name);
    return 24 + metrics.horizontalAdvance(name);
}

// Screen readers announce the chart as a chart rather than as a plain pane.
QAccessibleInterface *chartInterface(const QString &className, QObject *object)
{
    // The widget test has to come before the static_cast. Null for anything else leaves the object
    // to the other factories and Qt's own handling.
    if (className == QLatin1String(DailyChart::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}

} // namespace

DailyChart::DailyChart(QWidget *parent)
    : QWidget(parent)
{
    // A static local runs its initialiser once, so the factory is installed with the first chart
    // and not again for later ones. The comma expression only supplies a value to initialise with.
    static const bool chartsKnown = (QAccessible::installFactory(&chartInterface), true);
    Q_UNUSED(chartsKnown)
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Tab stops here so a screen reader reads the days; there is nothing to
    // click.
    setFocusPolicy(Qt::TabFocus);
}

void DailyChart::setDays(const QVector<DayPoint> &points, const QDate &from, const QDate &to)
{
    days = points;
    textDays.clear();
    ofTexts = false;
    QVector<Plotted> shown;
    shown.reserve(points.size());
    // A day without answers gets -1 as its share, not 0: 0 would be drawn as a real point on the
    // bottom line.
    for (const DayPoint &point : points)
        shown.append({point.day, point.answers > 0 ? point.accuracy() : -1.0, double(point.medianMs)});
    // The end is clamped just as plot clamps it, so the text read out and the span drawn agree
    // even when to lies before from.
    plot(shown, from, to, StatisticsTexts::dailySummary(points, from, to < from ? from : to));
}

void DailyChart::setTextDays(const QVector<TextDayPoint> &points, const QDate &from, const QDate &to)
{
    textDays = points;
    days.clear();
    ofTexts = true;
    QVector<Plotted> shown;
    shown.reserve(points.size());
    // Share and speed are independent here: a day whose texts have no key figures leaves a gap in
    // the accuracy line but can still have its point in the speed line.
    for (const TextDayPoint &point : points)
        shown.append({point.day, point.hasKeys() ? point.accuracy() : -1.0, point.charactersPerMinute()});
    plot(shown, from, to, StatisticsTexts::textDailySummary(points, from, to < from ? from : to));
}

void DailyChart::plot(QVector<Plotted> points, const QDate &from, const QDate &to, const QString &summary)
{
    plotted = std::move(points);
    first = from;
    // Keeps the span at one day or more, so paintEvent never divides by a day count of zero.
    last = to < from ? from : to;
    update();

    // Setting the description tells a screen reader it changed. The window
    // sets the days again after every burst of answers, so only a new text
    // is set: the same one again would be announced as news.
    if (summary != accessibleDescription())
        setAccessibleDescription(summary);
}

QVector<DailyChart::Run> DailyChart::runs(const QVector<DayPoint> &points, Series series)
{
    // Uses the same conversion as setDays, so the runs returned are those paintEvent would draw
    // for these points.
    QVector<Plotted> shown;
    for (const DayPoint &point : points)
        shown.append({point.day, point.answers > 0 ? point.accuracy() : -1.0, double(point.medianMs)});
    return runsOf(shown, series == Series::Accuracy ? Axis::Left : Axis::Right);
}

QVector<DailyChart::Run> DailyChart::runsOf(const QVector<Plotted> &points, Axis axis)
{
    const auto hasValue = [axis](const Plotted &point) {
        return (axis == Axis::Left ? point.share : point.value) >= 0;
    };
    QVector<Run> found;
    for (int i = 0; i < points.size(); ++i) {
        if (!hasValue(points.at(i)))
            continue;
        // A run grows only if the previous point belongs to it and lies exactly one day earlier.
        // Days 1, 2 and 4, all with values, give the runs {0, 1} and {2, 2}; a point without a
        // value ends a run too, as its index is skipped.
        const bool continues = !found.isEmpty() && found.last().last == i - 1
                               && points.at(i - 1).day.daysTo(points.at(i).day) == 1;
        if (continues)
            found.last().last = i;
        else
            found.append({i, i});
    }
    return found;
}

int DailyChart::timeAxisTop(int maxMs)
{
    // Each of the four grid steps is a round number of milliseconds.
    constexpr int kSmallestTop = 100;
    if (maxMs <= kSmallestTop)
        return kSmallestTop;
    // Rounds a quarter of the maximum up to the next listed multiple of a power of ten. For 730
    // the raw step is 182.5 and the magnitude 100; 1.0 and 1.5 are too small, 2.0 gives 200, so
    // the top is 800. Above 100 the magnitude is at least 10, so even 1.5, 2.5 and 7.5 give whole
    // steps.
    const double rawStep = double(maxMs) / kGridSteps;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rawStep)));
    for (double multiple : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 7.5, 10.0}) {
        const double step = multiple * magnitude;
        if (step >= rawStep)
            return int(std::lround(step * kGridSteps));
    }
    return int(std::lround(10.0 * magnitude * kGridSteps));
}

QSize DailyChart::minimumSizeHint() const
{
    return {240, 120};
}

QSize DailyChart::sizeHint() const
{
    return {520, 190};
}

void DailyChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    // Drawn before the size check below, so a chart too small to plot still shows that it has the
    // focus.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = colours.color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const QColor textColour = colours.color(QPalette::WindowText);
    // The figure the chart is about leads, in the solid line: accuracy of
    // answers, speed of texts.
    const QPen leadPen(colours.color(QPalette::Highlight), 2);
    const QPen followPen(colours.color(QPalette::LinkVisited), 2, Qt::DashLine);
    const QPen &sharePen = ofTexts ? followPen : leadPen;
    const QPen &valuePen = ofTexts ? leadPen : followPen;

    // Starting from 0 ignores the negative markers. With no values at all timeAxisTop returns its
    // smallest top, so yOf has no zero to divide by.
    double maxValue = 0;
    for (const Plotted &point : std::as_const(plotted))
        maxValue = std::max(maxValue, point.value);
    const int valueTop = timeAxisTop(int(std::ceil(maxValue)));

    const int leftMargin = metrics.horizontalAdvance(QStringLiteral("100%")) + 8;
    // The margin is as wide as the largest label of the right axis, so valueTop must be known
    // before the plot area is laid out.
    const int rightMargin = metrics.horizontalAdvance(QString::number(valueTop)) + 8;
    const int topMargin = metrics.height() + 10;
    const int bottomMargin = metrics.height() + 6;
    const QRectF plot = QRectF(rect()).adjusted(leftMargin, topMargin, -rightMargin, -bottomMargin);
    if (plot.width() < 10 || plot.height() < 10)
        return;

    // Legend, the leading line first.
    const QString shareName = tr("正确率 (%)");
    const QString valueName = ofTexts ? tr("速度 (字/分)") : tr("中位反应 (ms)");
    qreal legendX = plot.left();
    legendX += drawLegendEntry(painter, QPointF(legendX, 2), leadPen, textColour, ofTexts ? valueName : shareName) + 20;
    drawLegendEntry(painter, QPointF(legendX, 2), followPen, textColour, ofTexts ? shareName : valueName);

    // Grid and both axes.
    const QColor gridColour = colours.color(QPalette::Mid);
    // Each round sets the grid pen and then the text pen. The last one leaves the text pen in
    // place, and the dates and the message for an empty span below are drawn with it.
    for (int step = 0; step <= kGridSteps; ++step) {
        const qreal y = plot.bottom() - plot.height() * step / kGridSteps;
        painter.setPen(QPen(gridColour, 1, step == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(textColour);
        const QRectF leftLabel(0, y - metrics.height() / 2.0, leftMargin - 4, metrics.height());
        painter.drawText(leftLabel, Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(100 * step / kGridSteps) + QLatin1Char('%'));
        const QRectF rightLabel(plot.right() + 4, y - metrics.height() / 2.0, rightMargin - 4, metrics.height());
        painter.drawText(rightLabel, Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(valueTop * step / kGridSteps));
    }
    const QRectF dateRow(plot.left(), plot.bottom() + 3, plot.width(), metrics.height());
    painter.drawText(dateRow, Qt::AlignLeft | Qt::AlignTop, first.toString(Qt::ISODate));
    painter.drawText(dateRow, Qt::AlignRight | Qt::AlignTop, last.toString(Qt::ISODate));

    if (plotted.isEmpty()) {
        painter.drawText(plot, Qt::AlignCenter, ofTexts ? tr("这段时间没有打文章") : tr("这段时间没有练习"));
        return;
    }

    const qreal dayCount = first.daysTo(last) + 1;
    // The half day puts each point in the middle of its day's column: over 10 days and 500 pixels
    // the first day sits 25 from the left, and a single day lands in the centre.
    const auto xOf = [&](const Plotted &point) {
        return plot.left() + (first.daysTo(point.day) + 0.5) * plot.width() / dayCount;
    };
    const auto yOf = [&](const Plotted &point, Axis axis) {
        const qreal share = axis == Axis::Left ? point.share : point.value / valueTop;
        return plot.bottom() - share * plot.height();
    };
    // Single days stay visible as dots; over a month every day gets one.
    const bool dotEveryDay = plot.width() / dayCount >= 6;

    // The 4 pixels of slack keep dots and line ends whole at 0 %, at 100 % and at the sides; a dot
    // reaches 2.5 from its centre.
    painter.setClipRect(plot.adjusted(-4, -4, 4, 4));
    // The leading line is drawn last, over the other.
    const Axis lead = ofTexts ? Axis::Right : Axis::Left;
    const Axis follow = ofTexts ? Axis::Left : Axis::Right;
    for (Axis axis : {follow, lead}) {
        const QPen &pen = axis == Axis::Left ? sharePen : valuePen;
        for (const Run &run : runsOf(plotted, axis)) {
            QPolygonF line;
            for (int i = run.first; i <= run.last; ++i)
                line << QPointF(xOf(plotted.at(i)), yOf(plotted.at(i), axis));
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (line.size() > 1)
                painter.drawPolyline(line);
            // A run of one day has no line to show it, so it gets its dot however narrow the days
            // are.
            if (line.size() == 1 || dotEveryDay) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(pen.color());
                for (const QPointF &at : line)
                    painter.drawEllipse(at, 2.5, 2.5);
            }
        }
    }
}
