#include "common/toolcommandline.h"

#include <QDir>

// The installer's shortcut starts Kerudo in %APPDATA%\Kerudo, beside the
// learner's settings and record.
QString ToolCommandLine::userLibraries()
{
    return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA")) + QStringLiteral("/Kerudo/字根库");
}
