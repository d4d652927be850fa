#include "radicalmaker/drawingplatform.h"

#include <QByteArray>

namespace RadicalMaker {

// Windows' own platform needs no display, and only it reads the system's
// fonts: offscreen's font database there knows none but those in Qt's own
// lib/fonts folder. So offscreen, even when asked for, is not taken.
void chooseDrawingPlatform()
{
    if (qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qunsetenv("QT_QPA_PLATFORM");
}

} // namespace RadicalMaker
