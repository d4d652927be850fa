#include "app/workingfolder.h"

// The folder the program is started in is its working folder: the desktop
// launcher (packaging/kerudo-launcher.sh.in) starts it in one of its own,
// and whoever starts it by hand chooses theirs.
std::optional<QString> WorkingFolder::perUserFolder()
{
    return std::nullopt;
}
