#pragma once

#include "record/recordtypes.h"

#include <QColor>
#include <QHash>
#include <QVector>

class RadicalMapLayout;

// What the map is coloured by.
enum class MapView { Groups, ErrorRate, ReactionTime };

// The learner's record summed over the radicals of one key.
struct KeyMeasure
{
    int attempts = 0;
    int right = 0;
    int medianMs = -1; // over the key's timed radicals; -1 when none

    bool practised() const { return attempts > 0; }
    double errorRate() const { return attempts > 0 ? 1.0 - double(right) / attempts : 0.0; }
};

// The range a view's colours span, for the legend.
struct MeasureScale
{
    double low = 0;
    double high = 0;
    bool valid = false; // false when no key has a value in this view
};

// Per-key measures of a map and the colours of the record views.
class KeyMeasures final
{
public:
    KeyMeasures() = default;
    KeyMeasures(const RadicalMapLayout &layout, const QVector<RadicalStats> &stats);

    // Indexed like the layout's keys.
    const QVector<KeyMeasure> &keys() const { return perKey; }
    // The record of one radical by its item; a default one when never practised.
    RadicalStats radical(const QString &item) const { return perRadical.value(item); }

    // The key's value in view: its error rate (0..1) or median time in ms;
    // nothing for a key with no value there.
    bool value(int key, MapView view, double *result) const;
    // Error rates span 0 to the worst key's, so that a map of small errors
    // does not look alarming; times span the fastest key to the slowest.
    MeasureScale scale(MapView view) const;

    // Green for the low end of the scale through yellow to red at the high.
    static QColor colourAt(double fraction);
    // The colour of key in view on range, or an invalid colour when the key
    // has no value there.
    QColor colour(int key, MapView view, const MeasureScale &range) const;

private:
    QVector<KeyMeasure> perKey;
    QHash<QString, RadicalStats> perRadical;
};
