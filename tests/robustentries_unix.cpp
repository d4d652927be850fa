/*
 * Makes and removes entries through calls that take the path as raw bytes, so a name that is no
 * valid UTF-8 reaches the file system unchanged. create and remove build that path the same way,
 * so both reach the same entry.
 */
#include "robustentries.h"

#include <QFile>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace RobustEntries {

namespace {

QByteArray pathOf(const QString &folder, const QByteArray &name)
{
    return QFile::encodeName(folder) + '/' + name;
}

} // namespace

Made create(const QString &folder, const QByteArray &name, Kind kind, const QByteArray &content,
            const char ** /*whyNotHeld: Linux holds every entry made here*/)
{
    const QByteArray path = pathOf(folder, name);
    bool made = false;
    switch (kind) {
    case Kind::File: {
        std::ofstream file(path.constData(), std::ios::binary);
        file.write(content.constData(), content.size());
        made = bool(file);
        break;
    }
    case Kind::Folder:
        made = ::mkdir(path.constData(), 0755) == 0;
        break;
    case Kind::Fifo:
        made = ::mkfifo(path.constData(), 0644) == 0;
        break;
    case Kind::DanglingLink:
        // The relative target is looked up in the link's own folder, so the link dangles only
        // while no nowhere.png lies there.
        made = ::symlink("nowhere.png", path.constData()) == 0;
        break;
    }
    return made ? Made::Yes : Made::Failed;
}

void remove(const QString &folder, const QByteArray &name)
{
    const QByteArray path = pathOf(folder, name);
    // unlink fails on a folder, which rmdir then removes if it is empty.
    if (::unlink(path.constData()) != 0)
        ::rmdir(path.constData());
}

QString nameOf(const QByteArray &name)
{
    return QFile::decodeName(name);
}

} // namespace RobustEntries
