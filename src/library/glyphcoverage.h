#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QString>

// Which characters of a text the installed fonts cannot draw in a font,
// counting every font Qt falls back to, so that an entry is never shown as
// empty boxes. Answers are kept per code point: a set asks about thousands
// of characters, most of them many times.
class GlyphCoverage final
{
public:
    explicit GlyphCoverage(const QFont &font);

    // The code points of text that no font draws, each once, in the order
    // they first appear; a surrogate pair stays one character. Empty when
    // the whole text can be drawn.
    QString missingCharacters(const QString &text);

    bool canDraw(const QString &text) { return missingCharacters(text).isEmpty(); }

private:
    bool drawable(char32_t codePoint);

    QFontMetricsF metrics;
    QHash<char32_t, bool> known;
};
