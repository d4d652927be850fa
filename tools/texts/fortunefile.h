#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Texts {

// One entry of a fortune file: a poem with its title and author, or a
// passage with the line naming its source.
struct FortuneEntry
{
    // The title inside 《》 and what follows it on the line ("二首"); empty
    // for a passage.
    QString title;
    QString titleExtra;
    // The author without the years the source adds after the name.
    QString author;
    // "《论语》里仁" of a passage's "  --《论语》里仁"; empty for a poem.
    QString source;
    // The lines of the poem or passage, trimmed; an empty line separates
    // stanzas.
    QStringList lines;
};

// Colour escapes, other control characters and invisible format characters
// (zero-width spaces, byte order marks) out, tabs made blanks: what is left
// is text to read and type.
QString withoutControlCharacters(const QString &text);

// Splits the file at its "%" lines. Poems start with a 《title》 line
// (after "题目:" in some files) and a "作者：" line; any other entry is a
// passage whose last line may be its "-- source". Empty entries are dropped.
QVector<FortuneEntry> readFortunes(const QByteArray &data);

} // namespace Texts
