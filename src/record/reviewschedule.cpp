#include "record/reviewschedule.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

ReviewSchedule::ReviewSchedule(const Parameters &parameters)
    : m_parameters(parameters)
{
}

qint64 ReviewSchedule::nextInterval(qint64 interval, qint64 elapsedSecs, bool right) const
{
    const Parameters &p = m_parameters;
    if (interval <= 0)
        return right ? p.firstIntervalSecs : p.shortestIntervalSecs;
    if (!right)
        return std::max(p.shortestIntervalSecs, qint64(std::llround(interval * p.lapse)));
    // Recalled after waiting: the memory held that long, so the next wait
    // grows from the time waited, however long. An answer soon after the
    // last one (the key typed again after a wrong one, a round of a small
    // set) proves little and leaves the interval as it is.
    const double waited = double(std::max<qint64>(0, elapsedSecs));
    return std::max(interval, qint64(std::llround(p.growth * waited)));
}

qint64 ReviewSchedule::intervalOf(const RadicalStats &stats) const
{
    if (stats.intervalSecs > 0 || stats.attempts <= 0)
        return stats.intervalSecs;
    int streak = 0;
    while (streak < stats.recentCount && streak < 16 && (stats.recentOutcomes >> streak) & 1u)
        ++streak;
    if (streak == 0)
        return m_parameters.shortestIntervalSecs;
    return qint64(std::llround(m_parameters.firstIntervalSecs * std::pow(m_parameters.growth, streak - 1)));
}

QDateTime ReviewSchedule::dueAt(const RadicalStats &stats) const
{
    return stats.last.isValid() ? stats.last.addSecs(intervalOf(stats)) : QDateTime();
}

QStringList ReviewSchedule::choose(const QStringList &items, const QVector<RadicalStats> &stats,
                                   const std::function<bool(const QString &item)> &belongs,
                                   const QDateTime &now) const
{
    const Parameters &p = m_parameters;
    struct Due
    {
        QString item;
        double overdue; // time since the last answer, in intervals
    };
    QVector<Due> due;
    QSet<QString> answered;
    for (const RadicalStats &row : stats) {
        if (row.attempts <= 0 || !row.last.isValid() || !belongs(row.item))
            continue;
        answered.insert(row.item);
        const qint64 interval = std::max<qint64>(1, intervalOf(row));
        const qint64 waited = row.last.secsTo(now);
        if (waited >= interval)
            due.append({row.item, double(waited) / double(interval)});
    }
    std::stable_sort(due.begin(), due.end(), [](const Due &a, const Due &b) { return a.overdue > b.overdue; });

    QStringList newcomers;
    if (due.size() < p.newWhileDueBelow) {
        for (const QString &item : items) {
            if (newcomers.size() >= p.newBatch)
                break;
            if (!answered.contains(item))
                newcomers << item;
        }
    }
    QStringList chosen;
    const int roomForDue = std::max(0, p.maxSize - int(newcomers.size()));
    for (const Due &item : std::as_const(due)) {
        if (chosen.size() >= roomForDue)
            break;
        chosen << item.item;
    }
    return chosen + newcomers;
}

int ReviewSchedule::dueCount(const QVector<RadicalStats> &stats,
                             const std::function<bool(const QString &item)> &belongs, const QDateTime &until) const
{
    int count = 0;
    for (const RadicalStats &row : stats) {
        if (row.attempts > 0 && row.last.isValid() && belongs(row.item) && dueAt(row) <= until)
            ++count;
    }
    return count;
}
