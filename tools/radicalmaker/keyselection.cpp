#include "radicalmaker/keyselection.h"

namespace RadicalMaker {

std::optional<KeySelection> KeySelection::parse(const QString &text, QString *error)
{
    if (text.isEmpty()) {
        *error = QStringLiteral("the key list is empty");
        return std::nullopt;
    }
    KeySelection selection;
    selection.everyKey = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar first = text.at(i);
        const bool isRange = i + 2 < text.size() && text.at(i + 1) == QLatin1Char('-');
        const QChar last = isRange ? text.at(i + 2) : first;
        if (last < first) {
            *error = QStringLiteral("the range \"%1-%2\" runs backwards").arg(QString(first), QString(last));
            return std::nullopt;
        }
        selection.ranges.append({first, last});
        if (isRange)
            i += 2;
    }
    return selection;
}

bool KeySelection::contains(const QString &key) const
{
    if (everyKey)
        return true;
    if (key.size() != 1)
        return false;
    const QChar c = key.at(0);
    for (const Range &range : ranges) {
        if (range.first <= c && c <= range.last)
            return true;
    }
    return false;
}

} // namespace RadicalMaker
