/*
 * Measures how far the learner is in each stage of a course. Item stages are measured from the
 * statistics of their items, text stages from the recorded runs, and both end in the same Stage
 * values with a met flag. The lists from itemsOf() are matched to the stages by index, so they
 * must come from the same course. Goals are checked with whole numbers multiplied out, which
 * avoids rounding at the limit: 9 of 10 seen meets 90 percent, as 900 >= 900.
 */
#include "practice/courseprogress.h"

#include "library/itemname.h"
#include "library/radicallibrary.h"

#include <QSet>

#include <algorithm>
#include <bitset>

namespace {

// Takes a copy because nth_element reorders it. For an even count the upper of the two middle
// values is returned: 1, 2, 3, 4 gives 3. No values give -1, which the callers treat as untimed.
template<typename T>
T medianOf(QVector<T> values)
{
    if (values.isEmpty())
        return T(-1);
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

int charactersOf(const QString &item)
{
    // Counted in code points, so a character stored as a surrogate pair counts once.
    return int(ItemName::radicalOf(item).toUcs4().size());
}

} // namespace

CourseProgress::CourseProgress(const CourseFile &course, const QVector<QStringList> &items,
                               const QVector<RadicalStats> &stats, const QVector<TextRun> &runs)
{
    // Points into stats, so it is valid only while the caller's vector lives; it is used within
    // this constructor alone.
    QHash<QString, const RadicalStats *> byItem;
    byItem.reserve(stats.size());
    for (const RadicalStats &row : stats)
        byItem.insert(row.item, &row);
    for (int i = 0; i < course.stages().size(); ++i) {
        const CourseFile::Stage &stage = course.stages().at(i);
        const QStringList &stageItems = items.value(i);
        m_stages.append(stage.group == CourseFile::Group::Texts ? measureTexts(stage, stageItems, runs)
                                                                : measure(stage, stageItems, byItem));
    }
}

QVector<QStringList> CourseProgress::itemsOf(const CourseFile &course, const RadicalLibrary &library)
{
    QVector<QStringList> items;
    QStringList texts;
    for (const CourseFile::Stage &stage : course.stages()) {
        if (stage.group != CourseFile::Group::Texts) {
            items.append(library.itemsOf(stage.set));
            continue;
        }
        // The texts are gathered at the first stage of texts and shared by later ones.
        if (texts.isEmpty()) {
            for (const QString &set : library.setNames()) {
                if (library.isText(set))
                    texts << set;
            }
        }
        items.append(texts);
    }
    return items;
}

CourseProgress::Stage CourseProgress::measure(const CourseFile::Stage &stage, const QStringList &items,
                                              const QHash<QString, const RadicalStats *> &byItem) const
{
    Stage measured;
    measured.items = int(items.size());
    QVector<int> medians;
    QVector<double> speeds;
    for (const QString &item : items) {
        const RadicalStats *row = byItem.value(item);
        if (!row || row->attempts == 0)
            continue;
        measured.begun = true;
        // Answered wrongly so far, an item makes the stage begun but does not count as seen.
        if (row->right > 0)
            ++measured.seen;
        const int recent = std::min(row->recentCount, stage.goal.recent);
        // Keeps the lowest bits, one for each answer counted. With recent 3 the mask is 7, so
        // outcomes 10101 become 101: 2 right of 3.
        const quint16 mask = quint16((1u << recent) - 1u);
        measured.recentAnswers += recent;
        measured.recentRight += int(std::bitset<16>(row->recentOutcomes & mask).count());
        if (row->medianMs > 0) {
            medians.append(row->medianMs);
            // Characters per minute for this item: two characters in 1500 ms give 80.
            speeds.append(charactersOf(item) * 60000.0 / row->medianMs);
        }
    }
    const bool seenEnough = measured.items > 0 && measured.seen * 100 >= stage.goal.seenPercent * measured.items;
    // An item's first answer is read from the hint: accuracy means something
    // once the items were answered half the goal's latest answers each, on average.
    const bool accurate = measured.recentAnswers > 0 && measured.recentAnswers * 2 >= stage.goal.recent * measured.items
        && measured.recentRight * 100 >= stage.goal.accuracyPercent * measured.recentAnswers;
    bool fast = false;
    if (stage.group == CourseFile::Group::Radicals) {
        measured.medianMs = medianOf(medians);
        fast = measured.medianMs > 0 && measured.medianMs <= stage.goal.medianMs;
    } else {
        measured.charactersPerMinute = medianOf(speeds);
        fast = measured.charactersPerMinute >= stage.goal.charactersPerMinute;
    }
    measured.met = seenEnough && accurate && fast;
    return measured;
}

// A text is not learnt item by item: the stage asks that the latest runs,
// pooled, were typed at the goal's speed and accuracy, one of them through.
CourseProgress::Stage CourseProgress::measureTexts(const CourseFile::Stage &stage, const QStringList &texts,
                                                   const QVector<TextRun> &runs) const
{
    Stage measured;
    measured.items = int(texts.size());
    const QSet<QString> ofLibrary(texts.cbegin(), texts.cend());
    QSet<QString> finished;
    qint64 characters = 0;
    qint64 ms = 0;
    int counted = 0;
    // Walks from the end of the list, so the runs must be ordered oldest first for the latest to
    // be pooled.
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        if (!ofLibrary.contains(run->text))
            continue;
        measured.begun = true;
        // Finished texts are collected from all the library's runs, not just the pooled ones, and
        // a text finished twice counts once.
        if (run->finished)
            finished.insert(run->text);
        if (counted < stage.goal.recent) {
            ++counted;
            measured.recentAnswers += run->rightKeys + run->wrongKeys;
            measured.recentRight += run->rightKeys;
            characters += run->characters;
            ms += run->ms;
        }
    }
    measured.seen = int(finished.size());
    // Total characters over total time, so long runs weigh more than short ones; -1 when no time
    // was measured.
    measured.charactersPerMinute = ms > 0 ? characters * 60000.0 / double(ms) : -1.0;
    measured.met = !finished.isEmpty() && measured.recentAnswers > 0
        && measured.recentRight * 100 >= stage.goal.accuracyPercent * measured.recentAnswers
        && measured.charactersPerMinute >= stage.goal.charactersPerMinute;
    return measured;
}

// Gives the number of stages when all are met, so the result must be checked before it is used as
// an index.
int CourseProgress::firstNotMet() const
{
    const auto found = std::find_if(m_stages.cbegin(), m_stages.cend(), [](const Stage &stage) { return !stage.met; });
    return int(found - m_stages.cbegin());
}
