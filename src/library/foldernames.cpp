#include "library/foldernames.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <dirent.h>
#else
#include <QDirIterator>
#endif

namespace FolderNames {

#ifdef Q_OS_UNIX

QStringList of(const QString &folder)
{
    QStringList names;
    DIR *directory = opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return names;
    while (const dirent *entry = readdir(directory)) {
        // Hidden names, "." and ".." among them, start with a dot.
        if (entry->d_name[0] != '.')
            names.append(QFile::decodeName(entry->d_name));
    }
    closedir(directory);
    return names;
}

#else

// Elsewhere hidden is a file attribute, which QDirIterator reads.
QStringList of(const QString &folder)
{
    QStringList names;
    // An empty name is no folder, as for opendir(); QDirIterator would list
    // the working folder.
    if (folder.isEmpty())
        return names;
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        names.append(entries.fileName());
    }
    return names;
}

#endif

} // namespace FolderNames
