/*
 * Decodes each raw name through nameOf, and create and remove both work on the result. create
 * turns away names that windowsHolds rejects, makes files and folders through Qt, and answers
 * NotHeld for the other kinds. whyNotHeld is written only with NotHeld.
 */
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

Made create(const QString &folder, const QByteArray &name, Kind kind, const QByteArray &content,
            const char **whyNotHeld)
{
    const QString entry = nameOf(name);
    // Checked before the path is built: a name such as a/b would otherwise point into another
    // folder.
    if (!windowsHolds(entry)) {
        *whyNotHeld = "Windows holds no file of such a name, so the program never meets one";
        return Made::NotHeld;
    }
    const QString path = folder + QLatin1Char('/') + entry;
    switch (kind) {
    case Kind::File: {
        QFile file(path);
        // A write that stores fewer bytes than content holds counts as failed.
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() ? Made::Yes : Made::Failed;
    }
    case Kind::Folder:
        return QDir(folder).mkdir(entry) ? Made::Yes : Made::Failed;
    case Kind::Fifo:
        *whyNotHeld = "Windows' file system holds no FIFOs: its named pipes live apart, under \\\\.\\pipe\\";
        return Made::NotHeld;
    case Kind::DanglingLink:
        *whyNotHeld = "a plain Windows account may not make symbolic links (SeCreateSymbolicLinkPrivilege), so the test cannot make one";
        return Made::NotHeld;
    }
    return Made::Failed;
}

void remove(const QString &folder, const QByteArray &name)
{
    const QString entry = nameOf(name);
    // QFile::remove does not delete folders, so rmdir gets its turn, and succeeds on an empty one.
    if (!QFile::remove(folder + QLatin1Char('/') + entry))
        QDir(folder).rmdir(entry);
}

QString nameOf(const QByteArray &name)
{
    // Invalid bytes decode to U+FFFD, the character windowsHolds looks for: the byte 0xFF before
    // .png makes create answer NotHeld.
    return QString::fromUtf8(name);
}

} // namespace RobustEntries
