#include "splits/sources.h"

#include <QIODevice>
#include <QRegularExpression>

#include <optional>

namespace Splits {

namespace {

    // The ideographic description characters and how many parts each takes.
    int arity(uint c)
    {
        if (c == 0x2ff2 || c == 0x2ff3)
            return 3;
        if (c == 0x2ffe || c == 0x2fff)
            return 1;
        if ((c >= 0x2ff0 && c <= 0x2fff) || c == 0x31ef)
            return 2;
        return 0;
    }

    Shape shapeOfIds(uint c)
    {
        switch (c) {
        case 0x2ff0: // ⿰
        case 0x2ff2: // ⿲
            return Shape::LeftRight;
        case 0x2ff1: // ⿱
        case 0x2ff3: // ⿳
            return Shape::TopBottom;
        default:
            return Shape::Whole;
        }
    }

    // Tokens of an IDS, separated by blanks: a description character or a
    // part, which may be a drawn radical of several characters (业头);
    // {…} and &…; name parts no code point stands for.
    QStringList idsTokens(const QString &ids)
    {
        QStringList tokens = ids.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (QString &token : tokens) {
            if (token.startsWith(QLatin1Char('{')) || token.startsWith(QLatin1Char('&')))
                token = QStringLiteral("?");
        }
        return tokens;
    }

    std::optional<Layout> parseTokens(const QStringList &tokens, int *at)
    {
        if (*at >= tokens.size())
            return std::nullopt;
        const QString token = tokens.at((*at)++);
        if (token == QLatin1String("?"))
            return std::nullopt;
        const uint c = token.toUcs4().value(0);
        const int count = arity(c);
        if (count == 0) {
            Layout part;
            part.part = token;
            return part;
        }
        Layout layout;
        layout.operation = token;
        layout.shape = shapeOfIds(c);
        for (int i = 0; i < count; ++i) {
            std::optional<Layout> child = parseTokens(tokens, at);
            if (!child)
                return std::nullopt;
            layout.parts.append(*child);
        }
        return layout;
    }

    Shape shapeOfCjkDecomp(const QString &operation)
    {
        const QString base = operation.section(QLatin1Char('/'), 0, 0);
        if (base == QLatin1String("a") || base == QLatin1String("ra") || base == QLatin1String("r3a"))
            return Shape::LeftRight;
        if (base == QLatin1String("d") || base == QLatin1String("rd") || base == QLatin1String("r3d"))
            return Shape::TopBottom;
        return Shape::Whole;
    }

    // How many times a repeating operation takes its one part.
    int repeats(const QString &operation)
    {
        const QString base = operation.section(QLatin1Char('/'), 0, 0);
        if (base == QLatin1String("ra") || base == QLatin1String("rd"))
            return 2;
        if (base.startsWith(QLatin1String("r3")))
            return 3;
        if (base == QLatin1String("r4sq"))
            return 4;
        return 0;
    }

    // Operations that name no parts in writing order: mirrored or rotated
    // parts, and the data's own notes.
    bool unusable(const QString &operation)
    {
        const QString base = operation.section(QLatin1Char('/'), 0, 0);
        static const QStringList kUnusable{QStringLiteral("rrefl"), QStringLiteral("rrefr"), QStringLiteral("refh"),
            QStringLiteral("refv"), QStringLiteral("rot"), QStringLiteral("me"), QStringLiteral("msp"),
            QStringLiteral("built"), QStringLiteral("split"), QStringLiteral("c")};
        return kUnusable.contains(base);
    }

} // namespace

std::optional<Layout> Decompositions::parseIds(const QString &ids)
{
    const QStringList tokens = idsTokens(ids);
    int at = 0;
    std::optional<Layout> layout = parseTokens(tokens, &at);
    if (!layout || at != tokens.size())
        return std::nullopt;
    return layout;
}

void Decompositions::add(const QString &character, const Layout &layout)
{
    // A character "made of" itself adds nothing.
    if (layout.isPart() && layout.part == character)
        return;
    QVector<Layout> &known = layouts[character];
    const auto same = [&layout](const Layout &other) {
        return other.operation == layout.operation && other.part == layout.part
            && other.parts.size() == layout.parts.size()
            && std::equal(other.parts.cbegin(), other.parts.cend(), layout.parts.cbegin(),
                [](const Layout &a, const Layout &b) { return a.part == b.part && a.operation == b.operation; });
    };
    if (std::none_of(known.cbegin(), known.cend(), same))
        known.append(layout);
}

void Decompositions::readIds(QIODevice &file)
{
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 1)
            continue;
        const QString character = line.left(tab);
        if (std::optional<Layout> layout = parseIds(line.mid(tab + 1)))
            add(character, *layout);
    }
}

void Decompositions::readCjkDecomp(QIODevice &file)
{
    static const QRegularExpression kLine(QStringLiteral("^([^:]+):([a-z0-9/]+)\\((.*)\\)$"));
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = kLine.match(QString::fromUtf8(file.readLine()).trimmed());
        if (!match.hasMatch())
            continue;
        const QString operation = match.captured(2);
        const QStringList names = match.captured(3).split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (names.isEmpty() || unusable(operation))
            continue;
        Layout layout;
        layout.operation = operation;
        layout.shape = shapeOfCjkDecomp(operation);
        const int times = repeats(operation);
        for (int i = 0; i < std::max(times, 1); ++i) {
            for (const QString &name : names) {
                Layout part;
                part.part = name;
                layout.parts.append(part);
            }
        }
        if (layout.parts.size() == 1)
            layout = layout.parts.first();
        add(match.captured(1), layout);
    }
}

void RadicalKeys::add(const QString &radical, QChar key, const QStringList &declared)
{
    if (!keys.contains(radical)) {
        keys.insert(radical, key);
        if (!declared.isEmpty())
            strokes.insert(radical, declared);
    }
}

void RadicalKeys::read(QIODevice &file)
{
    static const QRegularExpression kLine(
        QStringLiteral("^([a-y]) +([^ ]+)(?: +@[^ ]+)*(?: +笔顺:([hspnz,]+))?"));
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = kLine.match(QString::fromUtf8(file.readLine()).trimmed());
        if (match.hasMatch())
            add(match.captured(2), match.captured(1).at(0),
                match.captured(3).split(QLatin1Char(','), Qt::SkipEmptyParts));
    }
}

void readSupplement(QIODevice &file, Decompositions *decompositions, QHash<QString, QString> *strokes,
    SupplementRules *rules)
{
    static const QRegularExpression kStrokes(QStringLiteral("^strokes ([hspnz]+)$"));
    static const QRegularExpression kException(QStringLiteral("^unchecked (.+)$"));
    static const QRegularExpression kMerge(QStringLiteral("^merges ([^ ]+( [^ ]+)+)$"));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 1)
            continue;
        const QString character = line.left(tab);
        const QString rest = line.mid(tab + 1);
        if (const QRegularExpressionMatch match = kStrokes.match(rest); match.hasMatch())
            strokes->insert(character, match.captured(1));
        else if (const QRegularExpressionMatch exception = kException.match(rest); exception.hasMatch()) {
            if (rules)
                rules->unchecked.insert(character, exception.captured(1));
        } else if (const QRegularExpressionMatch merge = kMerge.match(rest); merge.hasMatch()) {
            if (rules)
                rules->merges.append({character, merge.captured(1).split(QLatin1Char(' '))});
        }
        else if (std::optional<Layout> layout = Decompositions::parseIds(rest)) {
            decompositions->add(character, *layout);
            decompositions->markSupplemented(character);
        }
    }
}

QHash<QString, QString> readStrokes(QIODevice &file)
{
    QHash<QString, QString> strokes;
    bool body = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!body) {
            body = line == QLatin1String("...");
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 2 && !line.startsWith(QLatin1Char('#')))
            strokes.insert(fields.at(0), fields.at(1));
    }
    return strokes;
}

QHash<QString, QString> readEquivalents(QIODevice &file)
{
    static const QRegularExpression kLine(QStringLiteral("^([0-9A-F]+)\\s*;\\s*([0-9A-F]+)"));
    QHash<QString, QString> equivalents;
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = kLine.match(QString::fromLatin1(file.readLine()));
        if (!match.hasMatch())
            continue;
        const char32_t form = match.captured(1).toUInt(nullptr, 16);
        const char32_t unified = match.captured(2).toUInt(nullptr, 16);
        equivalents.insert(QString::fromUcs4(&form, 1), QString::fromUcs4(&unified, 1));
    }
    return equivalents;
}

} // namespace Splits
