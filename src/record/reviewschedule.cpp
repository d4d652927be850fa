#include "record/reviewschedule.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr qint64 daySecs = 24 * 3600;
// A row written before intervals were kept: its right answers in a row may
// all have come in one afternoon, so they stand for at most this many
// growths of the first interval.
constexpr int estimatedGrowths = 2;

} // namespace

ReviewSchedule::ReviewSchedule(const Parameters &parameters)
    : m_parameters(parameters)
{
}

bool ReviewSchedule::isRelearning(const RadicalStats &stats) const
{
    return stats.lastWrong.isValid() && stats.last.isValid()
           && stats.lastWrong.secsTo(stats.last) < m_parameters.relearnSecs;
}

ReviewSchedule::State ReviewSchedule::afterAnswer(const RadicalStats &before, const QDateTime &when,
                                                  bool right) const
{
    const Parameters &p = m_parameters;
    // A new item is read from the hint, right or wrong; a wrong first answer
    // brings it back within minutes all the same.
    if (before.attempts <= 0 || !before.last.isValid())
        return {p.firstIntervalSecs, p.firstGrowth};

    const qint64 interval = intervalOf(before);
    const double growth = growthOf(before);
    const qint64 waited = std::max<qint64>(0, before.last.secsTo(when));
    const bool relearning = isRelearning(before);
    // Only an answer after a good part of the interval tests it. One soon
    // after the last (the key typed again after a wrong one, a second round
    // of a small set, the relearning a few minutes on) proves little.
    const bool review = !relearning && waited * 2 >= interval;

    if (!right) {
        if (relearning)
            return {interval, growth}; // the same forgetting, not a new one
        const qint64 lapsed = qint64(std::llround(double(interval) * p.lapse));
        return {std::clamp(lapsed, p.firstIntervalSecs, p.longestIntervalSecs),
                review ? std::max(p.leastGrowth, growth * p.growthAfterWrong) : growth};
    }
    if (!review)
        return {interval, growth};
    // Recalled after waiting: the memory held that long, so the next wait
    // grows from the time waited, however long.
    const qint64 grown = qint64(std::llround(growth * double(waited)));
    return {std::min(p.longestIntervalSecs, std::max({p.firstIntervalSecs, interval, grown})),
            std::min(p.mostGrowth, growth * p.growthAfterRight)};
}

qint64 ReviewSchedule::intervalOf(const RadicalStats &stats) const
{
    if (stats.intervalSecs > 0 || stats.attempts <= 0)
        return stats.intervalSecs;
    int streak = 0;
    while (streak < stats.recentCount && streak < 16 && (stats.recentOutcomes >> streak) & 1u)
        ++streak;
    if (streak == 0)
        return m_parameters.relearnSecs;
    const int growths = std::min(streak - 1, estimatedGrowths);
    return qint64(std::llround(double(m_parameters.firstIntervalSecs) * std::pow(m_parameters.firstGrowth, growths)));
}

double ReviewSchedule::growthOf(const RadicalStats &stats) const
{
    return stats.reviewGrowth > 0.0 ? stats.reviewGrowth : m_parameters.firstGrowth;
}

bool ReviewSchedule::isDue(const RadicalStats &stats, const QDateTime &now, const QDateTime &endOfDay) const
{
    if (isRelearning(stats))
        return stats.lastWrong.secsTo(now) >= m_parameters.relearnSecs;
    const qint64 interval = intervalOf(stats);
    const qint64 waited = stats.last.secsTo(now);
    if (interval < daySecs)
        return waited >= interval;
    // Due on the day the interval ends, but not within half of it: an
    // answer late in the evening does not come back just after midnight.
    return waited * 2 >= interval && stats.last.addSecs(interval) < endOfDay;
}

QStringList ReviewSchedule::choose(const QStringList &items, const QVector<RadicalStats> &stats,
                                   const std::function<bool(const QString &item)> &belongs,
                                   const QDateTime &now) const
{
    const Parameters &p = m_parameters;
    // One time-zone look-up for every row.
    const QDateTime endOfDay = QDateTime(now.toLocalTime().date().addDays(1), QTime(0, 0), Qt::LocalTime);
    struct Due
    {
        QString item;
        bool relearning;
        double overdue; // time since the answer that set the wait, in waits
    };
    QVector<Due> due;
    QSet<QString> answered;
    for (const RadicalStats &row : stats) {
        if (row.attempts <= 0 || !row.last.isValid() || !belongs(row.item))
            continue;
        answered.insert(row.item);
        if (!isDue(row, now, endOfDay))
            continue;
        const bool relearning = isRelearning(row);
        const qint64 wait = std::max<qint64>(1, relearning ? p.relearnSecs : intervalOf(row));
        const qint64 waited = (relearning ? row.lastWrong : row.last).secsTo(now);
        due.append({row.item, relearning, double(waited) / double(wait)});
    }
    // What was answered wrongly minutes ago first, while it is fresh.
    std::stable_sort(due.begin(), due.end(), [](const Due &a, const Due &b) {
        return a.relearning != b.relearning ? a.relearning : a.overdue > b.overdue;
    });

    // New items keep joining, however much is due: a learner who only ever
    // caught up would meet the rest of the set late, and an item never
    // seen is the surest to be forgotten.
    QStringList newcomers;
    for (const QString &item : items) {
        if (newcomers.size() >= p.newBatch)
            break;
        if (!answered.contains(item))
            newcomers << item;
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
        if (row.attempts <= 0 || !row.last.isValid() || !belongs(row.item))
            continue;
        // until ends a day, so an interval that ends before it ends on one
        // of the days up to it.
        const QDateTime dueAt = isRelearning(row) ? row.lastWrong.addSecs(m_parameters.relearnSecs)
                                                  : row.last.addSecs(intervalOf(row));
        if (dueAt < until)
            ++count;
    }
    return count;
}

QDateTime ReviewSchedule::endOfDay(const QDate &day)
{
    return QDateTime(day.addDays(1), QTime(0, 0), Qt::LocalTime);
}
