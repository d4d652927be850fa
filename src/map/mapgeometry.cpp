#include "map/mapgeometry.h"

#include "map/radicalmaplayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr qreal kMargin = 6;
constexpr qreal kGap = 4;
constexpr qreal kLegendHeight = 24;
// The natural key is about the size of a radical picture.
constexpr qreal kNaturalKey = 100;

struct Span
{
    qreal minIndent = 0;
    qreal units = 0;
};

Span keyboardSpan(const RadicalMapLayout &layout)
{
    Span span;
    if (layout.rows().isEmpty())
        return span;
    span.minIndent = std::numeric_limits<qreal>::max();
    for (const MapRow &row : layout.rows())
        span.minIndent = std::min(span.minIndent, row.indent);
    for (const MapRow &row : layout.rows())
        span.units = std::max(span.units, row.indent - span.minIndent + qreal(row.keys.size()));
    return span;
}

int chartRows(const RadicalMapLayout &layout)
{
    return int(layout.rows().size()) + (layout.others().isEmpty() ? 0 : 1);
}

} // namespace

QVector<QRectF> MapGeometry::fitCells(int count, const QRectF &area, qreal largest, bool centred)
{
    QVector<QRectF> cells;
    if (count <= 0 || area.width() <= 0 || area.height() <= 0)
        return cells;
    int bestColumns = 1;
    qreal best = 0;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const qreal side = std::min(area.width() / columns, area.height() / rows);
        if (side > best) {
            best = side;
            bestColumns = columns;
        }
        if (area.width() / columns < best)
            break; // more columns only make the cells narrower
    }
    const qreal side = std::min(best, largest);
    const int rows = (count + bestColumns - 1) / bestColumns;
    const int columns = std::min(bestColumns, count);
    const QPointF origin(area.left() + (centred ? (area.width() - columns * side) / 2 : 0),
                         area.top() + (area.height() - rows * side) / 2);
    cells.reserve(count);
    for (int n = 0; n < count; ++n)
        cells.append(QRectF(origin.x() + (n % columns) * side, origin.y() + (n / columns) * side, side, side));
    return cells;
}

QRectF MapGeometry::keyLabelStrip(const QRectF &key)
{
    return QRectF(key.left(), key.top(), key.width(), std::clamp(key.height() * 0.2, 10.0, 24.0));
}

MapGeometry MapGeometry::compute(const RadicalMapLayout &layout, const QSizeF &size)
{
    MapGeometry geometry;
    geometry.size = size;
    geometry.keys.resize(layout.keys().size());
    geometry.radicals.resize(layout.radicals().size());

    const qreal width = std::max<qreal>(size.width() - 2 * kMargin, 1);
    geometry.legend = QRectF(kMargin, size.height() - kMargin - kLegendHeight, width, kLegendHeight);
    const qreal top = kMargin;
    const qreal bottom = geometry.legend.top() - kGap;
    const int rows = chartRows(layout);
    if (rows == 0)
        return geometry;
    const qreal rowHeight = std::max<qreal>((bottom - top) / rows, 1);

    const Span span = keyboardSpan(layout);
    const qreal unit = span.units > 0 ? width / span.units : width;
    for (int r = 0; r < layout.rows().size(); ++r) {
        const MapRow &row = layout.rows().at(r);
        for (int column = 0; column < row.keys.size(); ++column) {
            const int key = row.keys.at(column);
            const QRectF rect(kMargin + (row.indent - span.minIndent + column) * unit, top + r * rowHeight,
                              std::max<qreal>(unit - kGap, 1), std::max<qreal>(rowHeight - kGap, 1));
            geometry.keys[key] = rect;
            const QRectF strip = keyLabelStrip(rect);
            const QRectF pictures = rect.adjusted(2, strip.height(), -2, -2);
            const QVector<int> &onKey = layout.keys().at(key).radicals;
            const QVector<QRectF> cells = fitCells(int(onKey.size()), pictures, pictures.height());
            for (int n = 0; n < cells.size(); ++n)
                geometry.radicals[onKey.at(n)] = cells.at(n);
        }
    }

    if (!layout.others().isEmpty()) {
        const qreal y = top + layout.rows().size() * rowHeight;
        const qreal headingWidth = std::min<qreal>(unit, 56);
        geometry.othersHeading = QRectF(kMargin, y, headingWidth - kGap, rowHeight - kGap);
        geometry.othersArea = QRectF(kMargin + headingWidth, y, width - headingWidth, rowHeight - kGap);
        const QVector<QRectF> cells = fitCells(int(layout.others().size()), geometry.othersArea, rowHeight - kGap, false);
        for (int n = 0; n < cells.size(); ++n)
            geometry.radicals[layout.others().at(n)] = cells.at(n);
    }
    return geometry;
}

QSizeF MapGeometry::naturalSize(const RadicalMapLayout &layout)
{
    const Span span = keyboardSpan(layout);
    const qreal units = std::max<qreal>(span.units, 10);
    return {units * kNaturalKey + 2 * kMargin,
            std::max(chartRows(layout), 1) * kNaturalKey + kLegendHeight + kGap + 2 * kMargin};
}

int MapGeometry::keyAt(const QPointF &point) const
{
    for (int key = 0; key < keys.size(); ++key) {
        if (keys.at(key).contains(point))
            return key;
    }
    return -1;
}
