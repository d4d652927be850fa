/*
 * Reads a table of character splits and tells from it which radicals give the code of a character
 * or a word. read() checks the format line, then hands each line that is no comment to addLine(),
 * which stores a whole split or nothing. After that the table is only looked up: ofWord() builds a
 * new split from the parts that of() finds. A Split without parts means unknown.
 */
#include "library/splittable.h"

#include <QFile>
#include <QStringList>

namespace {

bool isKey(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

} // namespace

QString Split::code() const
{
    QString code;
    code.reserve(parts.size() + 1);
    for (const Part &part : parts)
        code += part.key;
    if (!identificationKey.isNull())
        code += identificationKey;
    return code;
}

const Split::Part *Split::partAt(int position) const
{
    return position >= 0 && position < parts.size() ? &parts.at(position) : nullptr;
}

bool Split::isIdentificationAt(int position) const
{
    return !identificationKey.isNull() && position == parts.size();
}

SplitTable SplitTable::read(const QString &path)
{
    QFile file(path);
    // Text mode turns CR LF into LF; a CR left at the end would count as part of the third field
    // and make the line bad.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return read(file);
}

SplitTable SplitTable::read(QIODevice &device)
{
    SplitTable table;
    const QString text = QString::fromUtf8(device.readAll());
    const QStringList lines = text.split(QLatin1Char('\n'));
    // A table of another format is not half-understood.
    if (lines.isEmpty() || lines.first().trimmed() != formatLine)
        return table;
    table.m_readable = true;
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (!table.addLine(line))
            ++table.m_badLines;
    }
    return table;
}

bool SplitTable::addLine(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char('\t'));
    // The second tab is required even when no identification key follows it.
    if (fields.size() != 3 || fields.at(0).isEmpty() || fields.at(1).isEmpty())
        return false;
    const QString &identification = fields.at(2);
    if (identification.size() > 1 || (identification.size() == 1 && !isKey(identification.at(0))))
        return false;

    Split split;
    if (!identification.isEmpty())
        split.identificationKey = identification.at(0);
    const QStringList parts = fields.at(1).split(QLatin1Char(' '));
    for (const QString &part : parts) {
        // The last colon counts, so a radical's name may hold one itself. In "丷:u" it is at 1,
        // which is the size 3 less 2; an empty part gives -1 and is refused.
        const int colon = part.lastIndexOf(QLatin1Char(':'));
        if (colon < 1 || colon != part.size() - 2 || !isKey(part.back()))
            return false;
        split.parts.append({part.left(colon), part.back()});
    }
    // A Wubi or Cangjie code has at most five keys.
    if (split.code().size() > 5 || m_splits.contains(fields.at(0)))
        return false;
    // Of two lines for one character the first stays, and the later one is counted as bad.
    m_splits.insert(fields.at(0), split);
    return true;
}

Split SplitTable::of(const QString &character) const
{
    return m_splits.value(character);
}

Split SplitTable::ofWord(const QString &word) const
{
    QStringList characters;
    for (int i = 0; i < word.size(); ++i) {
        // A character outside the 16-bit range is two QChars, kept together here so that positions
        // count characters.
        const int length = word.at(i).isHighSurrogate() && i + 1 < word.size() ? 2 : 1;
        characters << word.mid(i, length);
        i += length - 1;
    }
    if (characters.size() == 1)
        return of(word);

    // (character, key position) pairs that spell the word's code.
    QVector<QPair<int, int>> picks;
    const int last = int(characters.size()) - 1;
    if (characters.size() == 2)
        picks = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    else if (characters.size() == 3)
        picks = {{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    else
        picks = {{0, 0}, {1, 0}, {2, 0}, {last, 0}};

    Split split;
    for (const auto &[character, position] : picks) {
        // The Split from of() is gone after this line, but its parts share their storage with the
        // one in m_splits, so the pointer still holds.
        const Split::Part *part = of(characters.at(character)).partAt(position);
        if (!part)
            return {};
        split.parts.append({part->radical, part->key, character});
    }
    return split;
}
