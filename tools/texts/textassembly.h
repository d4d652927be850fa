#pragma once

#include "texts/fortunefile.h"
#include "texts/texttable.h"

#include <QString>
#include <QStringList>

namespace Texts {

// The lengths a bundled text may have: long enough to be a text, short
// enough for one sitting.
constexpr int kShortestText = 50;
constexpr int kLongestText = 2000;

// The characters a learner passes through: everything but blanks and line
// ends, counted by code point.
int textLength(const QString &text);

// The text a line of the table chooses out of its file's entries: poems
// as their 《title》 line, author line and verses, passages as their lines,
// a blank line between two entries. Empty, with *problem set, when the
// choice does not fit the file, the text is too short or too long, or it
// holds the white square the source writes for a character it lacks.
QString assembleText(const TextLine &line, const QVector<FortuneEntry> &entries, QString *problem);

} // namespace Texts
