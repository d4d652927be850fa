/*
 * Builds the text of one table line from the entries of its fortune file. The entries are first
 * picked as pointers into the caller's vector, then written out as blocks with a blank line
 * between them, and the result is checked for unwritable characters and for length. Each failure
 * gives an empty string and a message in *problem; a text that passes ends in a line end, so it
 * can't be mistaken for one.
 */
#include "texts/textassembly.h"

namespace Texts {

namespace {

    // With the title "A" and the extra "二首" the first line is "《A》二首"; the author and the verses
    // follow without a blank line between them.
    QStringList poemLines(const FortuneEntry &entry)
    {
        QStringList lines;
        lines << QStringLiteral("《%1》%2").arg(entry.title, entry.titleExtra) << entry.author;
        return lines + entry.lines;
    }

    // The poem a table's "title" or "title/author" names; null and *problem
    // set when no poem or more than one is.
    const FortuneEntry *poemNamed(const QString &name, const QVector<FortuneEntry> &entries, QString *problem)
    {
        // "A/B" splits into title "A" and author "B". Without a slash the author is empty, and the
        // title alone decides.
        const QString title = name.section(QLatin1Char('/'), 0, 0);
        const QString author = name.section(QLatin1Char('/'), 1);
        const FortuneEntry *found = nullptr;
        int count = 0;
        // The search goes on after a match, because a second one makes the name ambiguous and the
        // message gives the number.
        for (const FortuneEntry &entry : entries) {
            if (entry.title == title && (author.isEmpty() || entry.author == author)) {
                found = &entry;
                ++count;
            }
        }
        if (count == 1)
            return found;
        *problem = count == 0 ? QStringLiteral("no poem %1").arg(name)
                              : QStringLiteral("%1 poems are titled %2: name the author as %2/author").arg(count).arg(name);
        return nullptr;
    }

    // The pointers stay valid as long as the caller's entries are neither changed nor destroyed.
    // One title that can't be resolved rejects the whole line.
    QVector<const FortuneEntry *> chosenEntries(
        const TextLine &line, const QVector<FortuneEntry> &entries, QString *problem)
    {
        QVector<const FortuneEntry *> chosen;
        if (line.choice == Choice::Titles) {
            for (const QString &title : line.titles) {
                const FortuneEntry *poem = poemNamed(title, entries, problem);
                if (!poem)
                    return {};
                chosen << poem;
            }
            return chosen;
        }
        QVector<const FortuneEntry *> candidates;
        for (const FortuneEntry &entry : entries) {
            // A plain range counts every entry of the file, poems and passages alike, while the
            // source choices number just the passages that match.
            const bool fits = line.choice == Choice::Range
                || (line.choice == Choice::SourceIs && entry.source == line.pattern)
                || (line.choice == Choice::SourceHolds && entry.source.contains(line.pattern));
            if (fits)
                candidates << &entry;
        }
        // mid() would quietly give fewer entries for a range past the end, so the end is checked
        // first.
        if (line.last > candidates.size()) {
            *problem = QStringLiteral("asks for entries up to %1, the file has %2 of them")
                           .arg(line.last)
                           .arg(candidates.size());
            return {};
        }
        // The table counts from 1 and mid() from 0: "#3-5" becomes mid(2, 3). readChoice has made
        // sure that 1 <= first <= last.
        return candidates.mid(line.first - 1, line.last - line.first + 1);
    }

} // namespace

int textLength(const QString &text)
{
    int length = 0;
    // Going through UCS-4 makes a rare character stored as a surrogate pair count once, not twice.
    for (const uint c : text.toUcs4()) {
        if (!QChar::isSpace(c))
            ++length;
    }
    return length;
}

QString assembleText(const TextLine &line, const QVector<FortuneEntry> &entries, QString *problem)
{
    const QVector<const FortuneEntry *> chosen = chosenEntries(line, entries, problem);
    if (chosen.isEmpty())
        return {};
    QStringList parts;
    for (const FortuneEntry *entry : chosen) {
        QStringList lines = entry->title.isEmpty() ? entry->lines : poemLines(*entry);
        // Passages chosen by part of a source may come from different places, so each one names
        // its own.
        if (line.choice == Choice::SourceHolds)
            lines << QStringLiteral("——") + entry->source;
        parts << lines.join(QLatin1Char('\n'));
    }
    const QString text = parts.join(QStringLiteral("\n\n")) + QLatin1Char('\n');
    // Where the fortune files could not write a character they put a white
    // square and describe the character in brackets.
    if (text.contains(QChar(0x25A1))) {
        *problem = QStringLiteral("%1 holds \u25A1, a character the source could not write: mend it with --fix-source")
                       .arg(line.name);
        return {};
    }
    // The title and author lines and the punctuation count too. Both limits are allowed: 50 and
    // 2000 pass, 49 and 2001 don't.
    const int length = textLength(text);
    if (length < kShortestText || length > kLongestText) {
        *problem = QStringLiteral("%1 has %2 characters, not %3 to %4")
                       .arg(line.name)
                       .arg(length)
                       .arg(kShortestText)
                       .arg(kLongestText);
        return {};
    }
    return text;
}

} // namespace Texts
