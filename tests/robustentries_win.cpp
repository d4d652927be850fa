#include "robustentries.h"

#include <QDir>
#include <QFile>

namespace RobustEntries {

namespace {

// What no Windows file name holds: the separators, the characters the
// system keeps for patterns and devices, and control characters.
bool windowsHolds(const QString &name)
{
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    }
    // Bytes that are no valid UTF-8 name no UTF-16 file.
    return !name.contains(QChar::ReplacementCharacter);
}

} // namespace

Made create(const QString &folder, const QByteArray &name, Kind kind, const QByteArray &content)
{
    const QString entry = nameOf(name);
    if (!windowsHolds(entry))
        return Made::NotHeld;
    const QString path = folder + QLatin1Char('/') + entry;
    switch (kind) {
    case Kind::File: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() ? Made::Yes : Made::Failed;
    }
    case Kind::Folder:
        return QDir(folder).mkdir(entry) ? Made::Yes : Made::Failed;
    // Windows' file system has no FIFOs (its named pipes live apart, under
    // \\.\pipe\), and a symbolic link needs a privilege a learner's account
    // does not have.
    case Kind::Fifo:
    case Kind::DanglingLink:
        return Made::NotHeld;
    }
    return Made::Failed;
}

void remove(const QString &folder, const QByteArray &name)
{
    const QString entry = nameOf(name);
    if (!QFile::remove(folder + QLatin1Char('/') + entry))
        QDir(folder).rmdir(entry);
}

QString nameOf(const QByteArray &name)
{
    return QString::fromUtf8(name);
}

} // namespace RobustEntries
