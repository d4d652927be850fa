#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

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

// The area a maximised window takes; nothing where there is no screen.
std::optional<QRect> maximisedArea(const QScreen *primary);

} // namespace Placement
