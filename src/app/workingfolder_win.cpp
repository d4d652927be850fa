#include "app/workingfolder.h"

#include <QDir>

#include <shlobj.h>
#include <windows.h>

// %APPDATA%\Kerudo: the roaming application data of the user, the folder the
// installer makes and its shortcut starts the program in.
std::optional<QString> WorkingFolder::perUserFolder()
{
    PWSTR roaming = nullptr;
    const HRESULT found = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming);
    QString folder;
    if (SUCCEEDED(found))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(roaming));
    CoTaskMemFree(roaming);
    if (folder.isEmpty())
        folder = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    if (folder.isEmpty())
        return std::nullopt;
    return folder + QStringLiteral("/Kerudo");
}
