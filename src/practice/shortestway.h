#pragma once

#include <QString>
#include <QVector>

class CodeTable;

// The way to type a text with the fewest keys the table allows (理论码长):
// each character alone or in a word of the table, with the shortest of its
// codes, a short code counted with the space bar that ends it. Of two ways
// with as many keys, the one of fewer units wins: more is typed as words;
// of two codes of one unit with as many keys, the one the table lists first
// (the full code: iqb rather than iq and the space).
//
// The keys are those the judge of TextSession takes: a character's full
// code completes by itself, any other code by itself only when no longer
// code of the place goes on from it, else with the space bar; a code that
// a unit before it in the judge's order holds, or that the character's own
// full code would complete on the way, cannot type the unit.
//
// The way is planned once, from the end of the text back, so the way on
// from any place is at hand: a learner who typed a character alone sees the
// way go on from the next one.
class ShortestWay final
{
public:
    // One step of the way: the characters at offset (UTF-16 code units) typed
    // by code, with keys = the code's length and, for a short code, the space.
    struct Unit
    {
        int offset = 0;
        int length = 0;
        int characters = 0; // a word has more than one
        QString code;
        int keys = 0;

        bool isWord() const { return characters > 1; }
        bool operator==(const Unit &other) const
        {
            return offset == other.offset && length == other.length && code == other.code && keys == other.keys;
        }
    };

    ShortestWay() = default;
    ShortestWay(const QString &text, const CodeTable &table);

    // Fewest keys and characters to type from offset to the end.
    int keysFrom(int offset) const;
    int charactersFrom(int offset) const;
    int keys() const { return keysFrom(0); }
    int characters() const { return charactersFrom(0); }
    // Keys a character of the text takes at least: 理论码长.
    double codeLength() const { return characters() > 0 ? double(keys()) / characters() : 0.0; }

    // The units from the first place to type at or after offset, at most count.
    QVector<Unit> unitsFrom(int offset, int count) const;
    // The unit that starts at offset; none (length 0) where nothing is typed.
    Unit unitAt(int offset) const;

private:
    struct Step
    {
        int keys = 0;       // to the end of the text
        int units = 0;      // to the end of the text
        int characters = 0; // to the end of the text
        int length = 0;     // of the unit that starts here; 0: nothing typed here
        int unitCharacters = 0;
        int unitKeys = 0;
        QString code;
    };

    int lengthAt(const QString &text, int offset) const;

    QVector<Step> m_steps; // one for each offset and one past the end
};
