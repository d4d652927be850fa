#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>

// An entry of a character set (a character or a word) drawn from its text,
// as the practice window shows it in place of a radical's picture.
namespace EntryPicture {

// text as large as fits area, less a small margin, centred on a transparent
// background in colour, in font's family and style (its size is ignored).
// One character fills the height; a word shrinks to fit the width. The
// pixmap has area × devicePixelRatio device pixels and that ratio, so the
// text is drawn at the screen's own resolution.
QPixmap draw(const QString &text, const QSize &area, qreal devicePixelRatio, const QColor &colour,
             const QFont &font);

} // namespace EntryPicture
