#include "screenreader.h"

#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

// A UI Automation client (Narrator, NVDA) first asks the window for its
// provider with WM_GETOBJECT; Qt's windows platform turns its accessibility
// on as it answers. The offscreen platform has no window to ask.
bool askForAccessibilityAsAScreenReaderDoes(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return false;
    // UiaRootObjectId, from uiautomationcoreapi.h.
    constexpr LPARAM uiaRootObjectId = -25;
    SendMessageW(reinterpret_cast<HWND>(window->winId()), WM_GETOBJECT, 0, uiaRootObjectId);
    return QAccessible::isActive();
}
