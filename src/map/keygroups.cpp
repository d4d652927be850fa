#include "map/keygroups.h"

#include <algorithm>
#include <numeric>

namespace KeyGroups {

QVector<KeyGroup> detect(const QVector<SetKeys> &sets)
{
    QVector<int> order(sets.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&sets](int a, int b) { return sets.at(a).keys.size() < sets.at(b).keys.size(); });

    QVector<KeyGroup> groups;
    QSet<QString> taken;
    for (int index : order) {
        const SetKeys &set = sets.at(index);
        if (set.keys.isEmpty() || set.keys.intersects(taken))
            continue;
        taken.unite(set.keys);
        groups.append({set.name, set.keys});
    }
    return groups;
}

QColor tint(int index, int count)
{
    // Hues spread evenly from a warm start; pastel lightness keeps the dark
    // radicals readable while the tints still tell apart on any skin.
    const int hue = (20 + 360 * index / std::max(count, 1)) % 360;
    return QColor::fromHsl(hue, 150, 190);
}

} // namespace KeyGroups
