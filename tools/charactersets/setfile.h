#pragma once

#include "charactersets/selection.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace CharacterSets {

// Where a set's entries came from, for the comment lines it starts with:
// whoever passes the set on must know the data's licence.
struct SetSource
{
    QString table;
    QString licence;
    // The list that ranked the entries, when not the table's own weights.
    QString frequencies;
};

// A character set file: comment lines naming the source, then one
// "entry<TAB>code code..." line an entry, in UTF-8 with "\n" line ends.
QByteArray setFileText(const SetSource &source, const QVector<ChosenEntry> &entries);

// Writes the whole file or nothing (the folder is made when needed), so
// a set in use is never half written.
bool writeSetFile(const QString &path, const QByteArray &text, QString *error);

} // namespace CharacterSets
