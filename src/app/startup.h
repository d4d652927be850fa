#pragma once

#include "settings/settings.h"

class QApplication;

namespace Startup {

// What must be set before the QApplication exists: high-DPI scaling as Qt 6
// always does it, with fractional factors (125 %, 150 %) taken as they are
// rather than rounded, so the windows look alike on Qt 5 and Qt 6.
void beforeApplication();

// Everything that comes before the main window: the toolkit's Chinese texts,
// the remembered skin. Gives the remembered settings.
Settings prepare(QApplication &app);

} // namespace Startup
