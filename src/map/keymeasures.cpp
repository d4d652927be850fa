#include "map/keymeasures.h"

#include "map/radicalmaplayout.h"

#include <algorithm>
#include <utility>

namespace {

// The median time of a key: each radical's median counted once per attempt,
// so that a radical answered often weighs more than one answered once.
int weightedMedian(QVector<std::pair<int, int>> timesAndWeights)
{
    qint64 total = 0;
    for (const auto &entry : timesAndWeights)
        total += entry.second;
    if (total == 0)
        return -1;
    std::sort(timesAndWeights.begin(), timesAndWeights.end());
    qint64 seen = 0;
    for (const auto &entry : timesAndWeights) {
        seen += entry.second;
        if (2 * seen >= total)
            return entry.first;
    }
    return timesAndWeights.last().first;
}

} // namespace

KeyMeasures::KeyMeasures(const RadicalMapLayout &layout, const QVector<RadicalStats> &stats)
    : perKey(layout.keys().size())
{
    for (const RadicalStats &radical : stats)
        perRadical.insert(radical.item, radical);

    QVector<QVector<std::pair<int, int>>> times(layout.keys().size());
    // Every radical of the library counts toward its key, on the map or in
    // the row of others, since the learner typed that key for it.
    for (const MapRadical &radical : layout.radicals()) {
        const int key = layout.keyIndex(radical.key);
        const auto found = perRadical.constFind(radical.item);
        if (key < 0 || found == perRadical.constEnd() || found->attempts <= 0)
            continue;
        KeyMeasure &measure = perKey[key];
        measure.attempts += found->attempts;
        measure.right += std::clamp(found->right, 0, found->attempts);
        if (found->medianMs >= 0)
            times[key].append({found->medianMs, found->attempts});
    }
    for (int key = 0; key < perKey.size(); ++key)
        perKey[key].medianMs = weightedMedian(times.at(key));
}

bool KeyMeasures::value(int key, MapView view, double *result) const
{
    if (key < 0 || key >= perKey.size())
        return false;
    const KeyMeasure &measure = perKey.at(key);
    switch (view) {
    case MapView::ErrorRate:
        if (!measure.practised())
            return false;
        *result = measure.errorRate();
        return true;
    case MapView::ReactionTime:
        if (measure.medianMs < 0)
            return false;
        *result = measure.medianMs;
        return true;
    case MapView::Groups:
        break;
    }
    return false;
}

MeasureScale KeyMeasures::scale(MapView view) const
{
    MeasureScale scale;
    for (int key = 0; key < perKey.size(); ++key) {
        double v = 0;
        if (!value(key, view, &v))
            continue;
        if (!scale.valid) {
            scale.low = scale.high = v;
            scale.valid = true;
        }
        scale.low = std::min(scale.low, v);
        scale.high = std::max(scale.high, v);
    }
    if (view == MapView::ErrorRate)
        scale.low = 0;
    return scale;
}

QColor KeyMeasures::colourAt(double fraction)
{
    const double t = std::clamp(fraction, 0.0, 1.0);
    // Hue 120 (green) to 0 (red); light enough for the radicals on top.
    return QColor::fromHsvF(0.333 * (1.0 - t), 0.55, 0.97);
}

QColor KeyMeasures::colour(int key, MapView view, const MeasureScale &range) const
{
    double v = 0;
    if (!value(key, view, &v))
        return {};
    const double span = range.high - range.low;
    return colourAt(span > 0 ? (v - range.low) / span : 0.0);
}
