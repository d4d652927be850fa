#include "samples.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

Samples::Samples(QString stepName)
    : name(std::move(stepName))
{
}

double Samples::percentileMicros(double p) const
{
    if (durations.isEmpty())
        return 0.0;
    QVector<qint64> sorted = durations;
    std::sort(sorted.begin(), sorted.end());
    const auto at = std::lround(p * double(sorted.size() - 1));
    return double(sorted.at(int(at))) / 1000.0;
}

void Samples::print() const
{
    std::printf("%-40s %7d  median %9.1f us  p90 %9.1f us\n", qUtf8Printable(name), size(), percentileMicros(0.5),
                percentileMicros(0.9));
    std::fflush(stdout);
}
