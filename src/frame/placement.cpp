#include "frame/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace Placement {

QPoint centredOnDesktop(const QSize &windowSize)
{
    return centredOnDesktop(QGuiApplication::primaryScreen(), windowSize);
}

QPoint centredOnDesktop(const QScreen *primary, const QSize &windowSize)
{
    if (!primary)
        return {};
    const QSize desktop = primary->virtualSize();
    return {desktop.width() / 2 - windowSize.width() / 2, desktop.height() / 2 - windowSize.height() / 2};
}

void centre(QWidget *window)
{
    window->move(centredOnDesktop(window->size()));
}

std::optional<QRect> maximisedArea(const QScreen *primary)
{
    if (!primary)
        return std::nullopt;
    return primary->availableGeometry();
}

} // namespace Placement
