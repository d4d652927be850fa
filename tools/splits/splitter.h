#pragma once

#include "splits/sources.h"
#include "splits/strokecover.h"

#include <QChar>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace Splits {

struct Radical
{
    QString name;
    QChar key;

    bool operator==(const Radical &other) const { return name == other.name && key == other.key; }
};

// How a character is typed in Wubi 86: the radicals whose keys make its
// code, in writing order (the first three and the last of a longer split),
// then the 末笔识别码 when there are fewer than four.
struct Split
{
    QString character;
    QVector<Radical> radicals;
    // Null when the code needs none.
    QChar identification;
    // Strokes of the character no radical takes, as Rime writes them: the
    // 丶 of 成 (dnnt). Empty for almost every split.
    QString omitted;

    QString code() const;
    // The line of the split table: "首<TAB>丷:u 丿:t 目:h<TAB>f".
    QString line() const;
    bool operator==(const Split &other) const
    {
        return character == other.character && radicals == other.radicals && identification == other.identification;
    }
};

// Everything the rules read.
struct SplitData
{
    RadicalKeys radicals;
    Decompositions decompositions;
    // Strokes as Wubi counts them for 成字字根 and the 末笔识别码.
    QHash<QString, QString> strokes;
    // Strokes as Rime's stroke.dict.yaml writes them, which the radicals of
    // a split must cover.
    QHash<QString, QString> writtenStrokes;
    SupplementRules rules;
    QHash<QString, QString> equivalents;
    // Every code the input method's table lists for each character.
    QHash<QString, QStringList> codes;
};

// Derives splits by Wubi 86's rules from decomposition data, and keeps one
// only when its radicals cover the character's strokes exactly once and its
// code is a full code the table lists for the character.
class Splitter final
{
public:
    // Why a character has no split.
    enum class Failure {
        None,
        NoFullCode,    // the table lists no code of three keys or more
        NoAnalysis,    // the data and the supplement never reach radicals
        StrokesDiffer, // every split reached leaves strokes out or takes some twice
        CodeDiffers,   // splits cover the strokes but spell no listed code
    };

    explicit Splitter(SplitData data);

    // The first candidate whose code the table lists as the character's
    // full code; nothing when no candidate gives one.
    std::optional<Split> split(const QString &character) const;
    // Every split the rules make of the character, the likeliest first,
    // checked against nothing.
    QVector<Split> candidates(const QString &character) const;
    Failure failureOf(const QString &character) const;
    static QString describe(Failure failure);

    // The codes of a character that are no prefix of another of its codes
    // and have three keys or more: its first-level short code (我 q) is
    // its own code, not a prefix of the full code trnt.
    static QStringList fullCodes(const QStringList &codes);

    // The 25 key-name characters, typed by four presses of their key.
    static const QString &keyNames();

private:
    using Sequence = QVector<Radical>;

    QVector<Sequence> expandPart(const QString &part, int depth) const;
    QVector<Sequence> expandLayout(const Layout &layout, int depth) const;
    std::optional<Radical> radicalNamed(const QString &part) const;
    QString lastStrokes(const Sequence &sequence, const QString &character) const;
    void addCoded(const QString &character, const Sequence &sequence, Shape shape, QVector<Split> *splits) const;

    QVector<Split> candidates(const QString &character, bool splitting, bool checkingStrokes = true) const;
    // "省丶" in the supplement: a stroke the code leaves out.
    static bool isOmitted(const QString &part);
    // The ways of writing a radical: those wubi86.txt declares, then Rime's.
    QStringList waysOf(const QString &radical) const;
    Cover coverOf(const QString &character, const Sequence &sequence) const;
    // The sequence with parts merged into the drawn radicals they make.
    QVector<Sequence> withMerges(const Sequence &sequence) const;
    int strokeCount(const Radical &radical) const;

    SplitData data;
    // Whether radicals are split further: the second pass.
    mutable bool splitRadicals = false;
    mutable QHash<QString, QVector<Sequence>> expanded[2];
    mutable QSet<QString> expanding;
};

} // namespace Splits
