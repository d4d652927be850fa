#include "frame/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Placement {

QPoint centredOnDesktop(const QSize &windowSize)
{
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    return {desktop.width() / 2 - windowSize.width() / 2, desktop.height() / 2 - windowSize.height() / 2};
}

void centre(QWidget *window)
{
    window->move(centredOnDesktop(window->size()));
}

} // namespace Placement
