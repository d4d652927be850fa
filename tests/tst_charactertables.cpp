/*
 * Checks the character sets and split tables in the library directory against their format,
 * against lists written out here and against independent tables. readSet turns a file into
 * entries, comments and problems without failing itself, and the tests then judge what it
 * collected. The second tables are read from the places where Debian packages install them, so
 * agreeWithASecondTable fails on a machine without those packages. The paths of the library and of
 * the committed splits are macros that must be defined as string literals when this is compiled.
 */
#include "charactersets/gb2312.h"
#include "library/splittable.h"

#include <QtSql>
#include <QtTest>

namespace {

// The codes a table gives each character or word.
using CodeBook = QHash<QString, QSet<QString>>;

struct SetEntry
{
    // One character or a word.
    QString text;
    // The order matters: the first code is the one shown, and the others are accepted as well.
    QStringList codes;
};

struct SetFile
{
    QVector<SetEntry> entries;
    QStringList comments;
    // Problems are collected instead of ending the reading, so one run reports each bad line.
    QStringList problems;
};

// Reads a set the way its format is written down: "#" comments, then
// "entry<TAB>code code..." lines of printable ASCII codes.
SetFile readSet(const QString &path)
{
    SetFile set;
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        set.problems << QStringLiteral("cannot read ") + path;
        return set;
    }
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        // This takes off the line feed, so the last line must have one too. A carriage return
        // would stay: "的<TAB>rqyy\r" ends in the code "rqyy\r", which is reported as bad.
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.startsWith(QLatin1Char('#'))) {
            set.comments << line;
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        const QString where = QStringLiteral("line %1 \"%2\": ").arg(number).arg(line);
        // A blank line splits into a single empty field and is therefore a problem here, as is a
        // line with a second tab.
        if (fields.size() != 2 || fields.at(0).isEmpty()) {
            set.problems << where + QStringLiteral("not entry<TAB>codes");
            continue;
        }
        // Empty parts are kept, so a doubled or trailing blank gives an empty code, which is
        // reported. This is stricter than the reader of the library, which allows doubled blanks.
        const QStringList codes = fields.at(1).split(QLatin1Char(' '));
        for (const QString &code : codes) {
            const bool ascii = std::all_of(code.cbegin(), code.cend(),
                [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
            // all_of is true for an empty string, so emptiness needs its own test.
            if (code.isEmpty() || !ascii)
                set.problems << where + QStringLiteral("bad code \"%1\"").arg(code);
        }
        // The set drops repeats: "r r" gives a set of 1 against a list of 2.
        if (QSet<QString>(codes.cbegin(), codes.cend()).size() != codes.size())
            set.problems << where + QStringLiteral("a code twice");
        // An entry with bad or repeated codes is still added. Only lines without the
        // entry<TAB>codes form are left out, so each entry has at least one element in codes and
        // codes.first() is valid.
        set.entries.append({fields.at(0), codes});
    }
    return set;
}

QString setPath(const QString &library, const QString &set)
{
    return QStringLiteral(KERUDO_TEST_LIBRARY "/%1/%2.txt").arg(library, set);
}

int characterCount(const QString &text)
{
    // A character beyond U+FFFF takes two QChars, so size() would count it twice. UCS-4 has one
    // element for each code point.
    return text.toUcs4().size();
}

// An ibus-table database: "phrases" with its codes in "tabkeys".
CodeBook readIbusDatabase(const QString &path, const QString &package, QString *error)
{
    // Tested before opening, so that the message can name the package to install.
    if (!QFileInfo::exists(path)) {
        *error = QStringLiteral("cannot read %1: install the Debian package %2").arg(path, package);
        return {};
    }
    CodeBook book;
    {
        // The inner block ends the life of db and query before removeDatabase below. Qt requires
        // that no handle to a connection is left when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ibus"));
        db.setDatabaseName(path);
        // Read-only, because the file belongs to an installed package.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (!db.open() || !query.exec(QStringLiteral("SELECT phrase, tabkeys FROM phrases"))) {
            *error = QStringLiteral("cannot read %1: %2").arg(path, query.lastError().text());
            return {};
        }
        // A phrase with several codes has a row for each, and they gather in one set.
        while (query.next())
            book[query.value(0).toString()].insert(query.value(1).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ibus"));
    return book;
}

// A Rime dictionary whose columns are text and code.
CodeBook readRime(const QString &path, const QString &package, QString *error)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: install the Debian package %2").arg(path, package);
        return {};
    }
    CodeBook book;
    // A Rime dictionary starts with a YAML header that a line "..." ends. Nothing before that line
    // is an entry.
    bool body = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!body) {
            body = line == QLatin1String("...");
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Blank lines have too few fields and are passed over. Columns after the code are ignored.
        if (fields.size() >= 2 && !line.startsWith(QLatin1Char('#')))
            book[fields.at(0)].insert(fields.at(1));
    }
    return book;
}

// Some tables give a character only its short code when it has one; a short
// code is the start of the full code.
bool typesAlike(const QSet<QString> &codes, const QString &code)
{
    // The direction matters: the set's code "rqyy" agrees with a table that has only "r", but "r"
    // does not agree with a table that has only "rqyy". An entry the table lacks has no codes, so
    // any_of is false and it does not agree.
    return std::any_of(codes.cbegin(), codes.cend(), [&code](const QString &other) { return code.startsWith(other); });
}

// An entry whose code in the set the second table does not give it.
struct Exception
{
    QString text;
    const char *reason;
};

// One row of agreeWithASecondTable: the sets to compare, how to get the second table, and the
// differences that are accepted.
struct Comparison
{
    QString library;
    QStringList sets;
    // A plain function pointer, so the lambdas given for it must not capture anything. It sets
    // *error on failure and leaves it alone otherwise.
    CodeBook (*read)(QString *error);
    QVector<Exception> exceptions;
};

} // namespace

// Lets a Comparison be stored in a QVariant, which a test data column needs. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Comparison)

class tst_CharacterTables : public QObject
{
    Q_OBJECT

private slots:
    void wellFormed_data();
    void wellFormed();
    void wubiSimplifiedOnly_data();
    void wubiSimplifiedOnly();
    void wubiFirstLevelShortCodes();
    void wubiKeyNames();
    void wubiSecondLevelShortCodes();
    void commonCharactersGrow_data();
    void commonCharactersGrow();
    void agreeWithASecondTable_data();
    void agreeWithASecondTable();
    void splitsSpellTheSetsCodes_data();
    void splitsSpellTheSetsCodes();
    void theCommittedWubiSplitsAreCopied();
};

void tst_CharacterTables::wellFormed_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("set");
    // The two bounds are equal where the size of a set is fixed, and apart where it depends on the
    // table the set is made from.
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");
    // Characters in each entry; 0 for any.
    QTest::addColumn<int>("length");

    const QString wubi = QStringLiteral("五笔86");
    const QString cangjie = QStringLiteral("仓颉");
    QTest::newRow("五笔86 一级简码") << wubi << QStringLiteral("一级简码") << 25 << 25 << 1;
    // 25 × 25 two-key codes; a few of them type no character.
    QTest::newRow("五笔86 二级简码") << wubi << QStringLiteral("二级简码") << 580 << 625 << 1;
    QTest::newRow("五笔86 键名字") << wubi << QStringLiteral("键名字") << 25 << 25 << 1;
    QTest::newRow("五笔86 成字字根") << wubi << QStringLiteral("成字字根") << 50 << 90 << 1;
    for (const QString &library : {wubi, cangjie}) {
        for (const int count : {500, 1500, 3500})
            QTest::addRow("%s 常用字%d", qUtf8Printable(library), count)
                << library << QStringLiteral("常用字%1").arg(count) << count << count << 1;
    }
    QTest::newRow("五笔86 常用词") << wubi << QStringLiteral("常用词") << 500 << 500 << 2;
}

void tst_CharacterTables::wellFormed()
{
    QFETCH(QString, library);
    QFETCH(QString, set);
    QFETCH(int, fewest);
    QFETCH(int, most);
    QFETCH(int, length);

    const SetFile file = readSet(setPath(library, set));
    // The problems come first, because lines that readSet left out would otherwise show up only as
    // a wrong count.
    QVERIFY2(file.problems.isEmpty(), qUtf8Printable(file.problems.join(QLatin1Char('\n'))));
    QVERIFY2(file.entries.size() >= fewest && file.entries.size() <= most,
        qUtf8Printable(QString::number(file.entries.size())));
    // Whoever passes a set on must see where it came from.
    const QString comments = file.comments.join(QLatin1Char('\n'));
    QVERIFY2(comments.contains(QStringLiteral("Source: ")) && comments.contains(QStringLiteral("Licence: ")),
        qUtf8Printable(comments));
    QSet<QString> seen;
    for (const SetEntry &entry : file.entries) {
        QVERIFY2(!seen.contains(entry.text), qUtf8Printable(entry.text + QStringLiteral(" twice")));
        seen.insert(entry.text);
        QVERIFY2(characterCount(entry.text) == length, qUtf8Printable(entry.text));
    }
}

void tst_CharacterTables::wubiSimplifiedOnly_data()
{
    QTest::addColumn<QString>("set");
    for (const char *set : {"一级简码", "二级简码", "键名字", "成字字根", "常用字500", "常用字1500", "常用字3500", "常用词"})
        QTest::newRow(set) << QString::fromUtf8(set);
}

// A learner of Wubi 86 types the simplified characters of GB 2312; the
// table's frequencies rank traditional and Japanese forms (時 見 円) among
// the most common, and no set of the library may hold them.
void tst_CharacterTables::wubiSimplifiedOnly()
{
    QFETCH(QString, set);
    const SetFile file = readSet(setPath(QStringLiteral("五笔86"), set));
    QVERIFY2(file.problems.isEmpty(), qUtf8Printable(file.problems.join(QLatin1Char('\n'))));
    // An empty set would pass the loop below without a single character being checked.
    QVERIFY(!file.entries.isEmpty());
    QStringList outside;
    for (const SetEntry &entry : file.entries) {
        // A word is judged as a whole, so the failure lists it complete.
        if (!CharacterSets::isGb2312Text(entry.text))
            outside << entry.text;
    }
    QVERIFY2(outside.isEmpty(), qUtf8Printable(outside.join(QLatin1Char(' '))));
}

void tst_CharacterTables::wubiFirstLevelShortCodes()
{
    const QString expected = QStringLiteral("g一 f地 d在 s要 a工 h上 j是 k中 l国 m同 t和 r的 q我 w人 e有 y主 u产 i不 "
                                            "o为 p这 n民 b了 v发 c以 x经");
    QHash<QString, QString> characterOf;
    // "g一" is split into the key "g" and the character "一".
    for (const QString &pair : expected.split(QLatin1Char(' ')))
        characterOf.insert(pair.left(1), pair.mid(1));

    const SetFile file = readSet(setPath(QStringLiteral("五笔86"), QStringLiteral("一级简码")));
    // Equal sizes matter, because the loop only looks at entries that are there. As wellFormed
    // rules out repeated entries and each must match its key, equal counts mean that no key is
    // missing.
    QCOMPARE(file.entries.size(), characterOf.size());
    for (const SetEntry &entry : file.entries) {
        const QString key = entry.codes.first();
        // An unknown key gives an empty string, which matches no entry, since readSet refuses
        // empty ones.
        QVERIFY2(characterOf.value(key) == entry.text,
            qUtf8Printable(QStringLiteral("%1 is shown as %2").arg(entry.text, key)));
        // The full code is accepted as well.
        QVERIFY2(entry.codes.size() > 1 && entry.codes.at(1).size() > 1, qUtf8Printable(entry.text));
    }
}

// Each key name is typed by four presses of its key.
void tst_CharacterTables::wubiKeyNames()
{
    // The two strings run in parallel: the key at position i types the name at position i, so "g"
    // belongs to 王 with the code "gggg". An edit to one needs the same edit to the other.
    const QString keys = QStringLiteral("gfdsahjklmtrewqyuiopnbvcx");
    const QString names = QStringLiteral("王土大木工目日口田山禾白月人金言立水火之已子女又纟");
    const SetFile file = readSet(setPath(QStringLiteral("五笔86"), QStringLiteral("键名字")));
    // This also keeps at(i) in range in the loop.
    QCOMPARE(file.entries.size(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        // The file must list the names in this same order, not merely hold them.
        QCOMPARE(file.entries.at(i).text, names.at(i));
        QCOMPARE(file.entries.at(i).codes.first(), QString(4, keys.at(i)));
    }
    // 成字字根 follow their own rule; the key names are not among them.
    const SetFile radicals = readSet(setPath(QStringLiteral("五笔86"), QStringLiteral("成字字根")));
    for (const SetEntry &entry : radicals.entries)
        QVERIFY2(!names.contains(entry.text), qUtf8Printable(entry.text));
}

void tst_CharacterTables::wubiSecondLevelShortCodes()
{
    const SetFile file = readSet(setPath(QStringLiteral("五笔86"), QStringLiteral("二级简码")));
    QSet<QString> shown;
    for (const SetEntry &entry : file.entries) {
        const QString code = entry.codes.first();
        // No two entries may show the same two keys, as each short code stands for one character.
        QVERIFY2(code.size() == 2 && !shown.contains(code), qUtf8Printable(entry.text + QLatin1Char(' ') + code));
        shown.insert(code);
        // A short code is shorter than the full code that follows it.
        QVERIFY2(entry.codes.size() > 1 && entry.codes.at(1).size() > 2, qUtf8Printable(entry.text));
    }
}

void tst_CharacterTables::commonCharactersGrow_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("五笔86") << QStringLiteral("五笔86");
    QTest::newRow("仓颉") << QStringLiteral("仓颉");
}

// The most frequent 500 are the first of the 1500, and those of the 3500.
void tst_CharacterTables::commonCharactersGrow()
{
    QFETCH(QString, library);
    QStringList smaller;
    // The counts must rise, because each pass compares the start of its list with the list before
    // it.
    for (const int count : {500, 1500, 3500}) {
        QStringList texts;
        for (const SetEntry &entry : readSet(setPath(library, QStringLiteral("常用字%1").arg(count))).entries)
            texts << entry.text;
        QCOMPARE(texts.size(), count);
        // In the first pass smaller is empty and so is the part compared. Then the first 500 of
        // the 1500 must be the earlier list in the same order, and the first 1500 of the 3500
        // likewise.
        QCOMPARE(texts.mid(0, smaller.size()), smaller);
        smaller = texts;
    }
}

void tst_CharacterTables::agreeWithASecondTable_data()
{
    QTest::addColumn<Comparison>("comparison");
    const QStringList commonSets{QStringLiteral("常用字500"), QStringLiteral("常用字1500"), QStringLiteral("常用字3500")};

    // 海峰五笔, another maker's Wubi 86 table than the Jidian table
    // Rime's dictionary comes from.
    QTest::newRow("五笔86 and ibus-table-wubi's wubi-haifeng86")
        << Comparison{QStringLiteral("五笔86"),
               commonSets + QStringList{QStringLiteral("键名字"), QStringLiteral("成字字根"), QStringLiteral("常用词")},
               [](QString *error) {
                   return readIbusDatabase(QStringLiteral("/usr/share/ibus-table/tables/wubi-haifeng86.db"),
                       QStringLiteral("ibus-table-wubi"), error);
               },
               {
                   {QStringLiteral("的话"), "海峰五笔 has no such word; 的话 is typed rqyt by the word rule all the same"},
                   {QStringLiteral("有戏"), "海峰五笔 has no such word; 有戏 is typed deca by the word rule all the same"},
               }};
    QTest::newRow("仓颉 and rime-data-cangjie5")
        << Comparison{QStringLiteral("仓颉"), commonSets,
               [](QString *error) {
                   return readRime(QStringLiteral("/usr/share/rime-data/cangjie5.dict.yaml"),
                       QStringLiteral("rime-data-cangjie5"), error);
               },
               {
                   {QStringLiteral("黃"), "libcangjie splits 黃 as 廿中田金 (tlwc), Rime's table as 廿一中金 (tmlc)"},
               }};
}

// The code a set shows first is one the second table types the entry with,
// or one of its short codes.
void tst_CharacterTables::agreeWithASecondTable()
{
    QFETCH(Comparison, comparison);
    QString error;
    // The table is read once for a row and then used for all its sets.
    const CodeBook book = comparison.read(&error);
    // Stopping here matters: with an empty book, each entry without an exception would be reported
    // as a disagreement.
    QVERIFY2(error.isEmpty(), qUtf8Printable(error));

    QStringList problems;
    QSet<QString> excepted;
    for (const QString &set : comparison.sets) {
        for (const SetEntry &entry : readSet(setPath(comparison.library, set)).entries) {
            const auto exception = std::find_if(comparison.exceptions.cbegin(), comparison.exceptions.cend(),
                [&](const Exception &e) { return e.text == entry.text; });
            const bool agrees = typesAlike(book.value(entry.text), entry.codes.first());
            if (exception != comparison.exceptions.cend()) {
                excepted.insert(entry.text);
                // An exception that is no longer needed is an error as well, so the list cannot go
                // stale and hide a later difference.
                if (agrees)
                    problems << QStringLiteral("%1 %2: listed as an exception, but the tables agree")
                                    .arg(entry.text, entry.codes.first());
            } else if (!agrees) {
                problems << QStringLiteral("%1 %2 (%3): the second table has %4")
                                .arg(entry.text, entry.codes.first(), set,
                                    QStringList(book.value(entry.text).values()).join(QLatin1Char(' ')));
            }
        }
    }
    // Catches the other kind of stale exception, whose entry has left the sets. Together with the
    // check above, each exception must be both present and needed.
    for (const Exception &exception : comparison.exceptions) {
        if (!excepted.contains(exception.text))
            problems << exception.text + QStringLiteral(" is listed as an exception but no set holds it");
    }
    // A character in 常用字500 is in the larger sets too, and the message about an exception that
    // agrees does not name the set, so it would appear once for each.
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qUtf8Printable(problems.join(QLatin1Char('\n'))));
}


void tst_CharacterTables::splitsSpellTheSetsCodes_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("set");
    QTest::addColumn<bool>("everyCharacter"); // else only where a split is verified

    // 一级简码 and 二级简码 are left out: they list the short code first, while a split spells the full
    // one.
    for (const char *set : {"常用字500", "常用字3500", "键名字", "成字字根"})
        QTest::newRow(qPrintable(QStringLiteral("五笔86 ") + QString::fromUtf8(set))) << QStringLiteral("五笔86")
                                                                                     << QString::fromUtf8(set) << false;
    for (const char *set : {"常用字500", "常用字3500"})
        QTest::newRow(qPrintable(QStringLiteral("仓颉 ") + QString::fromUtf8(set))) << QStringLiteral("仓颉")
                                                                                   << QString::fromUtf8(set) << true;
}

// The split table the build put into each library is read whole, and a
// split never contradicts the code the hint shows for a character: Wubi's
// is the full code, which its sets list first; Cangjie's the first code.
void tst_CharacterTables::splitsSpellTheSetsCodes()
{
    QFETCH(QString, library);
    QFETCH(QString, set);
    QFETCH(bool, everyCharacter);

    const SplitTable splits = SplitTable::read(QStringLiteral(KERUDO_TEST_LIBRARY "/%1/拆分.splits").arg(library));
    QVERIFY(splits.isReadable());
    // Lines the reader could not use would otherwise go unnoticed, as their characters would just
    // have no split.
    QCOMPARE(splits.badLines(), 0);
    const SetFile file = readSet(setPath(library, set));
    QVERIFY2(file.problems.isEmpty(), qPrintable(file.problems.join(QLatin1Char('\n'))));
    QStringList wrong;
    int known = 0;
    for (const SetEntry &entry : file.entries) {
        const Split split = splits.of(entry.text);
        if (!split.isKnown()) {
            // For the Cangjie rows a missing split is an error; for the Wubi rows the character is
            // skipped.
            if (everyCharacter)
                wrong << entry.text + QStringLiteral(": no split");
            continue;
        }
        ++known;
        if (split.code() != entry.codes.first())
            wrong << entry.text + QLatin1Char(' ') + split.code() + QStringLiteral(" != ") + entry.codes.first();
    }
    // Only the first 20 are shown, to keep the message readable when a whole table is off.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(QLatin1Char('\n'))));
    // With unknown splits skipped, a table that matches no character of the set would otherwise
    // pass.
    QVERIFY(known > 0);
}

void tst_CharacterTables::theCommittedWubiSplitsAreCopied()
{
    QFile committed(QStringLiteral(KERUDO_TEST_WUBI_SPLITS));
    QFile copied(QStringLiteral(KERUDO_TEST_LIBRARY "/五笔86/拆分.splits"));
    // Both files must open first: two unopened files would each read as empty and compare equal.
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    // The copy has to be the same byte for byte, comments and line ends included.
    QCOMPARE(copied.readAll(), committed.readAll());
}

// Reading files and SQLite needs only a core application, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_CharacterTables)
#include "tst_charactertables.moc"
