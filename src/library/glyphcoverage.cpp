#include "library/glyphcoverage.h"

#include <QSet>
#include <QStringView>

GlyphCoverage::GlyphCoverage(const QFont &font)
    : metrics(font)
{
}

QString GlyphCoverage::missingCharacters(const QString &text)
{
    QString missing;
    QSet<char32_t> reported;
    for (const char32_t codePoint : QStringView(text).toUcs4()) {
        if (drawable(codePoint) || reported.contains(codePoint))
            continue;
        reported.insert(codePoint);
        missing += QString::fromUcs4(&codePoint, 1);
    }
    return missing;
}

bool GlyphCoverage::drawable(char32_t codePoint)
{
    auto found = known.constFind(codePoint);
    if (found == known.constEnd()) {
        // The metrics' font engine is the one text is laid out with: it
        // falls back through the fonts fontconfig lists for the family, as
        // drawing does, and says whether any of them has a glyph.
        found = known.insert(codePoint, metrics.inFontUcs4(codePoint));
    }
    return found.value();
}
