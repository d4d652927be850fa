#include "radicalmaker/filenamerules.h"

namespace RadicalMaker {

QChar unusableCharacterIn(const QString &text)
{
    static const QString unusable = QStringLiteral("|/\\<>:\"?*");
    for (const QChar c : text) {
        if (unusable.contains(c) || c.category() == QChar::Other_Control)
            return c;
    }
    return {};
}

QString describeCharacter(QChar c)
{
    if (c.category() == QChar::Other_Control)
        return QStringLiteral("control character U+%1")
            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return QLatin1Char('"') + c + QLatin1Char('"');
}

} // namespace RadicalMaker
