#include "record/localoffsets.h"

QDateTime LocalOffsets::wallClock(const QDateTime &utc)
{
    constexpr qint64 quarterSecs = 15 * 60;
    const qint64 secs = utc.toSecsSinceEpoch();
    const qint64 quarter = secs >= 0 ? secs / quarterSecs : (secs - quarterSecs + 1) / quarterSecs;
    if (quarter != m_quarter) {
        m_quarter = quarter;
        m_offsetSecs = QDateTime::fromSecsSinceEpoch(quarter * quarterSecs, Qt::UTC).toLocalTime().offsetFromUtc();
    }
    return QDateTime::fromSecsSinceEpoch(secs + m_offsetSecs, Qt::UTC);
}
