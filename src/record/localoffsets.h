#pragma once

#include <QDateTime>

#include <limits>

// Local wall-clock time of UTC times, one time-zone look-up per quarter of
// an hour: asking the C library for every one of a million answers costs
// more than reading them. Offsets change only on quarter hours.
class LocalOffsets final
{
public:
    // The local date and time, labelled UTC so nothing converts it again.
    QDateTime wallClock(const QDateTime &utc);
    QDate date(const QDateTime &utc) { return wallClock(utc).date(); }

private:
    qint64 m_quarter = std::numeric_limits<qint64>::min();
    int m_offsetSecs = 0;
};
