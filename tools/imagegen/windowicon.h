#pragma once

#include <QImage>

// The program's icon: nine white squares in a three-by-three grid on a black
// square.
QImage windowIcon(const QSize &size);
