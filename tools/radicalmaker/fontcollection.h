#pragma once

#include <QByteArray>

namespace RadicalMaker::FontCollection {

// Whether data is a font collection (.ttc): several faces sharing tables.
bool isCollection(const QByteArray &data);

// One face of a collection as a font file of its own: its table directory
// with the tables it names, each copied and its offset made to point into
// the new file. Not every font engine loads a collection from memory (Qt's
// on Windows renames the family inside the data, which a collection's
// header hides), but each loads a single face. Empty when data is no
// collection, has no such face or its tables lie outside it.
QByteArray face(const QByteArray &data, int index);

} // namespace RadicalMaker::FontCollection
