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

namespace {

constexpr int kGridSteps = 4;

bool hasValue(const DayPoint &point, DailyChart::Series series)
{
    return series == DailyChart::Series::Accuracy ? point.answers > 0 : point.medianMs >= 0;
}

// A short stroke of the line's pen and its name; returns the width taken.
qreal drawLegendEntry(QPainter &painter, QPointF at, const QPen &pen, const QColor &textColour, const QString &name)
{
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
    if (className == QLatin1String(DailyChart::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}

} // namespace

DailyChart::DailyChart(QWidget *parent)
    : QWidget(parent)
{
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
    first = from;
    last = to < from ? from : to;
    update();

    // Setting the description tells a screen reader it changed. The window
    // sets the days again after every burst of answers, so only a new text
    // is set: the same one again would be announced as news.
    const QString summary = StatisticsTexts::dailySummary(days, first, last);
    if (summary != accessibleDescription())
        setAccessibleDescription(summary);
}

QVector<DailyChart::Run> DailyChart::runs(const QVector<DayPoint> &points, Series series)
{
    QVector<Run> found;
    for (int i = 0; i < points.size(); ++i) {
        if (!hasValue(points.at(i), series))
            continue;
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
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = colours.color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const QColor textColour = colours.color(QPalette::WindowText);
    const QPen accuracyPen(colours.color(QPalette::Highlight), 2);
    const QPen medianPen(colours.color(QPalette::LinkVisited), 2, Qt::DashLine);

    int maxMs = 0;
    for (const DayPoint &point : days)
        maxMs = std::max(maxMs, point.medianMs);
    const int timeTop = timeAxisTop(maxMs);

    const int leftMargin = metrics.horizontalAdvance(QStringLiteral("100%")) + 8;
    const int rightMargin = metrics.horizontalAdvance(QString::number(timeTop)) + 8;
    const int topMargin = metrics.height() + 10;
    const int bottomMargin = metrics.height() + 6;
    const QRectF plot = QRectF(rect()).adjusted(leftMargin, topMargin, -rightMargin, -bottomMargin);
    if (plot.width() < 10 || plot.height() < 10)
        return;

    // Legend.
    qreal legendX = plot.left();
    legendX += drawLegendEntry(painter, QPointF(legendX, 2), accuracyPen, textColour, tr("正确率 (%)")) + 20;
    drawLegendEntry(painter, QPointF(legendX, 2), medianPen, textColour, tr("中位反应 (ms)"));

    // Grid and both axes.
    const QColor gridColour = colours.color(QPalette::Mid);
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
                         QString::number(timeTop * step / kGridSteps));
    }
    const QRectF dateRow(plot.left(), plot.bottom() + 3, plot.width(), metrics.height());
    painter.drawText(dateRow, Qt::AlignLeft | Qt::AlignTop, first.toString(Qt::ISODate));
    painter.drawText(dateRow, Qt::AlignRight | Qt::AlignTop, last.toString(Qt::ISODate));

    if (days.isEmpty()) {
        painter.drawText(plot, Qt::AlignCenter, tr("这段时间没有练习"));
        return;
    }

    const qreal dayCount = first.daysTo(last) + 1;
    const auto xOf = [&](const DayPoint &point) {
        return plot.left() + (first.daysTo(point.day) + 0.5) * plot.width() / dayCount;
    };
    const auto yOf = [&](const DayPoint &point, Series series) {
        const qreal share = series == Series::Accuracy ? point.accuracy() : double(point.medianMs) / timeTop;
        return plot.bottom() - share * plot.height();
    };
    // Single days stay visible as dots; over a month every day gets one.
    const bool dotEveryDay = plot.width() / dayCount >= 6;

    painter.setClipRect(plot.adjusted(-4, -4, 4, 4));
    for (Series series : {Series::Median, Series::Accuracy}) {
        const QPen &pen = series == Series::Accuracy ? accuracyPen : medianPen;
        for (const Run &run : runs(days, series)) {
            QPolygonF line;
            for (int i = run.first; i <= run.last; ++i)
                line << QPointF(xOf(days.at(i)), yOf(days.at(i), series));
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (line.size() > 1)
                painter.drawPolyline(line);
            if (line.size() == 1 || dotEveryDay) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(pen.color());
                for (const QPointF &at : line)
                    painter.drawEllipse(at, 2.5, 2.5);
            }
        }
    }
}
