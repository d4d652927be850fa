#include "radicalmaker/shapedescription.h"

namespace RadicalMaker {

namespace {

    const QString kStrokes = QStringLiteral("strokes");
    const QString kKeep = QStringLiteral("keep");
    const QString kDrop = QStringLiteral("drop");

    // A number within the 0–100 box, or nothing.
    std::optional<qreal> percent(const QString &text)
    {
        bool ok = false;
        const qreal value = text.toDouble(&ok);
        if (!ok || value < 0 || value > 100)
            return std::nullopt;
        return value;
    }

    std::optional<ShapeDescription> strokesOf(const QStringList &fields, QString *error)
    {
        ShapeDescription shape;
        shape.kind = ShapeDescription::Kind::Strokes;
        QPolygonF line;
        const auto endLine = [&]() {
            if (line.size() < 2) {
                *error = QStringLiteral("a stroke needs at least two points");
                return false;
            }
            shape.strokes.append(line);
            line.clear();
            return true;
        };
        for (int i = 1; i < fields.size(); ++i) {
            if (fields.at(i) == QLatin1String("/")) {
                if (!endLine())
                    return std::nullopt;
                continue;
            }
            const QStringList xy = fields.at(i).split(QLatin1Char(','));
            const std::optional<qreal> x = xy.size() == 2 ? percent(xy.at(0)) : std::nullopt;
            const std::optional<qreal> y = xy.size() == 2 ? percent(xy.at(1)) : std::nullopt;
            if (!x || !y) {
                *error = QStringLiteral("\"%1\" is not a point x,y with both from 0 to 100").arg(fields.at(i));
                return std::nullopt;
            }
            line.append(QPointF(*x, *y));
        }
        if (!endLine())
            return std::nullopt;
        return shape;
    }

    std::optional<ShapeDescription> glyphPartOf(const QStringList &fields, QString *error)
    {
        const QVector<uint> source = fields.at(0).toUcs4();
        if (source.size() != 1) {
            *error = QStringLiteral("\"%1\" is neither \"strokes\" nor a single character to take a part of")
                         .arg(fields.at(0));
            return std::nullopt;
        }
        ShapeDescription shape;
        shape.source = source.first();
        for (int i = 1; i < fields.size(); i += 5) {
            const QString &word = fields.at(i);
            if (word != kKeep && word != kDrop) {
                *error = QStringLiteral("expected \"keep\" or \"drop\" but found \"%1\"").arg(word);
                return std::nullopt;
            }
            if (i + 4 >= fields.size()) {
                *error = QStringLiteral("\"%1\" takes four numbers: left top right bottom").arg(word);
                return std::nullopt;
            }
            qreal edges[4] = {};
            for (int e = 0; e < 4; ++e) {
                const std::optional<qreal> value = percent(fields.at(i + 1 + e));
                if (!value) {
                    *error = QStringLiteral("\"%1\" is not a number from 0 to 100").arg(fields.at(i + 1 + e));
                    return std::nullopt;
                }
                edges[e] = *value;
            }
            const QRectF rect(QPointF(edges[0], edges[1]), QPointF(edges[2], edges[3]));
            if (!rect.isValid()) {
                *error = QStringLiteral("the rectangle %1 %2 %3 %4 is empty: write left top right bottom")
                             .arg(edges[0])
                             .arg(edges[1])
                             .arg(edges[2])
                             .arg(edges[3]);
                return std::nullopt;
            }
            (word == kKeep ? shape.keep : shape.drop).append(rect);
        }
        return shape;
    }

} // namespace

std::optional<ShapeDescription> ShapeDescription::parse(const QStringList &fields, QString *error)
{
    if (fields.isEmpty()) {
        *error = QStringLiteral("nothing after \"=\": describe the shape");
        return std::nullopt;
    }
    if (fields.first() == kStrokes)
        return strokesOf(fields, error);
    return glyphPartOf(fields, error);
}

} // namespace RadicalMaker
