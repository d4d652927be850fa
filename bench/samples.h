#pragma once

#include <QString>
#include <QVector>

// The durations of one measured step, summarised by percentiles.
class Samples final
{
public:
    explicit Samples(QString name);

    void add(qint64 nanoseconds) { durations.append(nanoseconds); }
    int size() const { return int(durations.size()); }

    // p between 0 and 1; 0.5 is the median.
    double percentileMicros(double p) const;

    // One line of the report: name, iterations, median and 90th percentile.
    void print() const;

private:
    QString name;
    QVector<qint64> durations;
};
