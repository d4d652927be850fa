#include "settings/settings.h"

void Settings::switchLibrary(const QString &chosen)
{
    if (chosen == library)
        return;
    // A library left as it started needs no entry of its own.
    if (progress.isUntouched())
        otherLibraries.remove(library);
    else
        otherLibraries.insert(library, progress);
    progress = otherLibraries.take(chosen);
    library = chosen;
}
