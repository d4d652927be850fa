#pragma once

#include "record/recordtypes.h"

#include <QVector>
#include <QWidget>

// Daily accuracy (0-100 %, left axis) and median reaction time (ms, right
// axis) as two lines over a span of days. Days without practice break the
// lines. Colours come from the palette, so the skins apply. A screen reader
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

    const QVector<DayPoint> &points() const { return days; }
    QDate from() const { return first; }
    QDate to() const { return last; }

    // Stretches of consecutive days that have a value for the series.
    static QVector<Run> runs(const QVector<DayPoint> &points, Series series);

    // The top of the time axis: a round number of at least maxMs.
    static int timeAxisTop(int maxMs);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVector<DayPoint> days;
    QDate first;
    QDate last;
};
