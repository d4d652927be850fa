#pragma once

#include "record/recordtypes.h"

#include <QStringList>
#include <QVector>

#include <functional>

// When an item comes back: the rules behind the set "今日复习". Every item
// the learner has answered has a review interval; an item is due once that
// interval has passed since its last answer, and an interval of a day or
// more ends on a calendar day, so practice at any hour of that day finds it.
// A first answer brings the item back the next day; a right answer given
// once the interval has run lengthens it by the item's own growth, which
// shrinks while the item's reviews fail and grows while they succeed; a
// wrong answer brings it back within minutes and shortens the interval.
// Every round brings a few items never answered beside the due ones.
// docs/learner-model.md explains the rules and their parameters.
class ReviewSchedule final
{
public:
    struct Parameters
    {
        qint64 relearnSecs = 5 * 60;               // a wrong answer: back this soon
        qint64 firstIntervalSecs = 24 * 3600;      // after the first answer; at least, after a wrong one
        qint64 longestIntervalSecs = 365 * 24 * 3600;
        double firstGrowth = 1.2;     // next interval ÷ time waited, before the item's reviews tell
        double leastGrowth = 1.1;
        double mostGrowth = 5.0;
        double growthAfterRight = 1.05; // a review recalled multiplies the item's growth by this,
        double growthAfterWrong = 0.5;  // a review forgotten by this: it holds at about 1 in 15 forgotten
        double lapse = 0.3;           // a wrong answer multiplies the interval by this
        int newBatch = 12;            // new items in a round, however much is due
        int maxSize = 30;
    };

    // What the record keeps of an item's schedule after an answer.
    struct State
    {
        qint64 intervalSecs = 0;
        double growth = 0.0;
    };

    ReviewSchedule() = default;
    explicit ReviewSchedule(const Parameters &parameters);

    const Parameters &parameters() const { return m_parameters; }

    // The schedule after an answer given at when to an item whose row read
    // before as before (attempts 0: never answered).
    State afterAnswer(const RadicalStats &before, const QDateTime &when, bool right) const;

    // The interval of an item: the stored one, or for a row written before
    // intervals were kept, one estimated from its right answers in a row.
    qint64 intervalOf(const RadicalStats &stats) const;
    // The item's growth: the stored one, or firstGrowth for a row written
    // before the growth was kept.
    double growthOf(const RadicalStats &stats) const;
    // Answered wrongly, and not yet answered again after relearnSecs.
    bool isRelearning(const RadicalStats &stats) const;

    // items: every item that may join, in the order new ones join. stats:
    // what the record knows; rows for which belongs is false are ignored.
    // The set: due items, longest overdue for their interval first, then the
    // newcomers, at most maxSize in all.
    QStringList choose(const QStringList &items, const QVector<RadicalStats> &stats,
                       const std::function<bool(const QString &item)> &belongs, const QDateTime &now) const;

    // How many of the answered items that belong are due by until, the end
    // of a day (local midnight).
    int dueCount(const QVector<RadicalStats> &stats, const std::function<bool(const QString &item)> &belongs,
                 const QDateTime &until) const;
    // The end of day: the local midnight after it.
    static QDateTime endOfDay(const QDate &day);

private:
    bool isDue(const RadicalStats &stats, const QDateTime &now, const QDateTime &endOfDay) const;

    Parameters m_parameters;
};
