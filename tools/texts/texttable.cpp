/*
 * Reads the table line by line into checked TextLine records. A line is split at its tabs, its
 * name is checked, and readChoice sorts the third field by its form into a range, a source choice
 * or titles. A line that fails goes into problems with its number and is left out of texts, and
 * reading goes on. Ranges are checked for order here, but whether the entries exist is for
 * assembleText to find out.
 */
#include "texts/texttable.h"

#include "common/namerules.h"

#include <QRegularExpression>
#include <QSet>

namespace Texts {

namespace {

    const QRegularExpression kRange(QStringLiteral("^#(\\d+)-(\\d+)$"));
    // The pattern can't hold blanks, and exactly one blank stands before the range.
    const QRegularExpression kSourceRange(QStringLiteral("^([=~])(\\S+) (\\d+)-(\\d+)$"));

    // The choice of one line, or why it cannot be read.
    QString readChoice(const QString &text, TextLine *line)
    {
        int firstNumber = 0;
        int lastNumber = 0;
        if (const QRegularExpressionMatch range = kRange.match(text); range.hasMatch()) {
            line->choice = Choice::Range;
            firstNumber = range.captured(1).toInt();
            lastNumber = range.captured(2).toInt();
        } else if (const QRegularExpressionMatch source = kSourceRange.match(text); source.hasMatch()) {
            line->choice = source.captured(1) == QLatin1String("=") ? Choice::SourceIs : Choice::SourceHolds;
            line->pattern = source.captured(2);
            firstNumber = source.captured(3).toInt();
            lastNumber = source.captured(4).toInt();
        } else {
            // Whatever has neither form is taken as titles, so "#5" without a second number asks
            // for a poem titled "#5".
            line->choice = Choice::Titles;
            line->titles = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            return line->titles.isEmpty() ? QStringLiteral("no title chosen") : QString();
        }
        // toInt() gives 0 for a number too large for an int, so "#3-99999999999" becomes 3 to 0
        // and is turned down here.
        if (firstNumber < 1 || lastNumber < firstNumber)
            return QStringLiteral("the range %1-%2 is empty").arg(firstNumber).arg(lastNumber);
        line->first = firstNumber;
        line->last = lastNumber;
        return {};
    }

} // namespace

TextTable readTextTable(const QString &content)
{
    TextTable table;
    QSet<QString> names;
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming also takes off the carriage return of a Windows line end.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        // Skipping empty fields allows several tabs in a row, so columns can be lined up.
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (fields.size() != 3) {
            table.problems << where + QStringLiteral("not name<TAB>file<TAB>choice");
            continue;
        }
        TextLine text;
        text.lineNumber = i + 1;
        text.name = fields.at(0).trimmed();
        text.file = fields.at(1).trimmed();
        if (const QString problem = NameRules::setNameProblem(text.name); !problem.isEmpty()) {
            table.problems << where + problem;
            continue;
        }
        // Each name becomes a file name, so a second text would overwrite the first.
        if (names.contains(text.name)) {
            table.problems << where + QStringLiteral("the text %1 is named twice").arg(text.name);
            continue;
        }
        if (const QString problem = readChoice(fields.at(2).trimmed(), &text); !problem.isEmpty()) {
            table.problems << where + problem;
            continue;
        }
        // The name is taken once the whole line is good; a rejected line doesn't make a later one
        // a duplicate.
        names.insert(text.name);
        table.texts.append(text);
    }
    return table;
}

} // namespace Texts
