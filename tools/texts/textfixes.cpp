/*
 * Reads lists of wrong and right text and applies them by plain, case-sensitive replacement. Bad
 * lines are collected as problems, so that one reading reports them all.
 */
#include "texts/textfixes.h"

namespace Texts {

TextFixes readTextFixes(const QString &content)
{
    TextFixes result;
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The right side may be empty: the wrong text goes.
        const QStringList fields = line.split(QLatin1Char('\t'));
        // The fields aren't trimmed, so blanks belong to the text to match. An empty left side
        // would match everywhere.
        if (fields.size() != 2 || fields.at(0).isEmpty() || fields.at(0) == fields.at(1)) {
            result.problems << QStringLiteral("line %1: not wrong<TAB>right").arg(i + 1);
            continue;
        }
        result.fixes.append({i + 1, fields.at(0), fields.at(1)});
    }
    return result;
}

QString withFixes(QString text, const QVector<TextFix> &fixes, QVector<int> *used)
{
    // Counts from earlier calls are kept, so one vector can gather the matches of many texts; new
    // places start at 0.
    used->resize(fixes.size());
    for (int i = 0; i < fixes.size(); ++i) {
        (*used)[i] += text.count(fixes.at(i).wrong);
        // The fixes run in list order, and a later one sees what an earlier one wrote.
        text.replace(fixes.at(i).wrong, fixes.at(i).right);
    }
    return text;
}

} // namespace Texts
