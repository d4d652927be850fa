#pragma once

#include "record/recordtypes.h"
#include "statistics/textprogress.h"

#include <QVector>
#include <QWidget>

// Two lines over a span of days: daily accuracy (0-100 %, left axis) and,
// on the right axis, the median reaction time (ms) of answers or the speed
// (字/分) of texts. Days without practice break the lines. Colours come from the palette, so the skins apply. A screen reader
// finds it with Tab and reads the days shown as its accessible description.
class DailyChart final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(DailyChart)

public:
    enum class Series { Accuracy, Median };

    // Points drawn as one line: indexes first..last into the points.
    struct Run
    {
        int first = 0;
        int last = 0;
        bool operator==(const Run &other) const { return first == other.first && last == other.last; }
    };

    explicit DailyChart(QWidget *parent = nullptr);

    // points: ascending, one per day practised, all within from..to.
    void setDays(const QVector<DayPoint> &points, const QDate &from, const QDate &to);
    // The same for texts; the speed leads, accuracy follows.
    void setTextDays(const QVector<TextDayPoint> &points, const QDate &from, const QDate &to);

    // The days shown: of answers, or of texts; the other stays empty.
    const QVector<DayPoint> &points() const { return days; }
    const QVector<TextDayPoint> &textPoints() const { return textDays; }
    QDate from() const { return first; }
    QDate to() const { return last; }

    // Stretches of consecutive days that have a value for the series.
    static QVector<Run> runs(const QVector<DayPoint> &points, Series series);

    // The top of the right axis: a round number of at least maxMs (or of the
    // fastest speed).
    static int timeAxisTop(int maxMs);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A day as drawn: a share for the left axis and a value for the right
    // one, each negative when the day has none.
    struct Plotted
    {
        QDate day;
        double share = -1.0;
        double value = -1.0;
    };
    enum class Axis { Left, Right };
    static QVector<Run> runsOf(const QVector<Plotted> &points, Axis axis);
    void plot(QVector<Plotted> points, const QDate &from, const QDate &to, const QString &summary);

    QVector<DayPoint> days;
    QVector<TextDayPoint> textDays;
    QVector<Plotted> plotted;
    bool ofTexts = false;
    QDate first;
    QDate last;
};
