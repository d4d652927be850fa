#pragma once

#include "map/keymeasures.h"
#include "map/mapgeometry.h"
#include "map/maprenderer.h"
#include "map/picturecache.h"
#include "map/radicalmaplayout.h"

#include <QWidget>

// The chart of the radical map on screen. Holds the map and the record;
// clicking a key selects it, and one key with one radical can be
// highlighted at a time. With the focus, the arrow keys walk the keys and
// Enter or Space selects the one they are on; a screen reader finds each
// key as a child of the chart.
class RadicalMapView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(RadicalMapView)

public:
    explicit RadicalMapView(QWidget *parent = nullptr);

    void setMap(RadicalMapLayout layout);
    void setStatistics(const QVector<RadicalStats> &stats);
    void setView(MapView view);
    // The key of item and its radical; empty or unknown items clear it.
    // Either an item or a code is highlighted: each call clears the other.
    void setHighlightedItem(const QString &item);
    // The keys of code, numbered in its order; empty highlights nothing.
    void setHighlightedCode(const QString &code);
    // The radicals of split marked within their keys; an unknown split marks nothing.
    void setHighlightedSplit(const Split &split);
    void selectKey(int key);
    // The key the keyboard is on, marked while the chart has the focus.
    void setCurrentKey(int key);

    const RadicalMapLayout &mapLayout() const { return layout; }
    const KeyMeasures &measures() const { return keyMeasures; }
    const MapGeometry &geometry() const { return mapGeometry; }
    MapView view() const { return scene.view; }
    int highlightedKey() const { return scene.highlightedKey; }
    int highlightedRadical() const { return scene.highlightedRadical; }
    const CodeHighlight &highlightedCode() const { return scene.code; }
    const SplitHighlight &highlightedSplit() const { return scene.split; }
    int selectedKey() const { return scene.selectedKey; }
    // -1 until the keyboard or a click has been on a key of this map.
    int currentKey() const { return keyboardKey; }

    // The map as saved or printed: this view's colouring on paper colours,
    // with no highlight, selection or focus mark.
    MapScene paperScene() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void keySelected(int key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void relayout();
    void updateSpot(int key, int radical);
    void highlightSpot(RadicalMapLayout::Spot spot);
    // Repaints the keys of the code before and of code, and tells a screen
    // reader which keys' numbers changed.
    void highlightCode(CodeHighlight code);
    // Moves the focus mark to where the keyboard is, or takes it away
    // without the focus, and tells a screen reader.
    void markCurrentKey();
    // Tells a screen reader which keys' names changed from those under the
    // measures and view before.
    void announceNewNames(const KeyMeasures &before, MapView viewBefore);

    RadicalMapLayout layout;
    KeyMeasures keyMeasures;
    MapGeometry mapGeometry;
    MapScene scene;
    PictureCache pictures;
    int keyboardKey = -1;
};
