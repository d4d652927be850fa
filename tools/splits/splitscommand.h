#pragma once

#include <QStringList>

namespace Splits {

// The whole tool: reads its command line (the program name first), derives
// the splits of every GB 2312 character of the input method's table, writes
// the split table and prints its coverage of the given sets; returns the
// process exit code, a ToolCommandLine::ExitCode.
int run(const QStringList &arguments);

} // namespace Splits
