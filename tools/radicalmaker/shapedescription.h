#pragma once

#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QVector>

#include <optional>

namespace RadicalMaker {

// How to draw a radical that no font has as a glyph of its own, written
// after "=" on its table line. Either part of another glyph:
//   差 keep 0 10 100 62 drop 0 0 100 24
// (the ink of 差 inside the kept rectangles and outside the dropped ones;
// left, top, right and bottom in percent of that glyph's ink box), or
// strokes:
//   strokes 20,15 80,15 80,85 20,85 / 50,15 50,85
// (polylines separated by "/", points in a 100 × 100 em box, y downwards).
struct ShapeDescription
{
    enum class Kind { GlyphPart, Strokes };

    Kind kind = Kind::GlyphPart;
    // The glyph a part is cut from.
    uint source = 0;
    QVector<QRectF> keep;
    QVector<QRectF> drop;
    QVector<QPolygonF> strokes;

    // The fields after "="; nothing and a message when they describe no shape.
    static std::optional<ShapeDescription> parse(const QStringList &fields, QString *error);
};

} // namespace RadicalMaker
