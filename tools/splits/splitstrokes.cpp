/*
 * Answers the stroke questions the search for splits asks. candidates passes each expanded
 * sequence through withMerges and then coverOf, which collects every radical's writings from
 * waysOf; a sequence without cover is dropped. failureOf runs that search again, with and without
 * the stroke check, to find the stage at which a character was lost.
 */
#include "splits/splitter.h"

#include "splits/strokecover.h"

// The strokes of a split: how each radical is written, whether a split
// covers the character's strokes, the drawn radicals parts merge into, and
// why a character is left without a split.

namespace Splits {

namespace {

    // The supplement's name for a stroke that takes no key: "省丶".
    const QString kOmitted = QStringLiteral("省");

} // namespace

bool Splitter::isOmitted(const QString &part)
{
    // The strict comparison leaves 省 by itself an ordinary part; a stroke has to follow it.
    return part.size() > kOmitted.size() && part.startsWith(kOmitted);
}

QStringList Splitter::waysOf(const QString &radical) const
{
    // "省丶" is looked up as 丶, so the stroke check still counts a stroke that has no key.
    if (isOmitted(radical))
        return {data.writtenStrokes.value(radical.mid(kOmitted.size()))};
    // Declared ways come first because strokeCount measures a radical by its first way. The list
    // is empty when neither source knows the radical, which then counts as 0 strokes.
    QStringList ways = data.radicals.declaredStrokes(radical);
    const QString written = data.writtenStrokes.value(radical);
    if (!written.isEmpty() && !ways.contains(written))
        ways.append(written);
    return ways;
}

int Splitter::strokeCount(const Radical &radical) const
{
    const QStringList ways = waysOf(radical.name);
    return ways.isEmpty() ? 0 : int(ways.first().size());
}

Cover Splitter::coverOf(const QString &character, const Sequence &sequence) const
{
    // Any result but None keeps the sequence, so for these characters the table's codes decide
    // alone.
    if (data.rules.unchecked.contains(character))
        return Cover::Counted;
    QVector<QStringList> radicals;
    for (const Radical &radical : sequence)
        radicals.append(waysOf(radical.name));
    return coverOfStrokes(data.writtenStrokes.value(character), radicals);
}

QVector<Splitter::Sequence> Splitter::withMerges(const Sequence &sequence) const
{
    Sequence merged;
    // Goes left to right, and the first rule that matches wins: 亠 口 丶 becomes 高头 丶, with at moving
    // from 0 to 2. Merged parts are not looked at again.
    for (int at = 0; at < sequence.size();) {
        bool done = false;
        for (const Merge &merge : data.rules.merges) {
            const int size = int(merge.parts.size());
            if (at + size > sequence.size() || !data.radicals.contains(merge.radical))
                continue;
            bool matches = true;
            for (int i = 0; i < size && matches; ++i)
                matches = sequence.at(at + i).name == merge.parts.at(i);
            if (matches) {
                merged.append({merge.radical, data.radicals.keyOf(merge.radical)});
                at += size;
                done = true;
                break;
            }
        }
        if (!done)
            merged.append(sequence.at(at++));
    }
    if (merged == sequence)
        return {sequence};
    return {merged, sequence};
}

Splitter::Failure Splitter::failureOf(const QString &character) const
{
    const QStringList full = fullCodes(data.codes.value(character));
    if (full.isEmpty())
        return Failure::NoFullCode;
    if (split(character))
        return Failure::None;
    bool covered = false;
    bool reached = false;
    // split has already failed here, so a candidate that covers the strokes can only have missed
    // the listed codes. The furthest stage reached in either round gives the reason.
    for (const bool splitting : {false, true}) {
        covered = covered || !candidates(character, splitting, true).isEmpty();
        reached = reached || !candidates(character, splitting, false).isEmpty();
    }
    return covered ? Failure::CodeDiffers : reached ? Failure::StrokesDiffer : Failure::NoAnalysis;
}

QString Splitter::describe(Failure failure)
{
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::NoFullCode:
        return QStringLiteral("the table lists no full code");
    case Failure::NoAnalysis:
        return QStringLiteral("no analysis reaches the radicals");
    case Failure::StrokesDiffer:
        return QStringLiteral("no split reached covers the strokes exactly once");
    case Failure::CodeDiffers:
        return QStringLiteral("no split that covers the strokes spells a listed code");
    }
    return {};
}

} // namespace Splits
