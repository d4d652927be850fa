#pragma once

#include <QStringList>

// The file names (without folders) of the shared libraries mapped into this
// process: from /proc on Linux, from the process's module list on Windows.
QStringList loadedLibraries();
