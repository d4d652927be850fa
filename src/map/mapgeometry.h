#pragma once

#include <QRectF>
#include <QSizeF>
#include <QVector>

class RadicalMapLayout;

// Where everything of a map goes in a chart of a given size, in the
// painter's units. Computed once per size, so that a paint or a highlight
// only looks rectangles up.
struct MapGeometry
{
    QSizeF size;
    QVector<QRectF> keys;     // indexed like the layout's keys
    QVector<QRectF> radicals; // indexed like the layout's radicals
    QRectF othersHeading;     // empty when nothing is in the row of others
    QRectF othersArea;
    QRectF legend;

    static MapGeometry compute(const RadicalMapLayout &layout, const QSizeF &size);

    // A size at which every key has room for its pictures at a readable
    // size; the exported picture and the print use its proportions.
    static QSizeF naturalSize(const RadicalMapLayout &layout);

    // The top strip of a key rectangle that holds its letter.
    static QRectF keyLabelStrip(const QRectF &key);

    // The key at point, or -1.
    int keyAt(const QPointF &point) const;

    // Cells of one size for count pictures in area, as large as fit (up to
    // largest), centred in it or from its left edge.
    static QVector<QRectF> fitCells(int count, const QRectF &area, qreal largest, bool centred = true);
};
