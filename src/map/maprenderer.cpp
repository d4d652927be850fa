#include "map/maprenderer.h"

#include "map/mapgeometry.h"
#include "map/picturecache.h"
#include "map/radicalmaplayout.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>

#include <cmath>

MapColours MapColours::fromPalette(const QPalette &palette)
{
    return {palette.color(QPalette::Window), palette.color(QPalette::WindowText), palette.color(QPalette::Highlight)};
}

MapColours MapColours::paper()
{
    return {Qt::white, Qt::black, QColor(0x30, 0x60, 0xC0)};
}

namespace MapRenderer {

namespace {

const QColor kKeyFace(0xF7, 0xF7, 0xF7);
const QColor kKeyText(0x20, 0x20, 0x20);
const QColor kKeyBorder(0x90, 0x90, 0x90);
const QColor kUnpractisedFace(0xE4, 0xE4, 0xE4);
const QColor kHatch(0xA8, 0xA8, 0xA8);
// The colour the practice window gives the expected key.
const QColor kHighlight(0xE0, 0x20, 0x20);
constexpr qreal kHighlightWidth = 3;
// The identification key of a split, apart from the radicals' red.
const QColor kIdentification(0x70, 0x30, 0xA0);

QString tr(const char *text)
{
    return QCoreApplication::translate("MapRenderer", text);
}

QFont pixelFont(const QPainter &painter, qreal pixels, bool bold = false)
{
    QFont font = painter.font();
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

void fillUnpractised(QPainter &painter, const QRectF &rect, qreal radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kUnpractisedFace);
    painter.drawRoundedRect(rect, radius, radius);
    painter.setBrush(QBrush(kHatch, Qt::BDiagPattern));
    painter.drawRoundedRect(rect, radius, radius);
}

QString valueText(MapView view, double value)
{
    if (view == MapView::ErrorRate)
        return QStringLiteral("%1%").arg(std::lround(value * 100));
    return QStringLiteral("%1 ms").arg(std::lround(value));
}

// How many device pixels one unit of the painter covers.
qreal deviceScale(const QPainter &painter)
{
    const QTransform &world = painter.worldTransform();
    return painter.device()->devicePixelRatioF() * std::sqrt(std::abs(world.determinant()));
}

void drawPicture(QPainter &painter, const MapScene &scene, int index, const QRectF &cell, PictureCache *cache)
{
    const QRectF inner = cell.adjusted(1, 1, -1, -1);
    const QImage &original = scene.layout->radicals().at(index).picture.image;
    if (inner.isEmpty() || original.isNull())
        return;
    const QRectF crop = scene.layout->pictureCrop();
    const QRect source = QRectF(crop.x() * original.width(), crop.y() * original.height(),
                                crop.width() * original.width(), crop.height() * original.height())
                             .toAlignedRect()
                             .intersected(original.rect());
    const QSizeF shown = QSizeF(source.size()).scaled(inner.size(), Qt::KeepAspectRatio);
    const QRectF target(inner.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
    const qreal scale = deviceScale(painter);
    const QSize pixels(std::max(1, int(std::lround(shown.width() * scale))),
                       std::max(1, int(std::lround(shown.height() * scale))));
    if (cache && painter.worldTransform().isIdentity()) {
        painter.drawPixmap(target.topLeft(), cache->fitted(index, original, source, pixels, scale));
        return;
    }
    // Saved and printed maps scale each picture once, to the pixels it covers.
    const QImage ink = MapPicture::liftInk(
        original.copy(source).scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    painter.drawImage(target, ink);
}

void drawName(QPainter &painter, const MapRadical &radical, const QRectF &cell)
{
    const QRectF inner = cell.adjusted(2, 2, -2, -2);
    if (inner.isEmpty())
        return;
    painter.setFont(pixelFont(painter, std::clamp(inner.height() / 4, 6.0, 14.0)));
    painter.setPen(kKeyText);
    painter.drawText(inner, Qt::AlignCenter | Qt::TextWrapAnywhere, radical.item);
}

// Where the key comes in the highlighted code, "1" or "3 4", white on the
// highlight's red at the right end of the letter strip: the keys are always
// light, so it reads on every skin. Returns the left edge it takes.
QString numbersText(const QVector<int> &positions)
{
    QStringList numbers;
    for (int position : positions)
        numbers << QString::number(position);
    return numbers.join(QLatin1Char(' '));
}

qreal drawBadge(QPainter &painter, qreal right, qreal centreY, qreal height, const QString &text,
                const QColor &colour)
{
    const QFont font = pixelFont(painter, height * 0.8, true);
    const qreal width = std::max(height, QFontMetricsF(font).horizontalAdvance(text) + height * 0.6);
    const QRectF badge(right - width, centreY - height / 2, width, height);
    // A ring of the key's face keeps it apart from keys the record colours red.
    painter.setPen(QPen(kKeyFace, 1));
    painter.setBrush(colour);
    painter.drawRoundedRect(badge, height / 2, height / 2);
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(badge, Qt::AlignCenter, text);
    return badge.left();
}

qreal drawCodeBadge(QPainter &painter, const QRectF &strip, const QVector<int> &positions)
{
    const qreal height = std::max(8.0, strip.height() - 4);
    return drawBadge(painter, strip.right(), strip.center().y(), height, numbersText(positions), kHighlight);
}

// A radical of the split: framed within its key, its place in the code in
// a badge on the frame's top left corner, clear of the radical itself.
void drawSplitMark(QPainter &painter, const QRectF &cell, const QVector<int> &numbers)
{
    if (cell.isEmpty())
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kHighlight, 2));
    const QRectF frame = cell.adjusted(1, 1, -1, -1);
    painter.drawRect(frame);
    const qreal height = splitBadgeHeight(cell);
    const QString text = numbersText(numbers);
    const QFont font = pixelFont(painter, height * 0.8, true);
    const qreal width = std::max(height, QFontMetricsF(font).horizontalAdvance(text) + height * 0.6);
    drawBadge(painter, frame.left() + width / 2, frame.top(), height, text, kHighlight);
}

void drawKey(QPainter &painter, const MapScene &scene, const MapGeometry &geometry, int index,
             const MeasureScale &range, PictureCache *cache)
{
    const MapKey &key = scene.layout->keys().at(index);
    const QRectF rect = geometry.keys.at(index);
    const qreal radius = std::min(6.0, rect.height() / 10);

    double value = 0;
    const bool hasValue = scene.view != MapView::Groups && scene.measures->value(index, scene.view, &value);
    if (scene.view == MapView::Groups) {
        const QVector<KeyGroup> &groups = scene.layout->groups();
        painter.setBrush(key.group >= 0 ? KeyGroups::tint(key.group, int(groups.size())) : kKeyFace);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(rect, radius, radius);
    } else if (hasValue) {
        painter.setBrush(scene.measures->colour(index, scene.view, range));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(rect, radius, radius);
    } else {
        fillUnpractised(painter, rect, radius);
    }
    const bool selected = index == scene.selectedKey;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(selected ? scene.colours.selection : kKeyBorder, selected ? 2 : 1));
    painter.drawRoundedRect(rect, radius, radius);

    const QRectF strip = MapGeometry::keyLabelStrip(rect).adjusted(4, 0, -4, 0);
    QRectF valueStrip = strip;
    const QVector<int> positions = scene.code.positionsOf(index);
    if (!positions.isEmpty())
        valueStrip.setRight(drawCodeBadge(painter, strip, positions) - 3);
    if (index == scene.split.identificationKey()) {
        const qreal height = std::max(8.0, strip.height() - 4);
        valueStrip.setRight(drawBadge(painter, valueStrip.right(), strip.center().y(), height,
                                      tr("识别码"), kIdentification)
                            - 3);
    }
    painter.setPen(kKeyText);
    painter.setFont(pixelFont(painter, strip.height() * 0.8, true));
    const QString letter = key.key.toUpper();
    painter.drawText(strip, Qt::AlignLeft | Qt::AlignVCenter, letter);
    valueStrip.setLeft(strip.left() + QFontMetricsF(painter.font()).horizontalAdvance(letter) + 3);
    if (!hasValue && !key.verse.isEmpty()) {
        // Where no figure takes the strip, the key's verse does, as far as it fits.
        painter.setFont(pixelFont(painter, strip.height() * 0.6));
        const QFontMetricsF metrics(painter.font());
        painter.drawText(valueStrip, Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(key.verse, Qt::ElideRight, valueStrip.width()));
    }
    if (hasValue) {
        painter.setFont(pixelFont(painter, strip.height() * 0.6));
        const QString text = valueText(scene.view, value);
        // Beside a long code's numbers the figure may not fit; the key
        // panel and a screen reader still give it.
        if (QFontMetricsF(painter.font()).horizontalAdvance(text) <= valueStrip.width())
            painter.drawText(valueStrip, Qt::AlignRight | Qt::AlignVCenter, text);
    }

    for (int radical : key.radicals)
        drawPicture(painter, scene, radical, geometry.radicals.at(radical), cache);

    if (index == scene.focusedKey) {
        // Inside the border, so that it shows beside a selection or a highlight.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kKeyText, 2, Qt::DashLine));
        painter.drawRoundedRect(rect.adjusted(3, 3, -3, -3), radius, radius);
    }
}

void drawOthers(QPainter &painter, const MapScene &scene, const MapGeometry &geometry, const QRectF &exposed,
                PictureCache *cache)
{
    if (geometry.othersHeading.intersects(exposed)) {
        painter.setPen(scene.colours.text);
        painter.setFont(pixelFont(painter, std::clamp(geometry.othersHeading.height() / 5, 8.0, 18.0), true));
        painter.drawText(geometry.othersHeading, Qt::AlignCenter, tr("其他"));
    }
    for (int index : scene.layout->others()) {
        const QRectF cell = geometry.radicals.at(index);
        if (!cell.intersects(exposed))
            continue;
        const MapRadical &radical = scene.layout->radicals().at(index);
        painter.setPen(QPen(kKeyBorder, 1));
        painter.setBrush(kKeyFace);
        painter.drawRect(cell.adjusted(1, 1, -1, -1));
        if (radical.picture.state == MapPicture::State::Shown)
            drawPicture(painter, scene, index, cell.adjusted(1, 1, -1, -1), cache);
        else
            drawName(painter, radical, cell);
    }
}

void drawHighlight(QPainter &painter, const MapScene &scene, const MapGeometry &geometry)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kHighlight, kHighlightWidth));
    const auto frameKey = [&](int key) {
        const QRectF rect = geometry.keys.at(key);
        const qreal radius = std::min(6.0, rect.height() / 10);
        painter.drawRoundedRect(rect, radius, radius);
    };
    if (scene.highlightedKey >= 0)
        frameKey(scene.highlightedKey);
    const QVector<int> &codeKeys = scene.code.keys();
    for (int n = 0; n < codeKeys.size(); ++n) {
        // A key the code repeats is framed once.
        if (codeKeys.at(n) >= 0 && codeKeys.indexOf(codeKeys.at(n)) == n)
            frameKey(codeKeys.at(n));
    }
    if (scene.split.identificationKey() >= 0) {
        const QRectF rect = geometry.keys.at(scene.split.identificationKey()).adjusted(2, 2, -2, -2);
        const qreal radius = std::min(6.0, rect.height() / 10);
        painter.setPen(QPen(kIdentification, 2, Qt::DashLine));
        painter.drawRoundedRect(rect, radius, radius);
    }
    QVector<int> marked;
    for (const SplitHighlight::Mark &mark : scene.split.marks()) {
        if (mark.radical >= 0 && !marked.contains(mark.radical)) {
            marked.append(mark.radical);
            drawSplitMark(painter, geometry.radicals.at(mark.radical), scene.split.numbersOf(mark.radical));
        }
    }
    if (scene.highlightedRadical >= 0) {
        const QRectF cell = geometry.radicals.at(scene.highlightedRadical);
        if (!cell.isEmpty()) {
            painter.setPen(QPen(kHighlight, 2));
            painter.drawRect(cell.adjusted(1, 1, -1, -1));
        }
    }
}

void drawSwatchText(QPainter &painter, qreal *x, const QRectF &legend, const QString &text, const QColor &colour)
{
    painter.setPen(colour);
    const QFontMetricsF metrics(painter.font());
    const qreal width = metrics.horizontalAdvance(text);
    painter.drawText(QRectF(*x, legend.top(), width + 1, legend.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
    *x += width + legend.height() * 0.6;
}

void drawLegend(QPainter &painter, const MapScene &scene, const MapGeometry &geometry, const MeasureScale &range)
{
    const QRectF legend = geometry.legend;
    painter.setFont(pixelFont(painter, legend.height() * 0.55));
    const qreal swatch = legend.height() * 0.6;
    const qreal swatchTop = legend.center().y() - swatch / 2;
    qreal x = legend.left();

    if (scene.view == MapView::Groups) {
        const QVector<KeyGroup> &groups = scene.layout->groups();
        for (int group = 0; group < groups.size(); ++group) {
            painter.setPen(QPen(kKeyBorder, 1));
            painter.setBrush(KeyGroups::tint(group, int(groups.size())));
            painter.drawRect(QRectF(x, swatchTop, swatch, swatch));
            x += swatch + 4;
            drawSwatchText(painter, &x, legend, groups.at(group).name, scene.colours.text);
        }
        return;
    }

    if (range.valid) {
        drawSwatchText(painter, &x, legend, valueText(scene.view, range.low), scene.colours.text);
        const QRectF bar(x, swatchTop, std::min(legend.width() / 4, 200.0), swatch);
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        for (int stop = 0; stop <= 4; ++stop)
            gradient.setColorAt(stop / 4.0, KeyMeasures::colourAt(stop / 4.0));
        painter.setPen(QPen(kKeyBorder, 1));
        painter.setBrush(gradient);
        painter.drawRect(bar);
        x = bar.right() + 6;
        drawSwatchText(painter, &x, legend, valueText(scene.view, range.high), scene.colours.text);
    }
    const QRectF unpractised(x, swatchTop, swatch, swatch);
    fillUnpractised(painter, unpractised, 0);
    painter.setPen(QPen(kKeyBorder, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(unpractised);
    x += swatch + 4;
    drawSwatchText(painter, &x, legend, tr("未练习"), scene.colours.text);
}

} // namespace

QRectF keyPaintRect(const MapGeometry &geometry, int key)
{
    if (key < 0 || key >= geometry.keys.size())
        return {};
    const qreal grow = kHighlightWidth;
    return geometry.keys.at(key).adjusted(-grow, -grow, grow, grow);
}

qreal splitBadgeHeight(const QRectF &cell)
{
    return std::clamp(cell.height() * 0.4, 10.0, 14.0);
}

QRectF splitMarkPaintRect(const MapGeometry &geometry, int radical)
{
    if (radical < 0 || radical >= geometry.radicals.size())
        return {};
    const QRectF cell = geometry.radicals.at(radical);
    // The badge reaches out over the corner by half its size, and its
    // numbers may run to the right.
    const qreal reach = splitBadgeHeight(cell);
    return cell.adjusted(-reach, -reach, reach, 1);
}

QRectF radicalPaintRect(const MapGeometry &geometry, int radical)
{
    if (radical < 0 || radical >= geometry.radicals.size())
        return {};
    return geometry.radicals.at(radical).adjusted(-1, -1, 1, 1);
}

void paint(QPainter &painter, const MapScene &scene, const MapGeometry &geometry, const QRectF &exposed,
           PictureCache *cache)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(exposed, scene.colours.background);

    const MeasureScale range = scene.view == MapView::Groups ? MeasureScale{} : scene.measures->scale(scene.view);
    for (int key = 0; key < geometry.keys.size(); ++key) {
        // Keys lie apart by more than a highlight frame reaches.
        if (geometry.keys.at(key).intersects(exposed))
            drawKey(painter, scene, geometry, key, range, cache);
    }
    if (!geometry.othersArea.isEmpty())
        drawOthers(painter, scene, geometry, exposed, cache);
    if (geometry.legend.intersects(exposed))
        drawLegend(painter, scene, geometry, range);
    drawHighlight(painter, scene, geometry);
    painter.restore();
}

void paintFitted(QPainter &painter, const MapScene &scene, const QRectF &target)
{
    const QSizeF natural = MapGeometry::naturalSize(*scene.layout);
    const qreal scale = std::min(target.width() / natural.width(), target.height() / natural.height());
    const MapGeometry geometry = MapGeometry::compute(*scene.layout, natural);
    painter.save();
    painter.translate(target.center() - QPointF(natural.width() * scale / 2, natural.height() * scale / 2));
    painter.scale(scale, scale);
    paint(painter, scene, geometry, QRectF(QPointF(0, 0), natural));
    painter.restore();
}

QString statsText(const RadicalStats &stats)
{
    return statsLines(stats).join(QLatin1Char('\n'));
}

QStringList statsLines(const RadicalStats &stats)
{
    if (stats.attempts <= 0)
        return {tr("未练习")};
    QStringList lines{tr("正确率 %1%").arg(std::lround(stats.accuracy() * 100))};
    if (stats.medianMs >= 0)
        lines << tr("中位反应 %1 ms").arg(stats.medianMs);
    return lines;
}

} // namespace MapRenderer
