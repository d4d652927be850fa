#pragma once

#include <QString>

// What the windows show for a name Kerudo stores. The sets the program makes
// itself, 全部字根 and the libraries that come with Kerudo are shown in the
// language in force; every other name is the learner's own folder and is
// shown as it is. The stored name never changes: settings, records and the
// folders on disk keep it.
namespace ShownNames {

QString set(const QString &storedName);
// own: the learner's own library, whose name is theirs even when it is the
// same as a bundled one's.
QString library(const QString &storedName, bool own = false);

} // namespace ShownNames
