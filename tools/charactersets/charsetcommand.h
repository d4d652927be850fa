#pragma once

#include <QStringList>

namespace CharacterSets {

// The whole tool: reads its command line (the program name first), chooses
// the entries of the table and writes them as a character set; returns the
// process exit code, a ToolCommandLine::ExitCode. Messages go to standard
// output and standard error.
int run(const QStringList &arguments);

} // namespace CharacterSets
