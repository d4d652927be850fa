#include "radicalmaker/radicaltable.h"

#include "common/namerules.h"

#include <QHash>
#include <QRegularExpression>

namespace RadicalMaker {

namespace {

    QString keyProblem(const QString &key)
    {
        if (key.size() == 2 && key.at(0).isHighSurrogate())
            return QStringLiteral("key \"%1\" lies outside the Basic Multilingual Plane; "
                                  "a key must be a single UTF-16 character")
                .arg(key);
        if (key.size() != 1)
            return QStringLiteral("key \"%1\" must be a single character").arg(key);
        if (key == QLatin1String("."))
            return QStringLiteral("\".\" cannot be a key: a file name starting with a dot is hidden "
                                  "and Kerudo would not list it");
        if (const QChar c = NameRules::unusableCharacterIn(key); !c.isNull())
            return QStringLiteral("%1 cannot be a key: a picture's file name cannot hold it").arg(NameRules::describeCharacter(c));
        return {};
    }

    QString radicalProblem(const QString &radical)
    {
        if (const QChar c = NameRules::unusableCharacterIn(radical); !c.isNull())
            return QStringLiteral("radical \"%1\" holds %2, which a picture's file name cannot hold")
                .arg(radical, NameRules::describeCharacter(c));
        return {};
    }

    const QString kStrokesField = QStringLiteral("笔顺:");

    // "笔顺:hsz,hzs": one or more ways of writing the radical.
    QString readStrokes(const QString &field, TableEntry *entry)
    {
        static const QRegularExpression kWays(QStringLiteral("^[hspnz]+(,[hspnz]+)*$"));
        const QString ways = field.mid(kStrokesField.size());
        if (!kWays.match(ways).hasMatch())
            return QStringLiteral("bad strokes \"%1\": write 笔顺: and the letters h s p n z, "
                                  "several ways separated by commas")
                .arg(ways);
        entry->strokes = ways.split(QLatin1Char(','));
        return {};
    }

    // Tags, the strokes, then an optional "=" and the shape's description;
    // an empty message when they are fine.
    QString restOfLine(const QStringList &fields, TableEntry *entry)
    {
        int i = 0;
        for (; i < fields.size() && fields.at(i).size() > 1 && fields.at(i).startsWith(QLatin1Char('@')); ++i)
            entry->tags.append(fields.at(i).mid(1));
        if (i < fields.size() && fields.at(i).startsWith(kStrokesField)) {
            if (const QString problem = readStrokes(fields.at(i), entry); !problem.isEmpty())
                return problem;
            ++i;
        }
        if (i == fields.size())
            return {};
        if (fields.at(i) != QLatin1String("=")) {
            return QStringLiteral("too many fields: write one key and one radical a line, then tags such as "
                                  "@group, 笔顺: and the strokes, or \"=\" and a shape (comments go on lines "
                                  "of their own)");
        }
        QString problem;
        entry->shape = ShapeDescription::parse(fields.mid(i + 1), &problem);
        if (!entry->shape)
            return QStringLiteral("bad shape description: ") + problem;
        return {};
    }

    bool isComment(const QString &simplifiedLine)
    {
        return simplifiedLine.startsWith(QLatin1Char('#'));
    }

} // namespace

QString TableEntry::fileName() const
{
    return key + radical + QStringLiteral(".png");
}

RadicalTable RadicalTable::parse(const QByteArray &text)
{
    RadicalTable table;
    QHash<QString, int> firstLineOf;
    const QList<QByteArray> lines = text.split('\n');

    for (int index = 0; index < lines.size(); ++index) {
        const int lineNumber = index + 1;
        QByteArray bytes = lines.at(index);
        if (index == 0 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);

        // Invalid UTF-8 decodes to replacement characters, which do not
        // encode back to the same bytes.
        const QString decoded = QString::fromUtf8(bytes);
        const QString line = decoded.simplified();
        if (decoded.toUtf8() != bytes) {
            table.problems.append({lineNumber, QStringLiteral("not valid UTF-8")});
            continue;
        }
        if (line.isEmpty() || isComment(line))
            continue;

        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 1) {
            table.problems.append({lineNumber, QStringLiteral("missing radical after key \"%1\"").arg(fields.at(0))});
            continue;
        }

        TableEntry entry{fields.at(0), fields.at(1), lineNumber, {}, {}, {}};
        QString problem = restOfLine(fields.mid(2), &entry);
        if (!problem.isEmpty()) {
            table.problems.append({lineNumber, problem});
            continue;
        }
        problem = keyProblem(entry.key);
        if (problem.isEmpty())
            problem = radicalProblem(entry.radical);
        if (problem.isEmpty()) {
            const auto first = firstLineOf.constFind(entry.fileName());
            if (first != firstLineOf.constEnd())
                problem =
                    QStringLiteral("\"%1 %2\" repeats line %3").arg(entry.key, entry.radical, QString::number(*first));
        }
        if (!problem.isEmpty()) {
            table.problems.append({lineNumber, problem});
            continue;
        }
        firstLineOf.insert(entry.fileName(), lineNumber);
        table.entries.append(entry);
    }
    return table;
}

} // namespace RadicalMaker
