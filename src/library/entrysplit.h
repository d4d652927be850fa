#pragma once

#include "library/splittable.h"

#include <QString>
#include <QVector>

// What can be told of how an entry of a character set is typed: the
// radicals that give the code the hint shows, and for a word each
// character's own split. A split is told only when it spells exactly that
// code, so an entry practised by a short code, or by a code the table does
// not know, is never shown a split that contradicts it.
struct EntrySplit
{
    enum class State {
        Known,     // code holds the radicals of the hint's code
        Unknown,   // no verified split
        OtherCode, // the verified split spells another code, such as the full code of a short one
    };

    struct Character
    {
        QString text;
        Split split; // unknown where the table has none
    };

    State state = State::Unknown;
    QString entry;
    // The radicals that give the code, in its order; a word's parts say
    // which character each is from.
    Split code;
    // Every character of the entry with its split: one for a character.
    QVector<Character> characters;

    bool isKnown() const { return state == State::Known; }
    bool isWord() const { return characters.size() > 1; }

    // The split of text for the code the hint shows, from table.
    static EntrySplit of(const SplitTable &table, const QString &text, const QString &code);
    // The characters of text, a character outside the BMP as one.
    static QStringList charactersOf(const QString &text);
};
