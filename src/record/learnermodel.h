#pragma once

#include "record/recordtypes.h"

#include <QStringList>
#include <QVector>

#include <functional>

class AnswerRecord;

// Chooses the set "薄弱字根": the radicals the learner is most likely to get
// wrong or to be slow on now, weakest first. docs/learner-model.md explains
// the model and its parameters.
class LearnerModel final
{
public:
    struct Parameters
    {
        double priorRight = 1.0;        // Beta prior of the recent accuracy
        double priorWrong = 1.0;
        double recentDecay = 0.8;       // weight of each older answer against the next newer one
        double firstStabilityDays = 0.5; // stability after no right answer in a row
        double stabilityGrowth = 1.5;   // factor per right answer in a row
        int stabilityStreakCap = 12;    // right answers in a row that still raise stability
        double halfSlowMs = 1500.0;     // reaction time that counts as half slow
        double slowWeight = 0.5;        // weight of slowness against the chance of a wrong answer
        double sureRecall = 0.8;        // expected recall of a sure radical
        int sureMs = 2000;              // and its recent reaction time at most
        int sureAnswers = 3;            // and at least this many answers behind it
        double sureShareToGrow = 0.8;   // share of sure practised radicals before new ones join
        int firstBatch = 8;             // radicals a brand-new learner starts with
        int batch = 4;                  // radicals that join at a time later
        int minSize = 12;               // the set is filled up to this with the next weakest
        int maxSize = 24;
    };

    // How one radical stands now.
    struct Memory
    {
        double recall = 0.0;   // chance of a right answer now
        double slowness = 0.0; // 0 fast .. 1 slow
        double weakness = 0.0; // what the set is ordered by
        bool sure = false;
    };

    LearnerModel() = default;
    explicit LearnerModel(const Parameters &parameters);

    const Parameters &parameters() const { return m_parameters; }

    Memory assess(const RadicalStats &stats, const QDateTime &now) const;

    // items: every radical of the library in its order, which is also the order
    // in which never-practised radicals join. stats: what the record knows;
    // entries for items not in the library are ignored.
    QStringList choose(const QStringList &items, const QVector<RadicalStats> &stats, const QDateTime &now) const;

    // choose() on what the record holds for library.
    QStringList weakSet(const AnswerRecord &record, const QString &library, const QStringList &items,
                        const QDateTime &now) const;

    // The weakest entries of character sets the learner has completed in
    // library, weakest first, sized as the weak radicals are. Only entries
    // for which stillInLibrary holds are chosen; entries never completed have
    // nothing to judge them by and never join.
    QStringList weakEntries(const AnswerRecord &record, const QString &library,
                            const std::function<bool(const QString &item)> &stillInLibrary,
                            const QDateTime &now) const;

private:
    Parameters m_parameters;
};
