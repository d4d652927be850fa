#include "charactersets/tablereader.h"

#include <memory>

namespace CharacterSets {

namespace {

    // One line of a table as text, or why it is no text.
    class LineDecoder final
    {
    public:
        // False when the line is bad; *problem then says why.
        bool decode(QByteArray bytes, QString *line, QString *problem)
        {
            if (first && bytes.startsWith("\xEF\xBB\xBF"))
                bytes.remove(0, 3);
            first = false;
            while (bytes.endsWith('\n') || bytes.endsWith('\r'))
                bytes.chop(1);
            if (bytes.contains('\0')) {
                *problem = QStringLiteral("holds a NUL character");
                return false;
            }
            *line = QString::fromUtf8(bytes);
            // Invalid UTF-8 decodes to replacement characters, which do not
            // encode back to the same bytes.
            if (line->toUtf8() != bytes) {
                *problem = QStringLiteral("not valid UTF-8");
                return false;
            }
            return true;
        }

    private:
        bool first = true;
    };

    QString codeProblem(const QString &code)
    {
        if (code.isEmpty())
            return QStringLiteral("empty code");
        for (const QChar c : code) {
            if (c.unicode() > 0x7e)
                return QStringLiteral("code \"%1\" holds a non-ASCII character").arg(code);
            if (c.unicode() <= 0x20)
                return QStringLiteral("code \"%1\" holds a blank or control character").arg(code);
        }
        return {};
    }

    QString textProblem(const QString &text)
    {
        if (text.trimmed().isEmpty())
            return QStringLiteral("empty entry");
        if (text.trimmed() != text)
            return QStringLiteral("entry \"%1\" begins or ends with a blank").arg(text);
        return {};
    }

    // Rime writes "99%" for shares of a reading; an empty field is no weight.
    std::optional<double> weightOf(QString field)
    {
        field = field.trimmed();
        if (field.isEmpty())
            return 0.0;
        if (field.endsWith(QLatin1Char('%')))
            field.chop(1);
        bool ok = false;
        const double weight = field.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return weight;
    }

    bool isBlank(const QString &line) { return line.trimmed().isEmpty(); }

    // Adds one entry; an empty message when the fields were fine.
    QString addEntry(
        CodeTable &table, const QString &text, const QString &code, const QString &weightField = QString())
    {
        if (QString problem = textProblem(text); !problem.isEmpty())
            return problem;
        if (QString problem = codeProblem(code); !problem.isEmpty())
            return problem;
        const std::optional<double> weight = weightOf(weightField);
        if (!weight)
            return QStringLiteral("weight \"%1\" is not a number").arg(weightField);
        table.add(text, code, *weight);
        return {};
    }

    // The reading of one format: takes each decoded line in turn.
    class FormatReader
    {
    public:
        virtual ~FormatReader() = default;
        // An empty message when the line is fine or not part of the table.
        virtual QString take(const QString &line, CodeTable &table) = 0;
    };

    QString licenceIn(const QString &commentLine)
    {
        QString text = commentLine;
        while (text.startsWith(QLatin1Char('#')))
            text.remove(0, 1);
        text = text.trimmed();
        for (const QLatin1String word : {QLatin1String("license:"), QLatin1String("licence:")}) {
            if (text.startsWith(word, Qt::CaseInsensitive))
                return text.mid(word.size()).trimmed();
        }
        return {};
    }

    class RimeReader final : public FormatReader
    {
    public:
        QString take(const QString &line, CodeTable &table) override
        {
            if (inHeader)
                return takeHeader(line, table);
            if (isBlank(line) || line.startsWith(QLatin1Char('#')))
                return {};
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() < 2)
                return QStringLiteral("no tab between the text and the code");
            if (textColumn >= fields.size() || codeColumn >= fields.size())
                return QStringLiteral("fewer fields than the header's columns");
            return addEntry(table, fields.at(textColumn), fields.at(codeColumn),
                weightColumn >= 0 && weightColumn < fields.size() ? fields.at(weightColumn) : QString());
        }

    private:
        QString takeHeader(const QString &line, CodeTable &table)
        {
            if (line == QLatin1String("...")) {
                inHeader = false;
                if (!columns.isEmpty())
                    return useColumns();
                return {};
            }
            if (line.startsWith(QLatin1Char('#'))) {
                if (table.licence.isEmpty())
                    table.licence = licenceIn(line);
                return {};
            }
            const QString trimmed = line.trimmed();
            if (line.startsWith(QLatin1String("columns:"))) {
                inColumns = true;
                columns.clear();
            } else if (inColumns && trimmed.startsWith(QLatin1Char('-'))) {
                columns.append(trimmed.mid(1).trimmed());
            } else {
                inColumns = false;
            }
            return {};
        }

        QString useColumns()
        {
            textColumn = int(columns.indexOf(QStringLiteral("text")));
            codeColumn = int(columns.indexOf(QStringLiteral("code")));
            weightColumn = int(columns.indexOf(QStringLiteral("weight")));
            if (textColumn < 0 || codeColumn < 0) {
                textColumn = codeColumn = 0;
                return QStringLiteral("the header's columns name no text and code");
            }
            return {};
        }

        bool inHeader = true;
        bool inColumns = false;
        QStringList columns;
        // Rime's own order when the header names none.
        int textColumn = 0;
        int codeColumn = 1;
        int weightColumn = 2;
    };

    class IbusReader final : public FormatReader
    {
    public:
        QString take(const QString &line, CodeTable &table) override
        {
            // ibus-table's own comment mark; a code may begin with a single #.
            if (isBlank(line) || line.startsWith(QLatin1String("###")))
                return {};
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith(QLatin1String("BEGIN_")) || trimmed.startsWith(QLatin1String("END_"))) {
                section = trimmed.startsWith(QLatin1String("BEGIN_")) ? trimmed.mid(6) : QString();
                return {};
            }
            if (section == QLatin1String("DEFINITION")) {
                const int equals = int(trimmed.indexOf(QLatin1Char('=')));
                if (equals > 0 && trimmed.left(equals).trimmed().compare(QLatin1String("LICENSE"), Qt::CaseInsensitive) == 0)
                    table.licence = trimmed.mid(equals + 1).trimmed();
                return {};
            }
            if (section != QLatin1String("TABLE"))
                return {};
            const QStringList fields = line.split(QLatin1Char('\t'));
            if (fields.size() < 2)
                return QStringLiteral("no tab between the code and the phrase");
            return addEntry(table, fields.at(1), fields.at(0), fields.size() > 2 ? fields.at(2) : QString());
        }

    private:
        QString section;
    };

    class PlainReader final : public FormatReader
    {
    public:
        QString take(const QString &line, CodeTable &table) override
        {
            if (isBlank(line) || line.startsWith(QLatin1Char('#')))
                return {};
            const int tab = int(line.indexOf(QLatin1Char('\t')));
            if (tab < 0)
                return QStringLiteral("no tab between the entry and its code");
            const QString text = line.left(tab);
            const QStringList codes = line.mid(tab + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (codes.isEmpty())
                return QStringLiteral("empty code");
            // Checked before any is added, so a bad line adds nothing.
            for (const QString &code : codes) {
                if (QString problem = codeProblem(code.trimmed()); !problem.isEmpty())
                    return problem;
            }
            for (const QString &code : codes) {
                if (QString problem = addEntry(table, text, code.trimmed()); !problem.isEmpty())
                    return problem;
            }
            return {};
        }
    };

    std::unique_ptr<FormatReader> readerFor(TableFormat format)
    {
        switch (format) {
        case TableFormat::Rime:
            return std::make_unique<RimeReader>();
        case TableFormat::Ibus:
            return std::make_unique<IbusReader>();
        case TableFormat::Plain:
            break;
        }
        return std::make_unique<PlainReader>();
    }

} // namespace

std::optional<TableFormat> formatNamed(const QString &name)
{
    if (name == QLatin1String("rime"))
        return TableFormat::Rime;
    if (name == QLatin1String("ibus"))
        return TableFormat::Ibus;
    if (name == QLatin1String("plain"))
        return TableFormat::Plain;
    return std::nullopt;
}

TableFormat guessFormat(const QString &fileName, QIODevice &device)
{
    if (fileName.endsWith(QLatin1String(".dict.yaml")))
        return TableFormat::Rime;
    const QByteArray start = device.peek(64 * 1024);
    for (const QByteArray &line : start.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed == "BEGIN_DEFINITION" || trimmed == "BEGIN_TABLE")
            return TableFormat::Ibus;
        if (trimmed == "---" || trimmed.startsWith("columns:"))
            return TableFormat::Rime;
    }
    return TableFormat::Plain;
}

ReadTable readTable(QIODevice &device, TableFormat format)
{
    ReadTable result;
    const std::unique_ptr<FormatReader> reader = readerFor(format);
    LineDecoder decoder;
    QString line;
    QString problem;
    qint64 lineNumber = 0;
    while (!device.atEnd()) {
        ++lineNumber;
        if (!decoder.decode(device.readLine(), &line, &problem)) {
            result.problems.append({lineNumber, problem});
            continue;
        }
        problem = reader->take(line, result.table);
        if (!problem.isEmpty())
            result.problems.append({lineNumber, problem});
    }
    return result;
}

} // namespace CharacterSets
