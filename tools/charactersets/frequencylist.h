#pragma once

#include "charactersets/codetable.h"

#include <QHash>
#include <QIODevice>
#include <QString>
#include <QVector>

namespace CharacterSets {

// How often words are used, as a list of "text<TAB>count" lines (Rime's
// essay.txt, the vocabulary its schemas rank their candidates by). It
// ranks a table that has no weights of its own.
class FrequencyList final
{
public:
    // Reads the whole list; bad lines go to *problems.
    static FrequencyList read(QIODevice &device, QVector<LineProblem> *problems);

    // A word's own count; a single character's is its count in every word
    // of the list that holds it, since a list of words counts most
    // characters only inside words.
    double of(const QString &text) const;

private:
    QHash<QString, double> words;
    QHash<uint, double> characters;
};

} // namespace CharacterSets
