#include "app/workingfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

QString WorkingFolder::uninstallerName()
{
    // Written by packaging/windows/kerudo.nsi (WriteUninstaller).
    return QStringLiteral("uninstall.exe");
}

bool WorkingFolder::isInstalled(const QString &programFolder)
{
    return QFileInfo(QDir(programFolder).filePath(uninstallerName())).isFile();
}

bool WorkingFolder::takesFiles(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("kerudo-probe-XXXXXX")));
    return probe.open(); // removed again as it goes
}

QString WorkingFolder::choose(const Places &places)
{
    if (isInstalled(places.program))
        return places.perUser;
    if (takesFiles(places.current))
        return places.current;
    if (takesFiles(places.program))
        return places.program;
    return places.perUser;
}

bool WorkingFolder::enter(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    return QDir::setCurrent(folder);
}
