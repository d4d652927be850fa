#include "radicalmaker/glyphrenderer.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace RadicalMaker {

namespace {

    // Glyphs larger than this share of the side (a long radical, a big pixel
    // size) are scaled down, so nothing touches the edge.
    constexpr qreal kLargestInk = 0.92;

    // Described strokes are about as heavy as the vertical strokes of a
    // Ming face, in percent of the em.
    constexpr qreal kStrokeWidth = 5;

    QRectF share(const QRectF &box, const QRectF &percent)
    {
        return QRectF(box.left() + box.width() * percent.left() / 100, box.top() + box.height() * percent.top() / 100,
            box.width() * percent.width() / 100, box.height() * percent.height() / 100);
    }

} // namespace

GlyphRenderer::GlyphRenderer(QRawFont rawFont, const PictureStyle &pictureStyle)
    : font(std::move(rawFont))
    , style(pictureStyle)
{
    font.setPixelSize(style.pixelSize > 0 ? style.pixelSize : style.side * 4 / 5);
}

QVector<uint> GlyphRenderer::missingCharacters(const QString &text) const
{
    QVector<uint> missing;
    for (const uint codePoint : text.toUcs4()) {
        if (!font.supportsCharacter(codePoint) && !missing.contains(codePoint))
            missing.append(codePoint);
    }
    return missing;
}

QPainterPath GlyphRenderer::outline(const QString &text) const
{
    const QVector<quint32> glyphs = font.glyphIndexesForString(text);
    const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    QPointF pen;
    for (int i = 0; i < glyphs.size(); ++i) {
        path.addPath(font.pathForGlyph(glyphs.at(i)).translated(pen));
        pen += advances.value(i);
    }
    return path;
}

GlyphRenderer::Outline GlyphRenderer::outline(const ShapeDescription &shape) const
{
    if (shape.kind == ShapeDescription::Kind::Strokes) {
        const qreal em = font.pixelSize() / 100;
        QPainterPath lines;
        for (const QPolygonF &stroke : shape.strokes) {
            lines.moveTo(stroke.first() * em);
            for (int i = 1; i < stroke.size(); ++i)
                lines.lineTo(stroke.at(i) * em);
        }
        QPainterPathStroker stroker;
        stroker.setWidth(kStrokeWidth * em);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        return {stroker.createStroke(lines).simplified(), {}, {}};
    }

    Outline part;
    part.path = outline(QString::fromUcs4(&shape.source, 1));
    const QRectF ink = part.path.boundingRect();
    for (const QRectF &keep : shape.keep)
        part.keep.append(share(ink, keep));
    for (const QRectF &drop : shape.drop)
        part.drop.append(share(ink, drop));
    return part;
}

QImage GlyphRenderer::render(const QString &text) const
{
    return picture({outline(text), {}, {}});
}

QImage GlyphRenderer::render(const ShapeDescription &shape) const
{
    return picture(outline(shape));
}

// Boolean operations on glyph outlines, whose strokes overlap, are not
// reliable, so a part of a glyph is cut out on a raster layer.
void GlyphRenderer::Outline::paint(QImage *layer, const QTransform &transform, const QColor &colour) const
{
    QPainter painter(layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(transform);
    if (!keep.isEmpty()) {
        QPainterPath kept;
        kept.setFillRule(Qt::WindingFill);
        for (const QRectF &rect : keep)
            kept.addRect(rect);
        painter.setClipPath(kept);
    }
    painter.fillPath(path, colour);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRectF &rect : drop)
        painter.fillRect(rect, Qt::transparent);
}

QRectF GlyphRenderer::Outline::ink() const
{
    const QRectF bounds = path.boundingRect();
    if ((keep.isEmpty() && drop.isEmpty()) || bounds.isEmpty())
        return bounds;
    constexpr int kMeasure = 512;
    const qreal scale = kMeasure / std::max(bounds.width(), bounds.height());
    QImage raster(kMeasure + 2, kMeasure + 2, QImage::Format_ARGB32_Premultiplied);
    raster.fill(Qt::transparent);
    QTransform transform;
    transform.translate(1, 1);
    transform.scale(scale, scale);
    transform.translate(-bounds.left(), -bounds.top());
    paint(&raster, transform, Qt::black);
    QRect inked;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            // Antialiased edges of a dropped rectangle leave faint slivers.
            if (qAlpha(raster.pixel(x, y)) > 64)
                inked |= QRect(x, y, 1, 1);
        }
    }
    if (inked.isEmpty())
        return {};
    return transform.inverted().mapRect(QRectF(inked));
}

QImage GlyphRenderer::picture(const Outline &outline) const
{
    const QRectF ink = outline.ink();
    if (outline.path.isEmpty() || ink.isEmpty())
        return {};

    // Centre the ink rather than the em square: radicals such as 一 or 卜
    // sit far from the middle of their em square.
    const qreal room = style.side * kLargestInk;
    const qreal scale = std::min({qreal(1), room / ink.width(), room / ink.height()});
    const qreal middle = style.side / qreal(2);
    // Whole-pixel offsets keep straight strokes as sharp as the outline allows.
    const QPointF offset(std::round(middle - ink.center().x() * scale), std::round(middle - ink.center().y() * scale));

    QTransform transform;
    transform.translate(offset.x(), offset.y());
    transform.scale(scale, scale);
    QImage layer(style.side, style.side, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    outline.paint(&layer, transform, style.ink);

    QImage image(style.side, style.side, QImage::Format_ARGB32_Premultiplied);
    image.fill(style.background);
    QPainter(&image).drawImage(0, 0, layer);
    if (style.background.alpha() == 255)
        return image.convertToFormat(QImage::Format_RGB32);
    return image;
}

} // namespace RadicalMaker
