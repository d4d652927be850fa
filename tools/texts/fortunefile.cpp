#include "texts/fortunefile.h"

#include <QRegularExpression>

namespace Texts {

namespace {

    const QRegularExpression kTitleLine(QStringLiteral("^(?:题目[:：])?《(.+)》(.*)$"));
    const QRegularExpression kAuthorLine(QStringLiteral("^作者[:：](.+)$"));
    const QRegularExpression kSourceLine(QStringLiteral("^--\\s*(.+)$"));
    // "柳开（９４６－９９９）": the years after the name, in full-width brackets.
    const QRegularExpression kAuthorYears(QStringLiteral("（.*$"));

    // Fortune's poems write the middle dot of "梦李白・其二" as the katakana
    // one; Chinese text uses U+00B7.
    QString withChineseMiddleDot(QString text)
    {
        return text.replace(QChar(0x30FB), QChar(0x00B7));
    }

    // Blank lines at either end go; several in a row become one.
    QStringList tidied(const QStringList &lines)
    {
        QStringList result;
        for (const QString &line : lines) {
            if (line.isEmpty() && (result.isEmpty() || result.last().isEmpty()))
                continue;
            result << line;
        }
        while (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
        return result;
    }

    FortuneEntry entryFrom(QStringList lines)
    {
        FortuneEntry entry;
        const QRegularExpressionMatch title = kTitleLine.match(lines.value(0));
        const QRegularExpressionMatch author = kAuthorLine.match(lines.value(1));
        if (title.hasMatch() && author.hasMatch()) {
            entry.title = withChineseMiddleDot(title.captured(1).trimmed());
            entry.titleExtra = title.captured(2).trimmed();
            entry.author = author.captured(1).remove(kAuthorYears).trimmed();
            lines = lines.mid(2);
        } else if (!lines.isEmpty()) {
            const QRegularExpressionMatch source = kSourceLine.match(lines.last());
            if (source.hasMatch()) {
                entry.source = source.captured(1).trimmed();
                lines.removeLast();
            }
        }
        entry.lines = tidied(lines);
        return entry;
    }

} // namespace

QString withoutControlCharacters(const QString &text)
{
    static const QRegularExpression escape(QStringLiteral("\\x{1b}\\[[0-9;]*[A-Za-z]"));
    QString result = text;
    result.remove(escape);
    result.replace(QLatin1Char('\t'), QLatin1Char(' '));
    QString kept;
    kept.reserve(result.size());
    for (const QChar c : qAsConst(result)) {
        const bool control = (c.category() == QChar::Other_Control && c != QLatin1Char('\n'))
            || c.category() == QChar::Other_Format;
        if (!control)
            kept.append(c);
    }
    return kept;
}

QVector<FortuneEntry> readFortunes(const QByteArray &data)
{
    const QString text = withoutControlCharacters(QString::fromUtf8(data));
    QVector<FortuneEntry> entries;
    QStringList lines;
    const auto finish = [&entries, &lines]() {
        const FortuneEntry entry = entryFrom(tidied(lines));
        if (!entry.lines.isEmpty())
            entries.append(entry);
        lines.clear();
    };
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed() == QLatin1String("%"))
            finish();
        else
            lines << line.trimmed();
    }
    finish();
    return entries;
}

} // namespace Texts
