#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace Placement {

// Top-left corner that centres a window of the given size on the whole
// desktop (all screens together), halves rounded toward zero.
QPoint centredOnDesktop(const QSize &windowSize);

void centre(QWidget *window);

} // namespace Placement
