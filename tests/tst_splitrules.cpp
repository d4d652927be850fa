#include "splits/splitter.h"
#include "splits/splittable.h"

#include <QtTest>

using namespace Splits;

namespace {

QBuffer *bufferOf(const QByteArray &text, QObject *parent)
{
    auto *buffer = new QBuffer(parent);
    buffer->setData(text);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

// Radicals as resources/library/wubi86.txt names them, a few per key.
const QByteArray kRadicals("g 王\ng 一\ng 五\nf 土\nf 二\nf 十\nd 大\nd 犬\nd 厂\nd 三\na 工\na 弋\na 廾\na 卄\na 七\n"
                           "h 丨\nh 目\nh 具上 笔顺:szhhhh = 具 keep 0 0 100 70\nj 日\nk 口\nl 力 笔顺:pz\nl 田\n"
                           "m 冂\nm 𠕁\nt 丿\nt 彳\nt ⺮ 笔顺:phnphn\nt 𠂉\nr 白\ne 𧘇 笔顺:zpn\nw 人\nw 八\nq 乂\n"
                           "q 无尾鱼 笔顺:pzszhsh = 鱼 keep 0 0 100 80\nq 氏无七 笔顺:pz = strokes 74,12 30,26\n"
                           "y 丶\ny 亠\ny 高头 笔顺:nhszh = 高 keep 0 0 100 48\nu 丷\nu 䒑\nu ⺀ 笔顺:nn\ni 氵\ni 小\n"
                           "o 灬\np 辶\np 礻 笔顺:nzs\nn 乙\nn 尸\nn 忄\nn 左框 笔顺:zh = strokes 15,12 85,12\n"
                           "b 凵\nv 刀\nv 彐\nc 又\nx 母无心 笔顺:zz = 母 drop 40 12 58 37\n");

// Strokes as Rime's stroke.dict.yaml gives them: the later line wins.
const QByteArray kStrokes("---\nname: stroke\n...\n"
                          "汉\tnnhzn\n首\tnphpszhhh\n五\thszh\n二\thh\n边\tzpnzn\n力\tzp\n式\thhszhn\n"
                          "工\thsh\n很\tppszhhzpn\n鲁\tpzszhshhszhh\n凶\tpnzs\n篇\tphnphnnzhpszhss\n社\tnzsnhsh\n"
                          "日\tszhh\n口\tszh\n氵\tnnh\n又\tzn\n丷\tnp\n䒑\tnph\n丿\tp\n目\tszhhh\n刀\tzp\n"
                          "灬\tnnnn\n照\tszhhzpszhnnnn\n犬\thpnn\n器\tszhszhhpnnszhszh\n辶\tnzn\n弋\thzn\n"
                          "乂\tpn\n凵\tzs\n彳\tpps\n彐\tzhh\n𧘇\tpzpn\n一\th\n丶\tn\n土\thsh\n尸\tzhp\n冂\tsz\n"
                          "卄\thss\n廾\thps\n京\tnhszhspn\n亠\tnh\n小\tspn\n快\tnnszhpn\n忄\tnns\n乙\tz\n人\tpn\n"
                          "真\thsszhhhhpn\n十\ths\n八\tpn\n每\tphzznhn\n𠂉\tph\n氏\tpzhz\n七\thz\n成\thpzzpn\n"
                          "厂\thp\n夫\thhpn\n大\thpn\n");

} // namespace

class tst_SplitRules : public QObject
{
    Q_OBJECT

private slots:
    void derives_data();
    void derives();
    void fullCodes_data();
    void fullCodes();
    void readsDecompositions_data();
    void readsDecompositions();
    void writesTheTable();
};

void tst_SplitRules::derives_data()
{
    QTest::addColumn<QByteArray>("ids");
    QTest::addColumn<QByteArray>("supplement");
    QTest::addColumn<QString>("character");
    // The codes the input method's table lists for the character.
    QTest::addColumn<QStringList>("codes");
    // The split table's line; empty when no split is kept.
    QTest::addColumn<QString>("line");

    QTest::newRow("two radicals, 识别码 of a left-right character")
        << QByteArray("汉\t⿰ 氵 又\n") << QByteArray() << "汉" << QStringList{"icy", "ic"} << "汉\t氵:i 又:c\ty";
    QTest::newRow("three radicals, 识别码 of a top-bottom character")
        << QByteArray("首\t⿱ 䒑 ⿱ 丿 目\n") << QByteArray() << "首" << QStringList{"uthf", "u"}
        << "首\t䒑:u 丿:t 目:h\tf";
    QTest::newRow("rejected when the radicals leave a stroke out")
        << QByteArray("首\t⿱ 丷 ⿱ 丿 目\n") << QByteArray() << "首" << QStringList{"uthf", "u"} << "";
    QTest::newRow("four radicals through nested parts, no 识别码")
        << QByteArray("照\t⿱ 昭 灬\n昭\t⿰ 日 召\n召\t⿱ 刀 口\n") << QByteArray() << "照" << QStringList{"jvko"}
        << "照\t日:j 刀:v 口:k 灬:o\t";
    QTest::newRow("more than four: the first three and the last")
        << QByteArray("器\t⿳ ⿰ 口 口 犬 ⿰ 口 口\n") << QByteArray() << "器" << QStringList{"kkdk"}
        << "器\t口:k 口:k 犬:d 口:k\t";
    QTest::newRow("key-name character") << QByteArray() << QByteArray() << "王" << QStringList{"gggg", "g"}
                                        << "王\t王:g 王:g 王:g 王:g\t";
    QTest::newRow("成字字根: key, first, second and last stroke")
        << QByteArray() << QByteArray() << "五" << QStringList{"gghg", "gg"} << "五\t五:g 一:g 丨:h 一:g\t";
    QTest::newRow("成字字根 of two strokes") << QByteArray() << QByteArray() << "二" << QStringList{"fgg", "fg"}
                                          << "二\t二:f 一:g 一:g\t";
    QTest::newRow("成字字根 as Rime writes its strokes, which Wubi does not")
        << QByteArray() << QByteArray() << "力" << QStringList{"ltn", "lt"} << "";
    QTest::newRow("成字字根 with the supplement's strokes as Wubi counts them")
        << QByteArray() << QByteArray("力\tstrokes pz\n") << "力" << QStringList{"ltn", "lt"} << "力\t力:l 丿:t 乙:n\t";
    QTest::newRow("辶 written last, 末笔 of the part it goes round")
        << QByteArray("边\t⿺ 辶 力\n") << QByteArray() << "边" << QStringList{"lpv", "lp"} << "边\t力:l 辶:p\tv";
    QTest::newRow("末笔 of the last radical, not the last stroke written")
        << QByteArray("式\t⿹ 弋 工\n") << QByteArray() << "式" << QStringList{"aad", "aa"} << "式\t弋:a 工:a\td";
    QTest::newRow("inner part first when surrounded from below")
        << QByteArray("凶\t⿶ 凵 乂\n") << QByteArray() << "凶" << QStringList{"qbk"} << "凶\t乂:q 凵:b\tk";
    QTest::newRow("a part the data never splits has no split")
        << QByteArray("很\t⿰ 彳 艮\n") << QByteArray() << "很" << QStringList{"tvey"} << "";
    QTest::newRow("the supplement splits the part")
        << QByteArray("很\t⿰ 彳 艮\n") << QByteArray("艮\t⿻ 彐 𧘇\n") << "很" << QStringList{"tvey"}
        << "很\t彳:t 彐:v 𧘇:e\ty";
    QTest::newRow("parts merge into a drawn radical named by several characters")
        << QByteArray("鲁\t⿱ 鱼 日\n鱼\t⿱ ⺈ 田\n") << QByteArray("鱼\t⿱ 无尾鱼 一\n") << "鲁"
        << QStringList{"qgjf"} << "鲁\t无尾鱼:q 一:g 日:j\tf";
    QTest::newRow("a radical Wubi types with a stroke of its own")
        << QByteArray("社\t⿰ 礻 土\n") << QByteArray("礻\t⿻ 礻 丶\n") << "社" << QStringList{"pyfg"}
        << "社\t礻:p 丶:y 土:f\tg";
    QTest::newRow("a radical split further when nothing else agrees")
        << QByteArray("篇\t⿱ ⺮ 扁\n扁\t⿸ 户 𠕁\n户\t⿱ 丶 尸\n𠕁\t⿻ 冂 卄\n") << QByteArray() << "篇"
        << QStringList{"tyna"} << "篇\t⺮:t 丶:y 尸:n 卄:a\t";
    // Splits a teacher gives, where the data's parts are not the radicals.
    QTest::newRow("parts merged into the drawn radical they make: 高头")
        << QByteArray("京\t⿱ 亠 ⿱ 口 小\n") << QByteArray("高头\tmerges 亠 口\n") << "京" << QStringList{"yiu"}
        << "京\t高头:y 小:i\tu";
    QTest::newRow("without the merge, 亠 小 leaves 口 out and spells no listed code")
        << QByteArray("京\t⿱ 亠 小\n") << QByteArray() << "京" << QStringList{"yiu"} << "";
    QTest::newRow("左框, not 乙, for the two strokes of コ")
        << QByteArray("快\t⿰ 忄 夬\n") << QByteArray("夬\t⿻ 乙 ⿻ 一 人\n左框\tmerges 乙 一\n") << "快"
        << QStringList{"nnwy"} << "快\t忄:n 左框:n 人:w\ty";
    QTest::newRow("具上 takes the long stroke under 目")
        << QByteArray("真\t⿱ 十 ⿱ 目 ⿱ 一 八\n") << QByteArray("具上\tmerges 目 一\n") << "真" << QStringList{"fhwu"}
        << "真\t十:f 具上:h 八:w\tu";
    QTest::newRow("four radicals take no 识别码, the dots of 母 written around its 一")
        << QByteArray("每\t⿱ 𠂉 母\n") << QByteArray("母\t⿻ 母无心 ⿻ 一 ⺀\n") << "每" << QStringList{"txgu"}
        << "每\t𠂉:t 母无心:x 一:g ⺀:u\t";
    QTest::newRow("of as many radicals, the larger first (取大优先)")
        << QByteArray("夫\t⿱ 一 大\n夫\t⿻ 二 人\n") << QByteArray() << "夫" << QStringList{"gdi", "fwi"}
        << "夫\t二:f 人:w\ti";
    QTest::newRow("a split held to the code alone, where the supplement says why")
        << QByteArray("成\t⿸ 厂 ⿻ 乙 ⿻ 乙 丿\n") << QByteArray("成\tunchecked its 丶 has no key\n") << "成"
        << QStringList{"dnnt"} << "成\t厂:d 乙:n 乙:n 丿:t\t";
    QTest::newRow("a stroke the code leaves out, named in the supplement")
        << QByteArray("成\t⿸ 厂 ⿻ 乙 ⿻ 乙 丿\n") << QByteArray("成\t⿸ 厂 ⿻ 乙 ⿻ 乙 ⿻ 丿 省丶\n") << "成"
        << QStringList{"dnnt"} << "成\t厂:d 乙:n 乙:n 丿:t\t";
    QTest::newRow("the same split without the supplement's word")
        << QByteArray("成\t⿸ 厂 ⿻ 乙 ⿻ 乙 丿\n") << QByteArray() << "成" << QStringList{"dnnt"} << "";
    QTest::newRow("rejected when the table disagrees")
        << QByteArray("汉\t⿰ 氵 又\n") << QByteArray() << "汉" << QStringList{"icc"} << "";
    QTest::newRow("a short code alone is no full code")
        << QByteArray("汉\t⿰ 氵 又\n") << QByteArray() << "汉" << QStringList{"ic"} << "";
    QTest::newRow("a character the table does not list") << QByteArray("汉\t⿰ 氵 又\n") << QByteArray() << "汉"
                                                          << QStringList() << "";
}

void tst_SplitRules::derives()
{
    QFETCH(QByteArray, ids);
    QFETCH(QByteArray, supplement);
    QFETCH(QString, character);
    QFETCH(QStringList, codes);
    QFETCH(QString, line);

    QObject owner;
    SplitData data;
    data.radicals.read(*bufferOf(kRadicals, &owner));
    // As the tool reads them: the supplement's decompositions before the
    // data's, its strokes over Rime's.
    QHash<QString, QString> wubiStrokes;
    readSupplement(*bufferOf(supplement, &owner), &data.decompositions, &wubiStrokes, &data.rules);
    data.decompositions.readIds(*bufferOf(ids, &owner));
    data.strokes = readStrokes(*bufferOf(kStrokes, &owner));
    data.writtenStrokes = data.strokes;
    data.strokes.insert(wubiStrokes);
    data.equivalents.insert(QStringLiteral("⺈"), QStringLiteral("𠂊"));
    data.codes.insert(character, codes);

    const Splitter splitter(std::move(data));
    const std::optional<Split> split = splitter.split(character);
    QCOMPARE(split ? split->line() : QString(), line);
    if (split)
        QVERIFY(codes.contains(split->code()));
}

void tst_SplitRules::fullCodes_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("full");

    QTest::newRow("short codes are prefixes") << QStringList{"rqyy", "r", "rq", "rqy"} << QStringList{"rqyy"};
    QTest::newRow("a first-level short code that is no prefix") << QStringList{"q", "trnt"} << QStringList{"trnt"};
    QTest::newRow("a full code of three keys") << QStringList{"fgg", "fg"} << QStringList{"fgg"};
    QTest::newRow("two full codes") << QStringList{"hb", "hbaj", "hwwj"} << QStringList{"hbaj", "hwwj"};
    QTest::newRow("two keys are never a full code") << QStringList{"ic"} << QStringList();
}

void tst_SplitRules::fullCodes()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, full);
    QCOMPARE(Splitter::fullCodes(codes), full);
}

void tst_SplitRules::readsDecompositions_data()
{
    QTest::addColumn<QByteArray>("ids");
    QTest::addColumn<QByteArray>("cjkDecomp");
    QTest::addColumn<QString>("character");
    // Each layout as "shape: parts", parts in the order given.
    QTest::addColumn<QStringList>("layouts");

    QTest::newRow("IDS, nested") << QByteArray("照\t⿱ ⿰ 日 召 灬\n") << QByteArray() << "照"
                                 << QStringList{"2: ⿰ 灬"};
    QTest::newRow("IDS with an unencoded part is left out")
        << QByteArray("年\t⿱ 𠂉 {48}\n年\t⿱ 𠂉 㐄\n") << QByteArray() << "年" << QStringList{"2: 𠂉 㐄"};
    QTest::newRow("IDS the same from several sources counts once")
        << QByteArray("汉\t⿰ 氵 又\n汉\t⿰ 氵 又\n") << QByteArray() << "汉" << QStringList{"1: 氵 又"};
    QTest::newRow("cjk-decomp in its JavaScript wrapping")
        << QByteArray() << QByteArray("module.exports = `10001:ra(丨)\n汉:a(氵,又)\n建:sbl(廴,聿)\n`;\n") << "汉"
        << QStringList{"1: 氵 又"};
    QTest::newRow("cjk-decomp: a surrounding layout is one whole")
        << QByteArray() << QByteArray("建:sbl(廴,聿)\n") << "建" << QStringList{"3: 廴 聿"};
    QTest::newRow("cjk-decomp: a repeated part") << QByteArray() << QByteArray("林:ra(木)\n") << "林"
                                                 << QStringList{"1: 木 木"};
    QTest::newRow("cjk-decomp: a mirrored part is no split") << QByteArray() << QByteArray("北:rrefl(匕)\n") << "北"
                                                              << QStringList();
    QTest::newRow("both sources, IDS first") << QByteArray("来\t⿻ 未 丷\n") << QByteArray("来:d(一,米)\n") << "来"
                                             << QStringList{"3: 未 丷", "2: 一 米"};
}

void tst_SplitRules::readsDecompositions()
{
    QFETCH(QByteArray, ids);
    QFETCH(QByteArray, cjkDecomp);
    QFETCH(QString, character);
    QFETCH(QStringList, layouts);

    QObject owner;
    Decompositions decompositions;
    decompositions.readIds(*bufferOf(ids, &owner));
    decompositions.readCjkDecomp(*bufferOf(cjkDecomp, &owner));
    QStringList read;
    for (const Layout &layout : decompositions.of(character)) {
        QStringList parts;
        for (const Layout &part : layout.parts)
            parts << (part.isPart() ? part.part : part.operation);
        read << QStringLiteral("%1: %2").arg(int(layout.shape)).arg(parts.join(QLatin1Char(' ')));
    }
    QCOMPARE(read, layouts);
}

// The table a reader in the program relies on: its version first, the
// comments, then the lines by code point whatever order they came in.
void tst_SplitRules::writesTheTable()
{
    const QVector<Split> splits{
        {QStringLiteral("𠀀"), {{QStringLiteral("一"), QLatin1Char('g')}, {QStringLiteral("丨"), QLatin1Char('h')}},
            QLatin1Char('d'), {}},
        {QStringLiteral("首"), {{QStringLiteral("䒑"), QLatin1Char('u')}, {QStringLiteral("丿"), QLatin1Char('t')},
                                  {QStringLiteral("目"), QLatin1Char('h')}},
            QLatin1Char('f'), {}},
        {QStringLiteral("王"), QVector<Radical>(4, {QStringLiteral("王"), QLatin1Char('g')}), QChar(), {}},
        {QStringLiteral("成"), {{QStringLiteral("厂"), QLatin1Char('d')}, {QStringLiteral("乙"), QLatin1Char('n')},
                                  {QStringLiteral("乙"), QLatin1Char('n')}, {QStringLiteral("丿"), QLatin1Char('t')}},
            QChar(), QStringLiteral("n")},
    };
    QCOMPARE(splitTableText({QStringLiteral("Sources: test")}, splits),
        QStringLiteral("# kerudo-splits 1\n# Sources: test\n"
                       "成\t厂:d 乙:n 乙:n 丿:t\t\n#省\t成\tn\n王\t王:g 王:g 王:g 王:g\t\n首\t䒑:u 丿:t 目:h\tf\n"
                       "𠀀\t一:g 丨:h\td\n"));
    QCOMPARE(coverageLine(QStringLiteral("常用字500"), {QStringLiteral("首"), QStringLiteral("王"), QStringLiteral("的")},
                 {QStringLiteral("首"), QStringLiteral("王")}),
        QStringLiteral("常用字500: 2 of 3 (66.7 %)"));
}

QTEST_GUILESS_MAIN(tst_SplitRules)
#include "tst_splitrules.moc"
