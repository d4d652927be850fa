#pragma once

#include <QStringList>

namespace RadicalMaker {

// The whole tool: reads its command line (the program name first), renders
// the table into a set folder and returns the process exit code, a
// ToolCommandLine::ExitCode. Messages go to standard output and standard
// error. Needs a QGuiApplication for fonts.
int run(const QStringList &arguments);

} // namespace RadicalMaker
