/*
 * Draws the radical map as one widget and keeps its highlights, selection and focus mark in a
 * single scene, which paintEvent hands to the renderer. The setters change that scene and then ask
 * for a repaint: the whole chart after a new map, view or size, single keys for a highlight,
 * selection or focus mark. Key and radical numbers are indexes into the current layout, so a new
 * map resets them. Mouse and keyboard both end in setCurrentKey and selectKey, and changes that a
 * screen reader should speak go out as accessibility events.
 */
#include "map/radicalmapview.h"

#include "library/splittable.h"
#include "map/keynavigation.h"
#include "map/mapaccessible.h"
#include "map/maptexts.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSet>

#include <utility>

namespace {

// The index of a key doubles as its child index, so key 3 is announced as child 3 of the chart.
void tellScreenReader(RadicalMapView *view, QAccessible::Event type, int key)
{
    QAccessibleEvent event(view, type);
    event.setChild(key);
    QAccessible::updateAccessibility(&event);
}

} // namespace

RadicalMapView::RadicalMapView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mapView"));
    // Every paint fills what it exposes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicked, or its window activated, it takes the keyboard; its window
    // opens without activation, so that practice keeps it until then.
    setFocusPolicy(Qt::StrongFocus);
    MapAccessible::install();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The scene points at these two members and holds no copy. Later assignments to layout and
    // keyMeasures therefore reach the next paint without touching the scene, as long as the
    // members themselves stay in place.
    scene.layout = &layout;
    scene.measures = &keyMeasures;
    scene.colours = MapColours::fromPalette(palette());
}

void RadicalMapView::setMap(RadicalMapLayout newLayout)
{
    layout = std::move(newLayout);
    // The map starts with an empty record. A caller that has statistics must pass them to
    // setStatistics after this.
    keyMeasures = KeyMeasures(layout, {});
    scene.highlightedKey = scene.highlightedRadical = scene.selectedKey = scene.focusedKey = -1;
    scene.code = {};
    scene.split = {};
    keyboardKey = -1;
    pictures.clear(int(layout.radicals().size()));
    relayout();
    updateGeometry();
    // With the focus on the chart this puts the keyboard on a key of the new map at once; without
    // it keyboardKey stays -1.
    markCurrentKey();
}

void RadicalMapView::setStatistics(const QVector<RadicalStats> &stats)
{
    const KeyMeasures before = std::exchange(keyMeasures, KeyMeasures(layout, stats));
    // The Groups view leaves the new measures stored but unannounced and unpainted; a later
    // setView shows them.
    if (scene.view == MapView::Groups)
        return;
    announceNewNames(before, scene.view);
    update();
}

void RadicalMapView::setView(MapView view)
{
    if (scene.view == view)
        return;
    const MapView before = std::exchange(scene.view, view);
    announceNewNames(keyMeasures, before);
    update();
}

void RadicalMapView::setHighlightedItem(const QString &item)
{
    highlightCode({});
    highlightSpot(item.isEmpty() ? RadicalMapLayout::Spot{} : layout.find(item));
}

void RadicalMapView::setHighlightedCode(const QString &code)
{
    highlightSpot({});
    highlightCode(CodeHighlight(layout, code));
}

void RadicalMapView::setHighlightedSplit(const Split &split)
{
    SplitHighlight highlight(layout, split);
    // Setting the same split again repaints nothing.
    if (highlight == scene.split)
        return;
    const SplitHighlight before = std::exchange(scene.split, std::move(highlight));
    // Only the keys of both splits repaint; a radical of the row of others
    // lies outside every key.
    for (const SplitHighlight *each : {&before, static_cast<const SplitHighlight *>(&scene.split)}) {
        for (int key : each->keys())
            updateSpot(key, -1);
        for (const SplitHighlight::Mark &mark : each->marks()) {
            if (mark.radical >= 0)
                update(MapRenderer::splitMarkPaintRect(mapGeometry, mark.radical).toAlignedRect());
        }
    }
}

void RadicalMapView::selectKey(int key)
{
    // Here -1 is allowed and clears the selection, unlike in setCurrentKey. Selecting the selected
    // key again sends no signal.
    if (key < -1 || key >= layout.keys().size() || key == scene.selectedKey)
        return;
    updateSpot(scene.selectedKey, -1);
    // The old key is marked for repaint while its index is still known. update() only queues, so
    // both keys are drawn later with the new selection.
    scene.selectedKey = key;
    updateSpot(scene.selectedKey, -1);
    emit keySelected(key);
}

void RadicalMapView::setCurrentKey(int key)
{
    if (key < 0 || key >= layout.keys().size() || key == keyboardKey)
        return;
    keyboardKey = key;
    markCurrentKey();
}

MapScene RadicalMapView::paperScene() const
{
    // The copy still points at this view's layout and measures, so it must be used while the view
    // lives.
    MapScene paper = scene;
    paper.colours = MapColours::paper();
    paper.highlightedKey = paper.highlightedRadical = paper.selectedKey = paper.focusedKey = -1;
    paper.code = {};
    paper.split = {};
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
    // A natural size of 1000 by 400 gives a minimum of 400 by 160, against a hint of 850 by 340.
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
    // The keyboard moves first, so that a slot of keySelected already finds currentKey() on the
    // clicked key and the arrows go on from there.
    setCurrentKey(key);
    selectKey(key);
    event->accept();
}

void RadicalMapView::keyPressEvent(QKeyEvent *event)
{
    using KeyNavigation::Move;
    Move move = Move::Left;
    switch (event->key()) {
    case Qt::Key_Left:
        move = Move::Left;
        break;
    case Qt::Key_Right:
        move = Move::Right;
        break;
    case Qt::Key_Up:
        move = Move::Up;
        break;
    case Qt::Key_Down:
        move = Move::Down;
        break;
    case Qt::Key_Home:
        move = Move::RowStart;
        break;
    case Qt::Key_End:
        move = Move::RowEnd;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (keyboardKey >= 0)
            selectKey(keyboardKey);
        // Accepted even when the keyboard is on no key, so that Enter does not travel on to the
        // dialog.
        event->accept();
        return;
    default:
        // Escape and the rest go on to the window.
        QWidget::keyPressEvent(event);
        return;
    }
    setCurrentKey(KeyNavigation::step(layout, keyboardKey, move));
    event->accept();
}

// Neither calls QWidget's, which would repaint the whole chart: only the
// marked key changes.
void RadicalMapView::focusInEvent(QFocusEvent *)
{
    markCurrentKey();
}

void RadicalMapView::focusOutEvent(QFocusEvent *)
{
    markCurrentKey();
}

void RadicalMapView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        // The scene keeps its own colours, so they must be taken again from the new palette before
        // the repaint.
        scene.colours = MapColours::fromPalette(palette());
        update();
    }
    QWidget::changeEvent(event);
}

void RadicalMapView::relayout()
{
    // Hit tests and repaint rectangles read mapGeometry, so whatever changes the layout or the
    // size has to come through here.
    mapGeometry = MapGeometry::compute(layout, QSizeF(size()));
    update();
}

void RadicalMapView::updateSpot(int key, int radical)
{
    // An index of -1 means nothing to repaint, which lets callers pass an empty old or new state.
    // toAlignedRect rounds outwards: 10.4 to 20.2 repaints 10 to 21, so no edge pixel stays stale.
    if (key >= 0)
        update(MapRenderer::keyPaintRect(mapGeometry, key).toAlignedRect());
    if (radical >= 0)
        update(MapRenderer::radicalPaintRect(mapGeometry, radical).toAlignedRect());
}

void RadicalMapView::highlightSpot(RadicalMapLayout::Spot spot)
{
    if (spot.key == scene.highlightedKey && spot.radical == scene.highlightedRadical)
        return;
    // Only the two spots repaint: the highlight follows every radical shown.
    updateSpot(scene.highlightedKey, scene.highlightedRadical);
    scene.highlightedKey = spot.key;
    scene.highlightedRadical = spot.radical;
    updateSpot(scene.highlightedKey, scene.highlightedRadical);
}

void RadicalMapView::highlightCode(CodeHighlight code)
{
    if (code == scene.code)
        return;
    const CodeHighlight before = std::exchange(scene.code, std::move(code));
    // Only the keys of both codes repaint, as with the highlighted spot.
    QSet<int> keys;
    // The set lets a key that is in both codes, or twice in one, repaint and speak only once.
    for (int key : before.keys() + scene.code.keys()) {
        if (key >= 0)
            keys.insert(key);
    }
    for (int key : std::as_const(keys)) {
        updateSpot(key, -1);
        if (before.positionsOf(key) != scene.code.positionsOf(key))
            tellScreenReader(this, QAccessible::NameChanged, key);
    }
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

void RadicalMapView::markCurrentKey()
{
    // A dialog shown again sends its old focus widget a focus event
    // without giving it the focus: hasFocus() tells.
    const bool focused = hasFocus();
    if (focused && keyboardKey < 0)
        keyboardKey = KeyNavigation::first(layout);
    // Without the focus the mark goes but keyboardKey stays, so the chart resumes on the same key
    // when the focus returns.
    const int marked = focused ? keyboardKey : -1;
    if (marked == scene.focusedKey)
        return;
    updateSpot(scene.focusedKey, -1);
    scene.focusedKey = marked;
    updateSpot(marked, -1);
    if (marked >= 0)
        tellScreenReader(this, QAccessible::Focus, marked);
}

// Call this after the new measures or view are in place: it compares the old state passed in with
// the members as they stand now.
void RadicalMapView::announceNewNames(const KeyMeasures &before, MapView viewBefore)
{
    for (int key : MapTexts::renamedKeys(layout, before, viewBefore, keyMeasures, scene.view))
        tellScreenReader(this, QAccessible::NameChanged, key);
}
