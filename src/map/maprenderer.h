#pragma once

#include "map/codehighlight.h"
#include "map/keymeasures.h"
#include "map/splithighlight.h"

#include <QColor>
#include <QRectF>
#include <QStringList>

class PictureCache;
class QPainter;
class QPalette;
class RadicalMapLayout;
struct MapGeometry;

// The colours around the keys; the keys themselves are always light, with
// dark letters, so that they read on every skin and on paper.
struct MapColours
{
    QColor background;
    QColor text;
    QColor selection;

    static MapColours fromPalette(const QPalette &palette);
    // White paper, black ink.
    static MapColours paper();
};

// Everything a paint of the map depends on.
struct MapScene
{
    const RadicalMapLayout *layout = nullptr;
    const KeyMeasures *measures = nullptr;
    MapView view = MapView::Groups;
    int highlightedKey = -1;
    int highlightedRadical = -1;
    // The keys of a code, framed like the highlighted key and numbered
    // where they come in the code.
    CodeHighlight code;
    // The radicals of a split, marked and numbered within their keys, and
    // its identification key, marked apart.
    SplitHighlight split;
    int selectedKey = -1;
    // Marked as the key the keyboard is on; -1 while the chart has no focus.
    int focusedKey = -1;
    MapColours colours = MapColours::paper();
};

// Draws the map: on screen, into the saved picture and onto the printer
// alike, so that all three look the same.
namespace MapRenderer {

// Paints the parts of scene that meet exposed. cache, where given, keeps
// the pictures scaled for a painter that is not itself scaled.
void paint(QPainter &painter, const MapScene &scene, const MapGeometry &geometry, const QRectF &exposed,
           PictureCache *cache = nullptr);

// The whole map fitted into target (aspect kept), as for a page or a file.
void paintFitted(QPainter &painter, const MapScene &scene, const QRectF &target);

// What a paint at key or radical draws beyond its rectangle: the frame of a
// highlight. The numbers of a code stay inside the key.
QRectF keyPaintRect(const MapGeometry &geometry, int key);
QRectF radicalPaintRect(const MapGeometry &geometry, int radical);
// The same for the mark of a split's radical, whose badge sits on its corner.
QRectF splitMarkPaintRect(const MapGeometry &geometry, int radical);
qreal splitBadgeHeight(const QRectF &cell);

// "正确率 87%", "中位反应 850 ms" or "未练习", one per line.
QString statsText(const RadicalStats &stats);
// The same figures as a list, for the words a screen reader says.
QStringList statsLines(const RadicalStats &stats);

} // namespace MapRenderer
