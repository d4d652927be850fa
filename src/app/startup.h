#pragma once

class QApplication;

namespace Startup {

// What must be set before the QApplication exists: high-DPI scaling as Qt 6
// always does it, with fractional factors (125 %, 150 %) taken as they are
// rather than rounded, so the windows look alike on Qt 5 and Qt 6.
void beforeApplication();

// Everything that comes before the main window: the toolkit's Chinese texts,
// the remembered settings and the remembered skin.
void prepare(QApplication &app);

} // namespace Startup
