#include "record/learnermodel.h"

#include "record/recordstatistics.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

constexpr int recentBits = 16;

// Right answers in a row, newest first.
int rightInARow(const RadicalStats &stats)
{
    int run = 0;
    const int known = std::min(stats.recentCount, recentBits);
    while (run < known && (stats.recentOutcomes >> run) & 1u)
        ++run;
    return run;
}

} // namespace

LearnerModel::LearnerModel(const Parameters &parameters)
    : m_parameters(parameters)
{
}

LearnerModel::Memory LearnerModel::assess(const RadicalStats &stats, const QDateTime &now) const
{
    const Parameters &p = m_parameters;
    Memory memory;

    // Accuracy of the latest answers, newer ones weighing more, pulled
    // towards one half while there are few of them.
    double rightWeight = p.priorRight;
    double allWeight = p.priorRight + p.priorWrong;
    double weight = 1.0;
    const int known = std::min(stats.recentCount, recentBits);
    for (int bit = 0; bit < known; ++bit) {
        if ((stats.recentOutcomes >> bit) & 1u)
            rightWeight += weight;
        allWeight += weight;
        weight *= p.recentDecay;
    }
    const double accuracy = rightWeight / allWeight;

    // Forgetting: the power curve of FSRS, R = (1 + t / (9 S))^-1, with the
    // stability S growing with every right answer in a row.
    const int streak = std::min(rightInARow(stats), p.stabilityStreakCap);
    const double stabilityDays = p.firstStabilityDays * std::pow(p.stabilityGrowth, streak);
    const double daysAway =
        stats.last.isValid() ? std::max<qint64>(0, stats.last.secsTo(now)) / 86400.0 : 0.0;
    const double retention = 1.0 / (1.0 + daysAway / (9.0 * stabilityDays));
    memory.recall = accuracy * retention;

    // Slowness rises smoothly with the reaction time, so of two equally
    // accurate radicals the slower one is always the weaker. The moving
    // average follows the learner's progress; the median stands in for it.
    const int ms = stats.recentMs >= 0 ? stats.recentMs : stats.medianMs;
    memory.slowness = ms >= 0 ? ms / (ms + p.halfSlowMs) : 0.5;

    memory.weakness = (1.0 - memory.recall) + p.slowWeight * memory.slowness;
    memory.sure = known >= p.sureAnswers && memory.recall >= p.sureRecall && ms >= 0 && ms <= p.sureMs;
    return memory;
}

QStringList LearnerModel::choose(const QStringList &items, const QVector<RadicalStats> &stats,
                                 const QDateTime &now) const
{
    const Parameters &p = m_parameters;
    QHash<QString, const RadicalStats *> known;
    for (const RadicalStats &radical : stats) {
        if (radical.attempts > 0)
            known.insert(radical.item, &radical);
    }

    struct Ranked
    {
        QString item;
        Memory memory;
    };
    QVector<Ranked> practised;
    QStringList unpractised;
    for (const QString &item : items) {
        const auto found = known.constFind(item);
        if (found == known.cend())
            unpractised << item;
        else
            practised.append({item, assess(**found, now)});
    }
    std::stable_sort(practised.begin(), practised.end(),
                     [](const Ranked &a, const Ranked &b) { return a.memory.weakness > b.memory.weakness; });

    const auto sureCount = std::count_if(practised.cbegin(), practised.cend(),
                                         [](const Ranked &r) { return r.memory.sure; });
    // New radicals join only once most practised ones are sure, a batch at a time.
    int newcomers = 0;
    if (practised.isEmpty())
        newcomers = p.firstBatch;
    else if (sureCount >= p.sureShareToGrow * practised.size())
        newcomers = p.batch;

    QStringList chosen;
    for (const Ranked &radical : practised) {
        if (!radical.memory.sure && chosen.size() < p.maxSize)
            chosen << radical.item;
    }
    for (const QString &item : unpractised.mid(0, newcomers)) {
        if (chosen.size() < p.maxSize)
            chosen << item;
    }
    for (const Ranked &radical : practised) {
        if (radical.memory.sure && chosen.size() < p.minSize)
            chosen << radical.item;
    }
    return chosen;
}

QStringList LearnerModel::weakSet(const AnswerRecord &record, const QString &library, const QStringList &items,
                                  const QDateTime &now) const
{
    return choose(items, RecordStatistics(record).radicals(library), now);
}

QStringList LearnerModel::weakEntries(const AnswerRecord &record, const QString &library,
                                      const std::function<bool(const QString &item)> &stillInLibrary,
                                      const QDateTime &now) const
{
    const QVector<RadicalStats> stats = RecordStatistics(record).radicals(library);
    QStringList practised;
    for (const RadicalStats &row : stats) {
        if (row.attempts > 0 && isEntryItem(row.item) && stillInLibrary(row.item))
            practised << row.item;
    }
    return choose(practised, stats, now);
}
