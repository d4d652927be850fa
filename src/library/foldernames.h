#pragma once

#include <QString>
#include <QStringList>

namespace FolderNames {

// The names of everything in folder, unsorted: files, folders, links and
// special files, but neither "." nor ".." nor hidden entries. What
// QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot lists, without
// the file information QDir builds for each entry, which costs many times
// the listing itself in a folder of thousands of pictures. Empty when the
// folder cannot be read.
QStringList of(const QString &folder);

} // namespace FolderNames
