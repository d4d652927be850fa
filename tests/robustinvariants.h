#pragma once

#include <QString>

class MainWindow;

namespace RobustInvariants {

// What must hold of the main window whatever came before: the practice state
// and the counters on screen agree with the list, no position lies outside
// it, and pictures come only from inside the library. Empty when all holds,
// else what does not.
QString practiceFault(const MainWindow &window, const QString &libraryRoot);

} // namespace RobustInvariants
