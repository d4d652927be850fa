#pragma once

#include <QVector>

class RadicalMapLayout;
struct Split;

// A split shown on the map: each radical of the code marked where it sits on
// its key and numbered in the code's order, and the identification key
// (识别码) marked apart from them.
class SplitHighlight final
{
public:
    struct Mark
    {
        int key = -1;     // where the radical is typed; -1 where the map has no such key
        int radical = -1; // the radical on the map; -1 where the map does not show it
        int number = 0;   // where it comes in the code, from 1
        bool operator==(const Mark &other) const
        {
            return key == other.key && radical == other.radical && number == other.number;
        }
    };

    SplitHighlight() = default;
    SplitHighlight(const RadicalMapLayout &layout, const Split &split);

    bool isEmpty() const { return radicalMarks.isEmpty() && identification < 0; }
    const QVector<Mark> &marks() const { return radicalMarks; }
    // The identification key and where it comes in the code; -1 and 0 when
    // the split has none.
    int identificationKey() const { return identification; }
    int identificationNumber() const { return identificationPosition; }
    // The numbers of the marks on radical, "1" or "2 4" as a key name repeats.
    QVector<int> numbersOf(int radical) const;
    // Every key the highlight touches.
    QVector<int> keys() const;

    bool operator==(const SplitHighlight &other) const
    {
        return radicalMarks == other.radicalMarks && identification == other.identification
            && identificationPosition == other.identificationPosition;
    }
    bool operator!=(const SplitHighlight &other) const { return !(*this == other); }

private:
    QVector<Mark> radicalMarks;
    int identification = -1;
    int identificationPosition = 0;
};
