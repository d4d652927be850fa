#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

#include <optional>

class QScreen;
class QWidget;

namespace Placement {

// Top-left corner that centres a window of the given size on the whole
// desktop (all screens together), halves rounded toward zero. Where the
// toolkit reports no screen, the window stays at the origin.
QPoint centredOnDesktop(const QSize &windowSize);
QPoint centredOnDesktop(const QScreen *primary, const QSize &windowSize);

void centre(QWidget *window);


// Top-left corner of a companion window (the statistics, the radical map)
// of the given frame size, opened beside the main window. All rectangles are
// frame geometries in desktop coordinates.
//
// Where the available area has room, the companion covers none of the main
// window: it goes to its right, below, to its left or above it, in that
// order, a small gap away, aligned with the main window's top (beside) or
// left edge (below, above) and slid along that edge to stay on the screen.
// Where there is no such room, it covers as little as it can of keepVisible
// (the parts the learner works with), then of the main window.
//
// The companion always lies inside the available area; one larger than the
// area keeps its top-left corner there.
QPoint companionPosition(const QRect &available, const QRect &mainWindow, const QSize &companion,
                         const QVector<QRect> &keepVisible);

// Whether a remembered frame can be shown where it was: its title strip lies
// wholly on the screens present, so the window can still be grabbed. A
// place on a screen that has gone is not.
bool fitsOnScreens(const QRect &remembered, const QVector<QRect> &availableAreas);

} // namespace Placement
