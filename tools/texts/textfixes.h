#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace Texts {

// A mend after a conversion: where the converter wrote wrong, the right text.
struct TextFix
{
    int lineNumber = 0;
    QString wrong;
    QString right;
};

struct TextFixes
{
    QVector<TextFix> fixes;
    // "line 3: ..." for each line that is no pair.
    QStringList problems;
};

// Reads "wrong<TAB>right" lines, where right may be empty; "#" starts a
// comment line.
TextFixes readTextFixes(const QString &content);

// The text with every fix made; *used counts how often each fix matched,
// in the order of the list.
QString withFixes(QString text, const QVector<TextFix> &fixes, QVector<int> *used);

} // namespace Texts
