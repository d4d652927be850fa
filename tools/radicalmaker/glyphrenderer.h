#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QTransform>
#include <QVector>

#include "radicalmaker/shapedescription.h"

namespace RadicalMaker {

struct PictureStyle
{
    // Kerudo shows a radical in a 100 × 100 field.
    static constexpr int largestSide = 100;

    int side = largestSide;
    // Height of the font's em square; 0 takes four fifths of the side, which
    // leaves a margin around most glyphs.
    int pixelSize = 0;
    QColor ink = Qt::black;
    QColor background = Qt::white;
};

// Draws a radical large and centred on a square picture, from one font only,
// so that every picture of a set has the same look.
class GlyphRenderer final
{
public:
    GlyphRenderer(QRawFont font, const PictureStyle &style);

    QString fontName() const { return font.familyName(); }

    // Code points of the text this font has no glyph for; drawing them
    // would show an empty box.
    QVector<uint> missingCharacters(const QString &text) const;

    // A null image when the text leaves no ink at all.
    QImage render(const QString &text) const;
    // The same for a shape no glyph has; the font must have the glyph a
    // part is cut from.
    QImage render(const ShapeDescription &shape) const;

private:
    // What to fill: a part of a glyph keeps the ink inside the kept
    // rectangles (all of it when there are none) and outside the dropped ones.
    struct Outline
    {
        QPainterPath path;
        QVector<QRectF> keep;
        QVector<QRectF> drop;

        QRectF ink() const;
        void paint(QImage *layer, const QTransform &transform, const QColor &colour) const;
    };

    QPainterPath outline(const QString &text) const;
    Outline outline(const ShapeDescription &shape) const;
    QImage picture(const Outline &outline) const;

    QRawFont font;
    PictureStyle style;
};

} // namespace RadicalMaker
