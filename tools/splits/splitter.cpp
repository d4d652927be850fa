#include "splits/splitter.h"


#include <QSet>

#include <algorithm>

namespace Splits {

namespace {

    // A part splits into this many sequences at most, the shortest kept.
    constexpr int kMostSequences = 48;
    constexpr int kDeepest = 8;

    const QString kRoad = QStringLiteral("辶廴⻌⻍⻎");


    // The radical of each of Rime's stroke letters: 横 竖 撇 捺 折.
    Radical strokeRadical(QChar stroke)
    {
        switch (stroke.unicode()) {
        case 'h':
            return {QStringLiteral("一"), QLatin1Char('g')};
        case 's':
            return {QStringLiteral("丨"), QLatin1Char('h')};
        case 'p':
            return {QStringLiteral("丿"), QLatin1Char('t')};
        case 'n':
            return {QStringLiteral("丶"), QLatin1Char('y')};
        default:
            return {QStringLiteral("乙"), QLatin1Char('n')};
        }
    }

    // CJK strokes (U+31C0…) as the five strokes Wubi counts; 提 is a 横
    // and 竖钩 a 竖.
    QString strokeOfPart(const QString &part)
    {
        static const QHash<QString, QString> kStrokes{
            {QStringLiteral("㇐"), QStringLiteral("一")}, {QStringLiteral("㇀"), QStringLiteral("一")},
            {QStringLiteral("㇑"), QStringLiteral("丨")}, {QStringLiteral("㇚"), QStringLiteral("丨")},
            {QStringLiteral("亅"), QStringLiteral("丨")}, {QStringLiteral("㇒"), QStringLiteral("丿")},
            {QStringLiteral("㇓"), QStringLiteral("丿")}, {QStringLiteral("㇔"), QStringLiteral("丶")},
            {QStringLiteral("㇏"), QStringLiteral("㇏")}, {QStringLiteral("乀"), QStringLiteral("㇏")},
        };
        if (const auto found = kStrokes.constFind(part); found != kStrokes.constEnd())
            return *found;
        const uint c = part.toUcs4().value(0);
        if (part.toUcs4().size() == 1 && c >= 0x31c0 && c <= 0x31e3)
            return QStringLiteral("乙");
        return {};
    }

    // The 末笔识别码: the last stroke's zone, the 字型 its position in it.
    QChar identificationKey(QChar stroke, Shape shape)
    {
        static const QHash<QChar, QString> kKeys{{QLatin1Char('h'), QStringLiteral("gfd")},
            {QLatin1Char('s'), QStringLiteral("hjk")}, {QLatin1Char('p'), QStringLiteral("tre")},
            {QLatin1Char('n'), QStringLiteral("yui")}, {QLatin1Char('z'), QStringLiteral("nbv")}};
        const QString keys = kKeys.value(stroke);
        return keys.isEmpty() ? QChar() : keys.at(int(shape) - 1);
    }

    // Wubi takes the last stroke of these radicals by convention rather
    // than as they are written: 力 刀 九 匕 end in 折, 戈 戋 in 撇.
    QString conventionalLastStrokes(const QString &radical)
    {
        static const QHash<QString, QString> kConventions{{QStringLiteral("力"), QStringLiteral("z")},
            {QStringLiteral("刀"), QStringLiteral("z")}, {QStringLiteral("九"), QStringLiteral("z")},
            {QStringLiteral("匕"), QStringLiteral("z")}, {QStringLiteral("方"), QStringLiteral("z")},
            {QStringLiteral("戈"), QStringLiteral("p")},
            {QStringLiteral("戋"), QStringLiteral("p")}};
        return kConventions.value(radical);
    }

    QVector<Radical> spelled(const QVector<Radical> &sequence)
    {
        if (sequence.size() <= 4)
            return sequence;
        return {sequence.at(0), sequence.at(1), sequence.at(2), sequence.last()};
    }

    template<typename T>
    void appendOnce(QVector<T> *list, const T &item)
    {
        if (!list->contains(item))
            list->append(item);
    }

} // namespace

QString Split::code() const
{
    QString code;
    for (const Radical &radical : radicals)
        code += radical.key;
    if (!identification.isNull())
        code += identification;
    return code;
}

QString Split::line() const
{
    QStringList parts;
    for (const Radical &radical : radicals)
        parts << radical.name + QLatin1Char(':') + radical.key;
    return character + QLatin1Char('\t') + parts.join(QLatin1Char(' ')) + QLatin1Char('\t')
        + (identification.isNull() ? QString() : QString(identification));
}

const QString &Splitter::keyNames()
{
    static const QString kNames = QStringLiteral("王土大木工目日口田山禾白月人金言立水火之已子女又纟");
    return kNames;
}

Splitter::Splitter(SplitData splitData)
    : data(std::move(splitData))
{
}

QStringList Splitter::fullCodes(const QStringList &codes)
{
    QStringList full;
    for (const QString &code : codes) {
        if (code.size() < 3)
            continue;
        const bool prefix = std::any_of(codes.cbegin(), codes.cend(),
            [&code](const QString &other) { return other.size() > code.size() && other.startsWith(code); });
        if (!prefix && !full.contains(code))
            full << code;
    }
    return full;
}

std::optional<Radical> Splitter::radicalNamed(const QString &part) const
{
    // "省丶": a stroke the code leaves out, which the stroke check counts.
    if (isOmitted(part))
        return Radical{part, QChar()};
    for (const QString &name : {part, strokeOfPart(part), data.equivalents.value(part)}) {
        if (!name.isEmpty() && data.radicals.contains(name))
            return Radical{name, data.radicals.keyOf(name)};
    }
    return std::nullopt;
}

QVector<Splitter::Sequence> Splitter::expandLayout(const Layout &layout, int depth) const
{
    if (layout.isPart())
        return expandPart(layout.part, depth);

    QVector<Layout> parts = layout.parts;
    // 辶 and 廴 are written last, though the data names them first.
    if (parts.size() == 2 && parts.first().isPart() && kRoad.contains(parts.first().part))
        std::swap(parts[0], parts[1]);
    QVector<QVector<Layout>> orders{parts};
    // Surrounded from below (凶) or from the lower right (以): the inner
    // part is mostly written first.
    const QString op = layout.operation;
    if (parts.size() == 2 && (op == QStringLiteral("⿶") || op == QStringLiteral("⿽") || op == QLatin1String("sb")))
        orders.prepend({parts.at(1), parts.at(0)});

    QVector<Sequence> all;
    for (const QVector<Layout> &order : orders) {
        QVector<Sequence> product{Sequence()};
        for (const Layout &part : order) {
            const QVector<Sequence> choices = expandLayout(part, depth);
            QVector<Sequence> next;
            for (const Sequence &start : product) {
                for (const Sequence &choice : choices) {
                    if (next.size() < kMostSequences * 4)
                        next.append(start + choice);
                }
            }
            product = next;
            if (product.isEmpty())
                break;
        }
        for (const Sequence &sequence : product)
            appendOnce(&all, sequence);
    }
    return all;
}

QVector<Splitter::Sequence> Splitter::expandPart(const QString &part, int depth) const
{
    QHash<QString, QVector<Sequence>> &cache = expanded[splitRadicals ? 1 : 0];
    if (const auto known = cache.constFind(part); known != cache.constEnd())
        return *known;
    // The larger radical comes first (取大优先); splitting a radical further
    // is the last resort, for the few places where Wubi does (篇 splits
    // 𠕁 into 冂 and 廾), unless the supplement says how Wubi splits it.
    const std::optional<Radical> radical = radicalNamed(part);
    const bool supplemented = data.decompositions.isSupplemented(part);
    if (radical && (expanding.contains(part) || (!splitRadicals && !supplemented)))
        return {Sequence{*radical}};
    if (depth > kDeepest || expanding.contains(part))
        return {};
    expanding.insert(part);
    QVector<Sequence> all;
    if (radical && !supplemented)
        all.append(Sequence{*radical});
    for (const Layout &layout : data.decompositions.of(part)) {
        for (const Sequence &sequence : expandLayout(layout, depth + 1))
            appendOnce(&all, sequence);
    }
    if (const QString unified = data.equivalents.value(part); !unified.isEmpty() && unified != part) {
        for (const Sequence &sequence : expandPart(unified, depth + 1))
            appendOnce(&all, sequence);
    }
    expanding.remove(part);
    if (radical && supplemented)
        appendOnce(&all, Sequence{*radical});
    // The supplement's own order stands; the data's analyses go shortest first.
    if (!supplemented)
        std::stable_sort(all.begin() + (radical ? 1 : 0), all.end(),
            [](const Sequence &a, const Sequence &b) { return a.size() < b.size(); });
    if (all.size() > kMostSequences)
        all.resize(kMostSequences);
    cache.insert(part, all);
    return all;
}

QString Splitter::lastStrokes(const Sequence &sequence, const QString &character) const
{
    const Radical &last = sequence.last();
    // After 辶 or 廴 the 末笔 is that of the part they go round.
    const bool road = kRoad.contains(last.name) && sequence.size() > 1;
    const Radical &counted = road ? sequence.at(sequence.size() - 2) : last;
    QStringList written = waysOf(counted.name);
    written.prepend(data.strokes.value(counted.name));
    if (!road)
        written.prepend(data.strokes.value(character));
    QString options = conventionalLastStrokes(counted.name);
    // Wubi takes the last stroke of the last radical it splits off, which
    // is not always the last one written (式 ends in 工's 横, 国 in 丶).
    for (const QString &strokes : std::as_const(written)) {
        if (!strokes.isEmpty() && !options.contains(strokes.back()))
            options += strokes.back();
    }
    // A 辶 inside a part (链: 钅 and 连) ends the character with its 捺.
    if (road && !options.contains(QLatin1Char('n')))
        options += QLatin1Char('n');
    return options;
}

void Splitter::addCoded(const QString &character, const Sequence &sequence, Shape shape, QVector<Split> *splits) const
{
    if (sequence.size() >= 4) {
        appendOnce(splits, Split{character, spelled(sequence), QChar(), {}});
        return;
    }
    // The data's layout first. Wubi counts a part with a dot or a stroke
    // touching it as one whole, and 𠂇, 龵 and 羊 over a part as top and
    // bottom, where the data may say otherwise.
    QVector<Shape> shapes{shape, Shape::Whole};
    static const QStringList kTops{QStringLiteral("𠂇"), QStringLiteral("龵"), QStringLiteral("羊")};
    if (kTops.contains(sequence.first().name))
        shapes.append(Shape::TopBottom);
    // The table decides where the data's layout and Wubi's 字型 part (死 gqxb
    // counts as top and bottom); the radicals are the same either way.
    for (const Shape each : {Shape::LeftRight, Shape::TopBottom})
        appendOnce(&shapes, each);
    for (const QChar stroke : lastStrokes(sequence, character)) {
        for (const Shape each : shapes) {
            const QChar key = identificationKey(stroke, each);
            if (!key.isNull())
                appendOnce(splits, Split{character, sequence, key, {}});
        }
    }
}

QVector<Split> Splitter::candidates(const QString &character) const
{
    QVector<Split> splits = candidates(character, false);
    for (const Split &split : candidates(character, true))
        appendOnce(&splits, split);
    return splits;
}

QVector<Split> Splitter::candidates(const QString &character, bool splitting, bool checkingStrokes) const
{
    splitRadicals = splitting;
    QVector<Split> splits;
    const std::optional<Radical> itself = radicalNamed(character);
    if (itself && itself->name == character && keyNames().contains(character)) {
        splits.append(Split{character, Sequence(4, *itself), QChar(), {}});
        return splits;
    }
    // 成字字根: the radical's key, then its first, second and last strokes.
    if (itself && itself->name == character) {
        const QString strokes = data.strokes.value(character);
        if (strokes.size() >= 2) {
            Sequence sequence{*itself, strokeRadical(strokes.at(0)), strokeRadical(strokes.at(1))};
            if (strokes.size() >= 3) {
                const QString conventional = conventionalLastStrokes(character);
                sequence.append(strokeRadical(conventional.isEmpty() ? strokes.back() : conventional.front()));
            }
            splits.append(Split{character, sequence, QChar(), {}});
        }
    }

    // 书写顺序: the radicals cover every stroke once, those that keep the
    // writing order best first.
    struct Candidate
    {
        Sequence sequence;
        Shape shape;
        Cover cover;
        QVector<int> sizes;
    };
    QVector<Candidate> found;
    for (const Layout &layout : data.decompositions.of(character)) {
        QVector<Sequence> sequences;
        for (const Sequence &expanded : expandLayout(layout, 0))
            sequences += withMerges(expanded);
        for (const Sequence &sequence : std::as_const(sequences)) {
            if (sequence.size() < 2)
                continue;
            const Cover cover = checkingStrokes ? coverOf(character, sequence) : Cover::InOrder;
            if (cover == Cover::None)
                continue;
            QVector<int> sizes;
            for (const Radical &radical : sequence)
                sizes.append(strokeCount(radical));
            found.append({sequence, layout.shape, cover, sizes});
        }
    }
    // 取大优先: the fewest radicals, and of as many the one whose first
    // radical is the largest, then the second …
    std::stable_sort(found.begin(), found.end(), [](const Candidate &a, const Candidate &b) {
        if (a.sequence.size() != b.sequence.size())
            return a.sequence.size() < b.sequence.size();
        if (a.cover != b.cover)
            return a.cover > b.cover;
        return a.sizes > b.sizes;
    });
    for (const Candidate &candidate : std::as_const(found)) {
        Sequence keyed;
        QString omitted;
        for (const Radical &radical : candidate.sequence) {
            if (isOmitted(radical.name))
                omitted += waysOf(radical.name).value(0);
            else
                keyed.append(radical);
        }
        if (keyed.size() < 2)
            continue;
        QVector<Split> coded;
        addCoded(character, keyed, candidate.shape, &coded);
        for (Split &split : coded) {
            split.omitted = omitted;
            appendOnce(&splits, split);
        }
    }
    return splits;
}

std::optional<Split> Splitter::split(const QString &character) const
{
    const QStringList full = fullCodes(data.codes.value(character));
    if (full.isEmpty())
        return std::nullopt;
    for (const bool splitting : {false, true}) {
        for (const Split &candidate : candidates(character, splitting)) {
            if (full.contains(candidate.code()))
                return candidate;
        }
    }
    return std::nullopt;
}

} // namespace Splits
