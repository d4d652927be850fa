#include "radicalmaker/drawingplatform.h"

#include <QByteArray>

namespace RadicalMaker {

// The tool draws into images only, so it runs in builds and on servers
// without a display; offscreen still reads the fonts through fontconfig.
void chooseDrawingPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace RadicalMaker
