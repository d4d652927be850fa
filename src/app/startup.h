#pragma once

#include "settings/settings.h"

#include <QString>

class QApplication;

namespace Startup {

// What must be set before the QApplication exists: high-DPI scaling as Qt 6
// always does it, with fractional factors (125 %, 150 %) taken as they are
// rather than rounded, so the windows look alike on Qt 5 and Qt 6.
// Also keeps Qt from loading OpenGL on X11 (drawWithoutOpenGL).
void beforeApplication();

// Turns off Qt's OpenGL integration on X11 unless the user chose one.
void drawWithoutOpenGL();

// Where the program chooses its working folder (on Windows: see
// WorkingFolder), makes it the current folder. Before anything is read.
void enterWorkingFolder();

// Everything that comes before the main window: the language (the learner's
// choice or the locale's), the remembered skin. Gives the remembered settings.
Settings prepare(QApplication &app);

// Tells the learner that a copy of the program holds the settings folder
// but does not answer, so that this start ends with a word. Modal.
void tellFirstCopyDoesNotAnswer();

// The words of that notice.
QString firstCopyDoesNotAnswerText();

} // namespace Startup
