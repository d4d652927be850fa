#include "common/toolcommandline.h"

#include <QStandardPaths>

// The Debian launcher starts Kerudo in $XDG_DATA_HOME/kerudo.
QString ToolCommandLine::userLibraries()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/kerudo/字根库");
}
