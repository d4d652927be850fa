#include "map/radicalmapview.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <utility>

RadicalMapView::RadicalMapView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mapView"));
    // Every paint fills what it exposes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scene.layout = &layout;
    scene.measures = &keyMeasures;
    scene.colours = MapColours::fromPalette(palette());
}

void RadicalMapView::setMap(RadicalMapLayout newLayout)
{
    layout = std::move(newLayout);
    keyMeasures = KeyMeasures(layout, {});
    scene.highlightedKey = scene.highlightedRadical = scene.selectedKey = -1;
    pictures.clear(int(layout.radicals().size()));
    relayout();
    updateGeometry();
}

void RadicalMapView::setStatistics(const QVector<RadicalStats> &stats)
{
    keyMeasures = KeyMeasures(layout, stats);
    if (scene.view != MapView::Groups)
        update();
}

void RadicalMapView::setView(MapView view)
{
    if (scene.view == view)
        return;
    scene.view = view;
    update();
}

void RadicalMapView::setHighlightedItem(const QString &item)
{
    const RadicalMapLayout::Spot spot = item.isEmpty() ? RadicalMapLayout::Spot{} : layout.find(item);
    if (spot.key == scene.highlightedKey && spot.radical == scene.highlightedRadical)
        return;
    // Only the two spots repaint: the highlight follows every radical shown.
    updateSpot(scene.highlightedKey, scene.highlightedRadical);
    scene.highlightedKey = spot.key;
    scene.highlightedRadical = spot.radical;
    updateSpot(scene.highlightedKey, scene.highlightedRadical);
}

void RadicalMapView::selectKey(int key)
{
    if (key < -1 || key >= layout.keys().size() || key == scene.selectedKey)
        return;
    updateSpot(scene.selectedKey, -1);
    scene.selectedKey = key;
    updateSpot(scene.selectedKey, -1);
    emit keySelected(key);
}

MapScene RadicalMapView::paperScene() const
{
    MapScene paper = scene;
    paper.colours = MapColours::paper();
    paper.highlightedKey = paper.highlightedRadical = paper.selectedKey = -1;
    return paper;
}

QSize RadicalMapView::sizeHint() const
{
    // Natural keys are picture-sized; the screen shows them at 0.85 of that,
    // which keeps Wubi's busiest key legible.
    return (MapGeometry::naturalSize(layout) * 0.85).toSize();
}

QSize RadicalMapView::minimumSizeHint() const
{
    return (MapGeometry::naturalSize(layout) * 0.4).toSize();
}

void RadicalMapView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    MapRenderer::paint(painter, scene, mapGeometry, QRectF(event->rect()), &pictures);
}

void RadicalMapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void RadicalMapView::mousePressEvent(QMouseEvent *event)
{
    const int key = event->button() == Qt::LeftButton ? mapGeometry.keyAt(event->pos()) : -1;
    if (key < 0) {
        // The window drags by any spot that is no key.
        event->ignore();
        return;
    }
    selectKey(key);
    event->accept();
}

void RadicalMapView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        scene.colours = MapColours::fromPalette(palette());
        update();
    }
    QWidget::changeEvent(event);
}

void RadicalMapView::relayout()
{
    mapGeometry = MapGeometry::compute(layout, QSizeF(size()));
    update();
}

void RadicalMapView::updateSpot(int key, int radical)
{
    if (key >= 0)
        update(MapRenderer::keyPaintRect(mapGeometry, key).toAlignedRect());
    if (radical >= 0)
        update(MapRenderer::radicalPaintRect(mapGeometry, radical).toAlignedRect());
}
