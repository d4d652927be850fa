#pragma once

class QApplication;

namespace Startup {

// Everything that comes before the main window: the toolkit's Chinese texts,
// the remembered settings and the remembered skin.
void prepare(QApplication &app);

} // namespace Startup
