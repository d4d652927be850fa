#include "radicalmaker/radicaltable.h"

#include <QtTest>

#include <functional>

namespace {

// The committed table, read the way its header describes it.
struct TableLine
{
    int number = 0;
    QString text;
};

QVector<TableLine> readLines(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return {};
    }
    QVector<TableLine> lines;
    int number = 0;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        ++number;
        if (!bytes.endsWith('\n')) {
            *error = QStringLiteral("line %1 does not end in a line feed").arg(number);
            return {};
        }
        bytes.chop(1);
        lines.append({number, QString::fromUtf8(bytes)});
    }
    return lines;
}

// The lines of a Rime table past its "..." header, each split at its tabs:
// those of two fields or more, comments left out.
bool forEachRimeEntry(const QString &path, const QString &package, QString *error,
                      const std::function<void(const QStringList &)> &take)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: install the Debian package %2").arg(path, package);
        return false;
    }
    bool body = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!body) {
            body = line == QLatin1String("...");
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 2 && !line.startsWith(QLatin1Char('#')))
            take(fields);
    }
    return true;
}

// Every code Rime's Wubi 86 dictionary lists for each character, without
// those of the learning key z.
QHash<QString, QStringList> readDictionary(const QString &path, QString *error)
{
    QHash<QString, QStringList> codes;
    forEachRimeEntry(path, QStringLiteral("rime-data-wubi"), error, [&codes](const QStringList &fields) {
        if (!fields.at(1).startsWith(QLatin1Char('z')))
            codes[fields.at(0)].append(fields.at(1));
    });
    return codes;
}

// A full code is what a learner types when no short code serves: three
// keys or more, and no prefix of another code of the character.
bool isFullCode(const QString &code, const QStringList &codes)
{
    return code.size() >= 3 && codes.contains(code)
        && std::none_of(codes.cbegin(), codes.cend(),
            [&code](const QString &other) { return other.size() > code.size() && other.startsWith(code); });
}

// Strokes as Rime's stroke.dict.yaml writes them; a character's later line
// wins, as the first of thousands is a placeholder.
QHash<QString, QString> readStrokes(const QString &path, QString *error)
{
    QHash<QString, QString> strokes;
    forEachRimeEntry(path, QStringLiteral("rime-data-stroke"), error,
                     [&strokes](const QStringList &fields) { strokes.insert(fields.at(0), fields.at(1)); });
    return strokes;
}

QString sorted(QString strokes)
{
    std::sort(strokes.begin(), strokes.end());
    return strokes;
}

// Whether `part` holds some of the strokes of `whole`, each at most as often.
bool isPartOf(const QString &part, const QString &whole)
{
    const QString a = sorted(part);
    const QString b = sorted(whole);
    return std::includes(b.cbegin(), b.cend(), a.cbegin(), a.cend());
}

} // namespace

class tst_CommittedSplits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesItsVersionAndSources();
    void everyLineAgreesWithTheTables();
    void radicalsTakeEveryStrokeOnce();
    void holds_data();
    void holds();

private:
    QVector<TableLine> lines;
    QHash<QString, QString> splitOf;
};

void tst_CommittedSplits::initTestCase()
{
    QString error;
    lines = readLines(QStringLiteral(KERUDO_TEST_SPLIT_TABLE), &error);
    QVERIFY2(error.isEmpty(), qUtf8Printable(error));
    for (const TableLine &line : std::as_const(lines)) {
        if (!line.text.startsWith(QLatin1Char('#')))
            splitOf.insert(line.text.section(QLatin1Char('\t'), 0, 0), line.text.section(QLatin1Char('\t'), 1));
    }
}

// Whoever passes the table on must see where it came from, and a reader
// must know its format.
void tst_CommittedSplits::namesItsVersionAndSources()
{
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first().text, QStringLiteral("# kerudo-splits 1"));
    QString header;
    for (const TableLine &line : std::as_const(lines)) {
        if (!line.text.startsWith(QLatin1Char('#')))
            break;
        header += line.text + QLatin1Char('\n');
    }
    for (const char *needed : {"BabelStone", "cjk-decomp", "EquivalentUnifiedIdeograph.txt", "wubi86.dict.yaml",
             "stroke.dict.yaml", "LGPL-3.0", "MIT", "Unicode", "kerudo-splits", "update-splits.sh"})
        QVERIFY2(header.contains(QString::fromUtf8(needed)), needed);
}

// Every line: its format, every radical on its key in wubi86.txt, and the
// code it spells a full code Rime's dictionary lists for the character.
void tst_CommittedSplits::everyLineAgreesWithTheTables()
{
    QFile radicalFile(QStringLiteral(KERUDO_TEST_WUBI_TABLE));
    QVERIFY(radicalFile.open(QFile::ReadOnly));
    const RadicalMaker::RadicalTable radicals = RadicalMaker::RadicalTable::parse(radicalFile.readAll());
    QVERIFY(radicals.problems.isEmpty());
    QSet<QString> radicalOnKey;
    for (const RadicalMaker::TableEntry &entry : radicals.entries)
        radicalOnKey.insert(entry.radical + QLatin1Char(':') + entry.key);

    QString error;
    const QHash<QString, QStringList> codes =
        readDictionary(QStringLiteral("/usr/share/rime-data/wubi86.dict.yaml"), &error);
    QVERIFY2(error.isEmpty(), qUtf8Printable(error));

    static const QRegularExpression kRadical(QStringLiteral("^(.+):([a-y])$"));
    QStringList problems;
    QVector<uint> previous;
    int splits = 0;
    for (const TableLine &line : std::as_const(lines)) {
        if (line.text.startsWith(QLatin1Char('#')))
            continue;
        ++splits;
        const QString where = QStringLiteral("line %1 \"%2\": ").arg(line.number).arg(line.text);
        const QStringList fields = line.text.split(QLatin1Char('\t'));
        if (fields.size() != 3) {
            problems << where + QStringLiteral("not character<TAB>radicals<TAB>识别码");
            continue;
        }
        const QString &character = fields.at(0);
        const QVector<uint> codePoint = character.toUcs4();
        if (codePoint.size() != 1)
            problems << where + QStringLiteral("not one character");
        else if (!previous.isEmpty() && codePoint <= previous)
            problems << where + QStringLiteral("not after the line before it by code point");
        previous = codePoint;

        QString code;
        const QStringList parts = fields.at(1).split(QLatin1Char(' '));
        for (const QString &part : parts) {
            const QRegularExpressionMatch match = kRadical.match(part);
            if (!match.hasMatch())
                problems << where + QStringLiteral("\"%1\" is not radical:key").arg(part);
            else if (!radicalOnKey.contains(part))
                problems << where + QStringLiteral("wubi86.txt has no %1 on key %2").arg(match.captured(1), match.captured(2));
            code += match.captured(2);
        }
        const QString &identification = fields.at(2);
        if (!identification.isEmpty() && !QRegularExpression(QStringLiteral("^[a-y]$")).match(identification).hasMatch())
            problems << where + QStringLiteral("the 识别码 is not one key");
        // Four radicals need no 识别码; fewer need one, except a 成字字根 of
        // two strokes (二: key, first and second stroke).
        if (parts.size() > 4 || (parts.size() == 4 && !identification.isEmpty()) || parts.size() < 2
            || (parts.size() == 2 && identification.isEmpty()))
            problems << where + QStringLiteral("%1 radicals and %2 识别码").arg(parts.size()).arg(identification.size());
        code += identification;
        if (!isFullCode(code, codes.value(character)))
            problems << where
                    + QStringLiteral("spells %1, not a full code of the dictionary's %2")
                          .arg(code, codes.value(character).join(QLatin1Char(' ')));
    }
    QVERIFY2(splits > 0, "the table holds no split");
    QVERIFY2(problems.isEmpty(), qUtf8Printable(problems.join(QLatin1Char('\n'))));
}

// The radicals of a split of up to three radicals and a 识别码 take each
// stroke of the character once; four radicals may be the first three and
// the last of a longer split, so they take no stroke the character lacks.
// A 键名字 or 成字字根 is spelled by its own strokes; the table names the
// strokes a code leaves out (成 dnnt, its 丶), and the supplement the
// characters held to the codes alone.
void tst_CommittedSplits::radicalsTakeEveryStrokeOnce()
{
    QString error;
    const QHash<QString, QString> strokes =
        readStrokes(QStringLiteral("/usr/share/rime-data/stroke.dict.yaml"), &error);
    QVERIFY2(error.isEmpty(), qUtf8Printable(error));
    QFile radicalFile(QStringLiteral(KERUDO_TEST_WUBI_TABLE));
    QVERIFY(radicalFile.open(QFile::ReadOnly));
    QHash<QString, QStringList> ways;
    for (const RadicalMaker::TableEntry &entry : RadicalMaker::RadicalTable::parse(radicalFile.readAll()).entries) {
        QStringList &known = ways[entry.radical];
        known += entry.strokes;
        if (const QString written = strokes.value(entry.radical); !written.isEmpty())
            known << written;
    }
    // The strokes a code leaves out, as the table names them.
    QHash<QString, QString> omitted;
    for (const TableLine &line : std::as_const(lines)) {
        if (line.text.startsWith(QStringLiteral("#省\t")))
            omitted.insert(line.text.section(QLatin1Char('\t'), 1, 1), line.text.section(QLatin1Char('\t'), 2));
    }
    QFile supplement(QStringLiteral(KERUDO_TEST_SPLIT_SUPPLEMENT));
    QVERIFY(supplement.open(QFile::ReadOnly));
    QSet<QString> unchecked;
    while (!supplement.atEnd()) {
        const QString line = QString::fromUtf8(supplement.readLine());
        if (line.section(QLatin1Char('\t'), 1).startsWith(QLatin1String("unchecked ")))
            unchecked.insert(line.section(QLatin1Char('\t'), 0, 0));
    }

    QStringList problems;
    int checked = 0;
    for (auto split = splitOf.cbegin(); split != splitOf.cend(); ++split) {
        const QString &character = split.key();
        QStringList radicals;
        for (const QString &part : split.value().section(QLatin1Char('\t'), 0, 0).split(QLatin1Char(' ')))
            radicals << part.section(QLatin1Char(':'), 0, 0);
        if (radicals.first() == character || unchecked.contains(character))
            continue;
        // Every choice of the ways each radical is written.
        QStringList taken{QString()};
        for (const QString &radical : std::as_const(radicals)) {
            QStringList next;
            for (const QString &start : std::as_const(taken)) {
                for (const QString &way : ways.value(radical))
                    next << start + way;
            }
            taken = next;
        }
        for (QString &choice : taken)
            choice += omitted.value(character);
        const QString written = strokes.value(character);
        const bool whole = radicals.size() < 4;
        const bool covered = std::any_of(taken.cbegin(), taken.cend(), [&](const QString &choice) {
            return whole ? sorted(choice) == sorted(written) : isPartOf(choice, written);
        });
        ++checked;
        if (!covered)
            problems << QStringLiteral("%1 (%2): %3").arg(character, written, radicals.join(QLatin1Char(' ')));
    }
    QVERIFY(checked > 1000);
    QVERIFY2(problems.isEmpty(), qUtf8Printable(problems.join(QLatin1Char('\n'))));
}

void tst_CommittedSplits::holds_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("split");

    // Every key-name character: its radical four times.
    const QString keys = QStringLiteral("gfdsahjklmtrewqyuiopnbvcx");
    const QString names = QStringLiteral("王土大木工目日口田山禾白月人金言立水火之已子女又纟");
    for (int i = 0; i < names.size(); ++i) {
        const QString radical = names.mid(i, 1) + QLatin1Char(':') + keys.at(i);
        QTest::addRow("key name %s", qUtf8Printable(names.mid(i, 1)))
            << names.mid(i, 1) << QStringList{radical, radical, radical, radical}.join(QLatin1Char(' ')) + QLatin1Char('\t');
    }
    // Splits as Wubi 86 teaches them, middle radicals included, which the
    // dictionary's codes alone do not pin down.
    QTest::newRow("成字字根 五") << "五" << "五:g 一:g 丨:h 一:g\t";
    QTest::newRow("two radicals and 识别码: 汉") << "汉" << "氵:i 又:c\ty";
    QTest::newRow("an atom from the supplement: 很") << "很" << "彳:t 彐:v 𧘇:e\ty";
    QTest::newRow("末笔 of the inner part: 国") << "国" << "囗:l 王:g 丶:y\ti";
    QTest::newRow("four radicals: 照") << "照" << "日:j 刀:v 口:k 灬:o\t";
    QTest::newRow("more than four radicals: 器") << "器" << "口:k 口:k 犬:d 口:k\t";
    QTest::newRow("辶 last: 边") << "边" << "力:l 辶:p\tv";
    QTest::newRow("丷 over a 横 is 䒑: 首") << "首" << "䒑:u 丿:t 目:h\tf";
    // Where the radical a teacher names has no character of its own, or
    // another radical on the same key spells the same code.
    QTest::newRow("高头, not 亠 leaving 口 out: 京") << "京" << "高头:y 小:i\tu";
    QTest::newRow("左框 for コ: 快") << "快" << "忄:n 左框:n 人:w\ty";
    QTest::newRow("具上 takes the long 横: 真") << "真" << "十:f 具上:h 八:w\tu";
    QTest::newRow("the dots of 母 as ⺀, four radicals: 每") << "每" << "𠂉:t 母无心:x 一:g ⺀:u\t";
    QTest::newRow("业头 and 一, 业 being no radical: 湿") << "湿" << "氵:i 日:j 业头:o 一:g\t";
    QTest::newRow("丬: 将") << "将" << "丬:u 夕:q 寸:f\ty";
    QTest::newRow("丬: 北") << "北" << "丬:u 匕:x\tn";
    QTest::newRow("勹 and 两撇: 勿") << "勿" << "勹:q 两撇:r\te";
    QTest::newRow("勹 and 两撇: 物") << "物" << "丿:t 扌:r 勹:q 两撇:r\t";
    QTest::newRow("勹 in the 鸟 family: 鸟") << "鸟" << "勹:q 丶:y 乙:n 一:g\t";
    QTest::newRow("勹 in the 鸟 family: 鸡") << "鸡" << "又:c 勹:q 丶:y 一:g\t";
    QTest::newRow("氏无七: 氏") << "氏" << "氏无七:q 七:a\tv";
    QTest::newRow("氏无七: 低") << "低" << "亻:w 氏无七:q 七:a 丶:y\t";
    QTest::newRow("礻 and its 点: 社") << "社" << "礻:p 丶:y 土:f\tg";
    QTest::newRow("衤 and its two strokes: 被") << "被" << "衤:p ⺀:u 皮头:h 又:c\t";
    QTest::newRow("the top of 骨 as the M radical: 骨") << "骨" << "𠕁:m 月:e\tf";
    QTest::newRow("左框 about 〢, first three and last: 鹿") << "鹿" << "广:y 左框:n 〢:j 匕:x\t";
    QTest::newRow("舛 as 夕 匚 丨, first three and last: 舜") << "舜" << "爫:e 冖:p 夕:q 丨:h\t";
}

void tst_CommittedSplits::holds()
{
    QFETCH(QString, character);
    QFETCH(QString, split);
    QVERIFY2(splitOf.contains(character), qUtf8Printable(character + QStringLiteral(" has no split")));
    QCOMPARE(splitOf.value(character), split);
}

QTEST_GUILESS_MAIN(tst_CommittedSplits)
#include "tst_committedsplits.moc"
