#pragma once

#include <QStringList>

namespace RadicalMaker {

enum ExitCode {
    Done = 0,
    // The table has errors, selects nothing, or a radical cannot be drawn.
    BadTable = 1,
    BadCommandLine = 2,
    // A table, font or picture file could not be read or written.
    FileProblem = 3,
};

// The whole tool: reads its command line (the program name first), renders
// the table into a set folder and returns the process exit code. Messages go
// to standard output and standard error. Needs a QGuiApplication for fonts.
int run(const QStringList &arguments);

} // namespace RadicalMaker
