#include "map/keynavigation.h"

#include "map/radicalmaplayout.h"

#include <cmath>

namespace KeyNavigation {

namespace {

struct Place
{
    int row = -1;
    int column = -1;
};

Place placeOf(const RadicalMapLayout &layout, int key)
{
    for (int row = 0; row < layout.rows().size(); ++row) {
        const int column = int(layout.rows().at(row).keys.indexOf(key));
        if (column >= 0)
            return {row, column};
    }
    return {};
}

// The middle of a key across the chart, in key widths.
qreal centre(const MapRow &row, int column)
{
    return row.indent + column + 0.5;
}

int nearestIn(const MapRow &row, qreal x, bool preferRight)
{
    int best = -1;
    qreal bestDistance = 0;
    for (int column = 0; column < row.keys.size(); ++column) {
        const qreal distance = std::abs(centre(row, column) - x);
        // Indents are quarters of a key, so that ties are exact.
        const bool tie = best >= 0 && distance == bestDistance;
        if (best < 0 || distance < bestDistance || (tie && preferRight)) {
            best = column;
            bestDistance = distance;
        }
    }
    return best < 0 ? -1 : row.keys.at(best);
}

} // namespace

int step(const RadicalMapLayout &layout, int key, Move move)
{
    const Place place = placeOf(layout, key);
    if (place.row < 0)
        return key;
    const MapRow &row = layout.rows().at(place.row);
    switch (move) {
    case Move::Left:
        return place.column > 0 ? row.keys.at(place.column - 1) : key;
    case Move::Right:
        return place.column + 1 < row.keys.size() ? row.keys.at(place.column + 1) : key;
    case Move::RowStart:
        return row.keys.first();
    case Move::RowEnd:
        return row.keys.last();
    case Move::Up:
    case Move::Down: {
        const bool down = move == Move::Down;
        const int target = place.row + (down ? 1 : -1);
        if (target < 0 || target >= layout.rows().size())
            return key;
        const int nearest = nearestIn(layout.rows().at(target), centre(row, place.column), down);
        return nearest < 0 ? key : nearest;
    }
    }
    return key;
}

int first(const RadicalMapLayout &layout)
{
    for (const MapRow &row : layout.rows()) {
        if (!row.keys.isEmpty())
            return row.keys.first();
    }
    return -1;
}

} // namespace KeyNavigation
