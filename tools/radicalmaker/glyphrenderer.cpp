#include "radicalmaker/glyphrenderer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace RadicalMaker {

namespace {

    // Glyphs larger than this share of the side (a long radical, a big pixel
    // size) are scaled down, so nothing touches the edge.
    constexpr qreal kLargestInk = 0.92;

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

QImage GlyphRenderer::render(const QString &text) const
{
    const QPainterPath path = outline(text);
    const QRectF ink = path.boundingRect();
    if (path.isEmpty() || ink.isEmpty())
        return {};

    // Centre the ink rather than the em square: radicals such as 一 or 卜
    // sit far from the middle of their em square.
    const qreal room = style.side * kLargestInk;
    const qreal scale = std::min({qreal(1), room / ink.width(), room / ink.height()});
    const qreal middle = style.side / qreal(2);
    // Whole-pixel offsets keep straight strokes as sharp as the outline allows.
    const QPointF offset(std::round(middle - ink.center().x() * scale), std::round(middle - ink.center().y() * scale));

    QImage picture(style.side, style.side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(style.background);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(offset);
        painter.scale(scale, scale);
        painter.fillPath(path, style.ink);
    }
    if (style.background.alpha() == 255)
        return picture.convertToFormat(QImage::Format_RGB32);
    return picture;
}

} // namespace RadicalMaker
