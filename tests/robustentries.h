#pragma once

#include <QByteArray>
#include <QString>

// Entries of a set folder made from names given as raw bytes, as Linux's
// file system keeps them; Windows keeps names in UTF-16, and the bytes are
// read there as UTF-8. robustentries_unix.cpp and robustentries_win.cpp
// make them.
namespace RobustEntries {

enum class Kind { File, Folder, Fifo, DanglingLink };

enum class Made {
    Yes,
    Failed,
    // The system holds no such entry, so the program never meets one; why
    // is said in create's last argument.
    NotHeld,
};

Made create(const QString &folder, const QByteArray &name, Kind kind, const QByteArray &content,
            const char **whyNotHeld);

// Removes what create made, which QTemporaryDir cannot always do: on Linux a
// name that is no valid UTF-8 cannot be named through the toolkit.
void remove(const QString &folder, const QByteArray &name);

// The name as the toolkit lists it.
QString nameOf(const QByteArray &name);

} // namespace RobustEntries
