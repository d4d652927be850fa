#include "charactersets/splitfile.h"

#include <QRegularExpression>
#include <QStringList>

namespace CharacterSets {

QHash<QChar, QString> keyRadicals(const QString &radicalTable)
{
    static const QRegularExpression keyLine(QStringLiteral("^([a-z])\\s+(\\S+)\\s*$"));
    QHash<QChar, QString> radicals;
    for (const QString &line : radicalTable.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = keyLine.match(line.trimmed());
        if (!match.hasMatch())
            continue;
        const QChar key = match.captured(1).at(0);
        if (!radicals.contains(key))
            radicals.insert(key, match.captured(2));
    }
    return radicals;
}

QByteArray splitFileText(const SetSource &source, const QString &radicalTableName,
                         const QVector<ChosenEntry> &entries, const QHash<QChar, QString> &radicals, int *leftOut)
{
    QString text = QStringLiteral("# kerudo-splits 1\n");
    text += QStringLiteral("# The splits of a library for Kerudo, made by kerudo-charset: each character's\n"
                           "# code spelled out with the radicals its keys name in %1.\n")
                .arg(radicalTableName);
    text += QStringLiteral("# Source: %1\n").arg(source.table);
    if (!source.licence.isEmpty())
        text += QStringLiteral("# Licence: %1\n").arg(source.licence);
    int skipped = 0;
    for (const ChosenEntry &entry : entries) {
        const QString code = entry.codes.value(0);
        const bool character = entry.text.size() == 1 || (entry.text.size() == 2 && entry.text.at(0).isHighSurrogate());
        QStringList parts;
        for (const QChar key : code) {
            const QString radical = radicals.value(key);
            if (radical.isEmpty())
                break;
            parts << radical + QLatin1Char(':') + key;
        }
        // Kerudo reads codes of up to five keys.
        if (!character || code.isEmpty() || parts.size() != code.size() || code.size() > 5) {
            ++skipped;
            continue;
        }
        text += entry.text + QLatin1Char('\t') + parts.join(QLatin1Char(' ')) + QStringLiteral("\t\n");
    }
    if (leftOut)
        *leftOut = skipped;
    return text.toUtf8();
}

} // namespace CharacterSets
