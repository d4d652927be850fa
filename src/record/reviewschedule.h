#pragma once

#include "record/recordtypes.h"

#include <QStringList>
#include <QVector>

#include <functional>

// When an item comes back: the rules behind the set "今日复习". Every item
// the learner has answered has a review interval; an item is due once that
// interval has passed since its last answer. A right answer given once the
// interval has run lengthens it, a wrong one shortens it, so an item comes
// back about when it would be forgotten. Items never answered join a few at
// a time, and only while few items are due. docs/learner-model.md explains
// the rules and their parameters.
class ReviewSchedule final
{
public:
    struct Parameters
    {
        qint64 firstIntervalSecs = 20 * 60; // after the first answer of an item
        qint64 shortestIntervalSecs = 5 * 60; // never less, even after many wrong answers
        double growth = 1.6;     // a right answer on time multiplies the interval by this
        double lapse = 0.3;      // a wrong answer multiplies the interval by this
        int newBatch = 5;        // items that join at a time
        int newWhileDueBelow = 20; // none join while this many items or more are due
        int maxSize = 24;
    };

    ReviewSchedule() = default;
    explicit ReviewSchedule(const Parameters &parameters);

    const Parameters &parameters() const { return m_parameters; }

    // The interval after an answer given elapsedSecs after the one before;
    // interval 0 means the item was never answered.
    qint64 nextInterval(qint64 interval, qint64 elapsedSecs, bool right) const;

    // The interval of an item: the stored one, or for a row written before
    // intervals were kept, one estimated from its right answers in a row.
    qint64 intervalOf(const RadicalStats &stats) const;
    QDateTime dueAt(const RadicalStats &stats) const;

    // items: every item that may join, in the order new ones join. stats:
    // what the record knows; rows for which belongs is false are ignored.
    // The set: due items, longest overdue for their interval first, then the
    // newcomers, at most maxSize in all.
    QStringList choose(const QStringList &items, const QVector<RadicalStats> &stats,
                       const std::function<bool(const QString &item)> &belongs, const QDateTime &now) const;

    // How many of the answered items that belong are due by until.
    int dueCount(const QVector<RadicalStats> &stats, const std::function<bool(const QString &item)> &belongs,
                 const QDateTime &until) const;

private:
    Parameters m_parameters;
};
