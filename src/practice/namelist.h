#pragma once

#include <QString>
#include <QStringList>

// The stored form of the wrong-answer collection and the saved order:
// item names, each followed by "|".
namespace NameList {

// The non-empty entries, in stored order; duplicates stay.
QStringList split(const QString &stored);

// Every non-empty name followed by "|".
QString join(const QStringList &names);

} // namespace NameList
