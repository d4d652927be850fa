#include "library/itemname.h"

namespace ItemName {

namespace {

const QString kTwiceSizeMark = QStringLiteral("@2x");

int keyLength(const QString &item)
{
    if (item.isEmpty())
        return 0;
    return item.size() > 1 && item.at(0).isHighSurrogate() && item.at(1).isLowSurrogate() ? 2 : 1;
}

const QChar kEntryMark = QLatin1Char('/');
// Stored in the record: never changes.
const QString kIdentificationName = QStringLiteral("识别码");

} // namespace

bool isEntry(const QString &item)
{
    return item.contains(kEntryMark);
}

QString entryItem(const QString &set, const QString &text)
{
    return set + kEntryMark + text;
}

QString setOfEntry(const QString &item)
{
    const int mark = item.indexOf(kEntryMark);
    return mark < 0 ? QString() : item.left(mark);
}

QString codeOf(const QString &item)
{
    return isEntry(item) ? QString() : item.left(keyLength(item));
}

QString radicalOf(const QString &item)
{
    if (isEntry(item))
        return item.mid(item.indexOf(kEntryMark) + 1);
    const int start = keyLength(item);
    const int dot = item.lastIndexOf(QLatin1Char('.'));
    QString radical = item.mid(start, (dot >= start ? dot : int(item.size())) - start);
    if (radical.endsWith(kTwiceSizeMark))
        radical.chop(kTwiceSizeMark.size());
    return radical;
}

QString identificationItem(QChar key)
{
    return QString(key) + kIdentificationName;
}

bool isIdentification(const QString &item)
{
    return item.size() == kIdentificationName.size() + 1 && item.endsWith(kIdentificationName) && !isEntry(item);
}

bool isTwiceSize(const QString &item)
{
    const int dot = item.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && item.left(dot).endsWith(kTwiceSizeMark);
}

QString twiceSizeOf(const QString &path)
{
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const int suffixStart = path.lastIndexOf(QLatin1Char('.'));
    if (suffixStart <= nameStart)
        return {};
    return path.left(suffixStart) + kTwiceSizeMark + path.mid(suffixStart);
}

} // namespace ItemName
