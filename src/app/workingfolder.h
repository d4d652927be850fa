#pragma once

#include <QString>

#include <optional>

// The folder the program keeps its data in: CONFIG/settings.ini, the record
// and the learner's own libraries all lie under the working folder. On Linux
// the folder it is started in is that folder (the desktop launcher starts it
// in one of its own). On Windows the program chooses:
// - an installed copy (the installer's uninstaller lies beside kerudo.exe)
//   always works in the per-user folder, %APPDATA%\Kerudo, however it was
//   started: from the Start menu, from Explorer beside kerudo.exe, from a
//   console elsewhere;
// - a portable copy works where it was started, as on Linux (from Explorer
//   that is beside kerudo.exe); where no file can be made there, beside
//   kerudo.exe; where not even there, in the per-user folder.
class WorkingFolder final
{
public:
    struct Places
    {
        QString current; // where the program was started
        QString program; // the folder of the executable
        QString perUser; // the learner's own, made when it is missing
    };

    // The name of the file the installer leaves beside the executable.
    static QString uninstallerName();

    // True when the copy in programFolder was installed, not unpacked.
    static bool isInstalled(const QString &programFolder);

    // True when a file can be made in folder, which exists. Asked by making
    // one: on Windows neither a folder's read-only mark nor its mode bits
    // tell.
    static bool takesFiles(const QString &folder);

    // The folder to work in.
    static QString choose(const Places &places);

    // Makes folder (with its parents) and makes it the current folder.
    // False, with the current folder unchanged, when it cannot.
    static bool enter(const QString &folder);

    // The learner's per-user folder where the program chooses its working
    // folder (workingfolder_win.cpp); none where the folder it is started
    // in is always the one (workingfolder_unix.cpp).
    static std::optional<QString> perUserFolder();
};
