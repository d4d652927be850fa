#include "splits/splittable.h"

#include <QSet>

#include <algorithm>

namespace Splits {

QString splitTableText(const QStringList &comments, QVector<Split> splits)
{
    std::sort(splits.begin(), splits.end(),
        [](const Split &a, const Split &b) { return a.character.toUcs4() < b.character.toUcs4(); });
    QString text = QStringLiteral("# kerudo-splits %1\n").arg(kSplitTableVersion);
    for (const QString &comment : comments)
        text += QStringLiteral("# ") + comment + QLatin1Char('\n');
    for (const Split &split : splits) {
        text += split.line() + QLatin1Char('\n');
        if (!split.omitted.isEmpty())
            text += QStringLiteral("#省\t%1\t%2\n").arg(split.character, split.omitted);
    }
    return text;
}

QString coverageLine(const QString &setName, const QStringList &characters, const QSet<QString> &split)
{
    const auto covered = std::count_if(
        characters.cbegin(), characters.cend(), [&split](const QString &c) { return split.contains(c); });
    const double percent = characters.isEmpty() ? 0.0 : 100.0 * double(covered) / double(characters.size());
    return QStringLiteral("%1: %2 of %3 (%4 %)")
        .arg(setName)
        .arg(covered)
        .arg(characters.size())
        .arg(percent, 0, 'f', 1);
}

} // namespace Splits
