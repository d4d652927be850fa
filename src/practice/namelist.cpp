#include "practice/namelist.h"

namespace NameList {

namespace {
constexpr QChar kSeparator = QLatin1Char('|');
}

QStringList split(const QString &stored)
{
    return stored.split(kSeparator, Qt::SkipEmptyParts);
}

QString join(const QStringList &names)
{
    QString stored;
    for (const QString &name : names) {
        // Two appends, not "+= name + kSeparator": the string builder
        // reserves the exact new size each time, which copies the whole
        // text at every entry where realloc cannot grow in place.
        if (!name.isEmpty())
            stored.append(name).append(kSeparator);
    }
    return stored;
}

} // namespace NameList
