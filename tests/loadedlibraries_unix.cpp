#include "loadedlibraries.h"

#include <QFile>
#include <QFileInfo>

QStringList loadedLibraries()
{
    QStringList names;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return names;
    // Each line ends in the mapped file's path, when there is one.
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int path = line.indexOf('/');
        if (path < 0)
            continue;
        const QString name = QFileInfo(QString::fromLocal8Bit(line.mid(path))).fileName();
        if (!names.contains(name))
            names << name;
    }
    return names;
}
