#pragma once

#include <QRawFont>
#include <QString>

namespace RadicalMaker {

// Fonts are loaded as raw fonts: drawing then uses exactly the chosen font,
// never a fallback, so a missing glyph can be noticed instead of drawn from
// some other face.
namespace RadicalFont {

    // The first face of a font file (.ttf, .otf, .ttc).
    QRawFont fromFile(const QString &path, QString *error);

    // An installed family, by the name fontconfig lists.
    QRawFont fromFamily(const QString &family, QString *error);

    // The font the system picks for Simplified Chinese.
    QRawFont chineseDefault(QString *error);

} // namespace RadicalFont

} // namespace RadicalMaker
