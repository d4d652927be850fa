#include "radicalmaker/radicaltable.h"

#include <QtSql>
#include <QtTest>

using RadicalMaker::RadicalTable;
using RadicalMaker::TableEntry;

namespace {

// Codes of single characters, as an input method's own dictionary has them.
using CodeBook = QHash<QString, QStringList>;

// A radical that is typed with its key only inside characters: its
// standalone character, if any, has another code. The witness is a
// character whose code has the radical's key at witnessIndex.
struct ComponentForm
{
    QString radical;
    QString witness;
    int witnessIndex;
    const char *reason;
};

// A radical kept on its key although the source codes it otherwise.
struct Exception
{
    QString radical;
    const char *reason;
};

struct Method
{
    QString table;
    QString keys;
    QString keyNames;
    int fewest;
    int most;
    QVector<ComponentForm> componentForms;
    QVector<Exception> exceptions;
};

const char *const kRadicalSupplementForm = "a radical form with no standalone code in the dictionary";

// Rime's wubi86.dict.yaml: "text<TAB>code<TAB>weight..." after the "..." line.
CodeBook readRime(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly | QFile::Text)) {
        *error = QStringLiteral("cannot read %1: install the Debian package rime-data-wubi").arg(path);
        return {};
    }
    CodeBook book;
    bool body = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!body) {
            body = line == QLatin1String("...");
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Codes starting with z belong to the learning key, not to the radical.
        if (fields.size() >= 2 && fields.at(0).toUcs4().size() == 1 && !fields.at(1).startsWith(QLatin1Char('z')))
            book[fields.at(0)].append(fields.at(1));
    }
    return book;
}

// libcangjie's database, third-generation Cangjie codes.
CodeBook readCangjie(const QString &path, QString *error)
{
    if (!QFileInfo::exists(path)) {
        *error = QStringLiteral("cannot read %1: install the Debian package libcangjie2-data").arg(path);
        return {};
    }
    CodeBook book;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cangjie"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            *error = QStringLiteral("cannot open %1: %2").arg(path, db.lastError().text());
            return {};
        }
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT chchar, code FROM codes JOIN chars USING(char_index) "
                                       "WHERE version = 3"))) {
            *error = QStringLiteral("cannot read %1: %2").arg(path, query.lastError().text());
            return {};
        }
        while (query.next())
            book[query.value(0).toString()].append(query.value(1).toString());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("cangjie"));
    return book;
}

QVector<TableEntry> readTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return {};
    const RadicalTable table = RadicalTable::parse(file.readAll());
    if (!table.problems.isEmpty())
        return {};
    return table.entries;
}

// The longest codes: full codes, not the shortened ones frequent characters also have.
QStringList fullCodes(const QStringList &codes)
{
    int longest = 0;
    for (const QString &code : codes)
        longest = std::max(longest, int(code.size()));
    QStringList full;
    for (const QString &code : codes) {
        if (code.size() == longest)
            full.append(code);
    }
    return full;
}

Method wubi86()
{
    const char *form = kRadicalSupplementForm;
    return {QStringLiteral(KERUDO_TEST_WUBI_TABLE), QStringLiteral("abcdefghijklmnopqrstuvwxy"),
        QStringLiteral("工子又大月土王目水日口田山已火之金白木禾立女人纟言"), 150, 200,
        {
            {QStringLiteral("⻗"), QStringLiteral("雷"), 0, form},
            {QStringLiteral("⺊"), QStringLiteral("卢"), 0, form},
            {QStringLiteral("龰"), QStringLiteral("走"), 1, form},
            {QStringLiteral("〢"), QStringLiteral("临"), 0, "the two strokes of 两竖, a numeral form"},
            {QStringLiteral("⺲"), QStringLiteral("罗"), 0, form},
            {QStringLiteral("⺇"), QStringLiteral("朵"), 0, form},
            {QStringLiteral("⺮"), QStringLiteral("笑"), 0, form},
            {QStringLiteral("⺧"), QStringLiteral("牛"), 0, form},
            {QStringLiteral("⺈"), QStringLiteral("角"), 0, form},
            {QStringLiteral("㇏"), QStringLiteral("入"), 1, "a stroke form with no standalone code"},
            {QStringLiteral("⺀"), QStringLiteral("冬"), 1, form},
            {QStringLiteral("⺍"), QStringLiteral("学"), 0, form},
            {QStringLiteral("⺗"), QStringLiteral("恭"), 2, form},
            {QStringLiteral("⺋"), QStringLiteral("危"), 2, form},
            {QStringLiteral("⺕"), QStringLiteral("录"), 0, form},
        },
        {}};
}

Method cangjie()
{
    const char *part = "an auxiliary shape: its standalone character is typed by its strokes";
    const char *form = kRadicalSupplementForm;
    return {QStringLiteral(KERUDO_TEST_CANGJIE_TABLE), QStringLiteral("abcdefghijklmnopqrstuvwxy"),
        QStringLiteral("日月金木水火土竹戈十大中一弓人心手口尸廿山女田難卜"), 50, 80,
        {
            {QStringLiteral("⺼"), QStringLiteral("肝"), 0, form},
            {QStringLiteral("冂"), QStringLiteral("同"), 0, part},
            {QStringLiteral("冖"), QStringLiteral("冠"), 0, part},
            {QStringLiteral("爫"), QStringLiteral("受"), 0, part},
            {QStringLiteral("丷"), QStringLiteral("兑"), 0, part},
            {QStringLiteral("八"), QStringLiteral("分"), 0, part},
            {QStringLiteral("氵"), QStringLiteral("河"), 0, part},
            {QStringLiteral("氺"), QStringLiteral("泰"), 2, part},
            {QStringLiteral("又"), QStringLiteral("受"), 2, part},
            {QStringLiteral("⺌"), QStringLiteral("尚"), 0, form},
            {QStringLiteral("士"), QStringLiteral("志"), 0, part},
            {QStringLiteral("丿"), QStringLiteral("千"), 0, part},
            {QStringLiteral("厶"), QStringLiteral("允"), 0, part},
            {QStringLiteral("广"), QStringLiteral("店"), 0, part},
            {QStringLiteral("宀"), QStringLiteral("家"), 0, part},
            {QStringLiteral("𠂇"), QStringLiteral("左"), 0, part},
            {QStringLiteral("衤"), QStringLiteral("被"), 0, part},
            {QStringLiteral("亻"), QStringLiteral("他"), 0, part},
            {QStringLiteral("忄"), QStringLiteral("快"), 0, part},
            {QStringLiteral("⺗"), QStringLiteral("恭"), 2, form},
            {QStringLiteral("匕"), QStringLiteral("比"), 0, part},
            {QStringLiteral("七"), QStringLiteral("切"), 0, part},
            {QStringLiteral("扌"), QStringLiteral("打"), 0, part},
            {QStringLiteral("匚"), QStringLiteral("區"), 0, part},
            {QStringLiteral("艹"), QStringLiteral("花"), 0, part},
            {QStringLiteral("卄"), QStringLiteral("共"), 0, part},
            {QStringLiteral("凵"), QStringLiteral("凶"), 0, part},
            {QStringLiteral("囗"), QStringLiteral("國"), 0, part},
            {QStringLiteral("⺊"), QStringLiteral("上"), 0, form},
            {QStringLiteral("亠"), QStringLiteral("交"), 0, part},
            {QStringLiteral("辶"), QStringLiteral("這"), 0, part},
        },
        {
            {QStringLiteral("難"),
                "X is the key of characters hard to split; 難 names it but is itself typed by its parts"},
        }};
}

// Every disagreement of the table with the dictionary, one line each.
QStringList disagreements(const Method &method, const CodeBook &book)
{
    QStringList problems;
    QSet<QString> usedForms;
    for (const TableEntry &entry : readTable(method.table)) {
        // A described shape is named, not written: there is no character to look up.
        if (entry.shape)
            continue;
        const QString where = QStringLiteral("line %1 \"%2 %3\": ").arg(entry.line).arg(entry.key, entry.radical);
        const auto exception = std::find_if(method.exceptions.cbegin(), method.exceptions.cend(),
            [&](const Exception &e) { return e.radical == entry.radical; });
        if (exception != method.exceptions.cend()) {
            usedForms.insert(entry.radical);
            const QStringList codes = book.value(entry.radical);
            if (std::all_of(codes.cbegin(), codes.cend(), [&](const QString &c) { return c.startsWith(entry.key); }))
                problems << where + QStringLiteral("listed as an exception, but the dictionary agrees");
            continue;
        }
        const auto form = std::find_if(method.componentForms.cbegin(), method.componentForms.cend(),
            [&](const ComponentForm &f) { return f.radical == entry.radical; });
        if (form != method.componentForms.cend()) {
            usedForms.insert(entry.radical);
            const QStringList codes = fullCodes(book.value(form->witness));
            if (codes.isEmpty())
                problems << where + QStringLiteral("the witness %1 is not in the dictionary").arg(form->witness);
            for (const QString &code : codes) {
                if (code.mid(form->witnessIndex, 1) != entry.key)
                    problems << where
                            + QStringLiteral("%1 is typed %2, not with %3 at place %4")
                                  .arg(form->witness, code, entry.key)
                                  .arg(form->witnessIndex + 1);
            }
            continue;
        }
        const QStringList codes = book.value(entry.radical);
        if (codes.isEmpty())
            problems << where + QStringLiteral("not in the dictionary; give a witness character");
        for (const QString &code : codes) {
            if (!code.startsWith(entry.key))
                problems << where + QStringLiteral("the dictionary types it %1").arg(code);
        }
    }
    for (const ComponentForm &form : method.componentForms) {
        if (!usedForms.contains(form.radical))
            problems << QStringLiteral("%1 is listed as a component form but the table does not hold it").arg(form.radical);
    }
    for (const Exception &exception : method.exceptions) {
        if (!usedForms.contains(exception.radical))
            problems << QStringLiteral("%1 is listed as an exception but the table does not hold it").arg(exception.radical);
    }
    return problems;
}

} // namespace

Q_DECLARE_METATYPE(Method)

class tst_RadicalTables : public QObject
{
    Q_OBJECT

private slots:
    void complete_data();
    void complete();
    void agreesWithTheDictionary_data();
    void agreesWithTheDictionary();
    void drawnLibrary_data();
    void drawnLibrary();
};

void tst_RadicalTables::complete_data()
{
    QTest::addColumn<Method>("method");
    QTest::newRow("五笔86") << wubi86();
    QTest::newRow("仓颉") << cangjie();
}

void tst_RadicalTables::complete()
{
    QFETCH(Method, method);
    QFile file(method.table);
    QVERIFY2(file.open(QFile::ReadOnly), qUtf8Printable(method.table));
    const RadicalTable table = RadicalTable::parse(file.readAll());
    for (const auto &problem : table.problems)
        QFAIL(qUtf8Printable(QStringLiteral("line %1: %2").arg(problem.line).arg(problem.message)));

    QVERIFY2(table.entries.size() >= method.fewest && table.entries.size() <= method.most,
        qUtf8Printable(QString::number(table.entries.size())));
    QHash<QString, QString> keyOf;
    for (const TableEntry &entry : table.entries) {
        QVERIFY2(method.keys.contains(entry.key), qUtf8Printable(entry.key));
        // The same radical on two keys would teach one of them wrong.
        QVERIFY2(!keyOf.contains(entry.radical),
            qUtf8Printable(QStringLiteral("%1 is on %2 and %3").arg(entry.radical, keyOf.value(entry.radical), entry.key)));
        keyOf.insert(entry.radical, entry.key);
    }
    for (int i = 0; i < method.keys.size(); ++i) {
        const QString key = method.keys.at(i);
        const QString name = method.keyNames.at(i);
        QVERIFY2(keyOf.value(name) == key,
            qUtf8Printable(QStringLiteral("the key name %1 must be on %2").arg(name, key)));
    }
}

void tst_RadicalTables::agreesWithTheDictionary_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<QString>("dictionary");
    QTest::newRow("五笔86 and rime-data-wubi") << wubi86() << QStringLiteral("/usr/share/rime-data/wubi86.dict.yaml");
    QTest::newRow("仓颉 and libcangjie2-data") << cangjie() << QStringLiteral("/usr/share/libcangjie/cangjie.db");
}

void tst_RadicalTables::agreesWithTheDictionary()
{
    QFETCH(Method, method);
    QFETCH(QString, dictionary);
    QString error;
    const CodeBook book = dictionary.endsWith(QLatin1String(".db")) ? readCangjie(dictionary, &error)
                                                                      : readRime(dictionary, &error);
    QVERIFY2(error.isEmpty(), qUtf8Printable(error));
    QVERIFY(!book.isEmpty());
    const QStringList problems = disagreements(method, book);
    QVERIFY2(problems.isEmpty(), qUtf8Printable(problems.join(QLatin1Char('\n'))));
}

void tst_RadicalTables::drawnLibrary_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("sets");
    QTest::newRow("五笔86") << QStringLiteral("五笔86") << QStringLiteral(KERUDO_TEST_WUBI_TABLE)
                          << QStringList{QStringLiteral("全部字根"), QStringLiteral("横区"), QStringLiteral("竖区"),
                                 QStringLiteral("撇区"), QStringLiteral("捺区"), QStringLiteral("折区")};
    QTest::newRow("仓颉") << QStringLiteral("仓颉") << QStringLiteral(KERUDO_TEST_CANGJIE_TABLE)
                        << QStringList{QStringLiteral("全部字根"), QStringLiteral("哲理类"), QStringLiteral("笔画类"),
                               QStringLiteral("人体类"), QStringLiteral("字形类"), QStringLiteral("辅助字形")};
}

// The build's drawing: every set is part of 全部字根, which holds one
// picture, and its double-size twin, for each line of the table.
void tst_RadicalTables::drawnLibrary()
{
    QFETCH(QString, library);
    QFETCH(QString, table);
    QFETCH(QStringList, sets);

    const QDir folder(QStringLiteral(KERUDO_TEST_LIBRARY) + QLatin1Char('/') + library);
    QStringList drawnSets = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    drawnSets.sort();
    sets.sort();
    QCOMPARE(drawnSets, sets);

    QSet<QString> expected;
    for (const TableEntry &entry : readTable(table))
        expected << entry.fileName();
    const auto pictures = [&](const QString &set) {
        const QStringList files = QDir(folder.filePath(set)).entryList(QDir::Files);
        return QSet<QString>(files.cbegin(), files.cend());
    };
    const QSet<QString> all = pictures(QStringLiteral("全部字根"));
    for (const QString &name : expected) {
        QVERIFY2(all.contains(name), qUtf8Printable(name));
        const QString twin = name.chopped(4) + QStringLiteral("@2x.png");
        QVERIFY2(all.contains(twin), qUtf8Printable(twin));
        QCOMPARE(QImage(folder.filePath(QStringLiteral("全部字根/") + name)).size(), QSize(100, 100));
        QCOMPARE(QImage(folder.filePath(QStringLiteral("全部字根/") + twin)).size(), QSize(200, 200));
    }
    QCOMPARE(all.size(), expected.size() * 2);
    for (const QString &set : sets) {
        const QSet<QString> items = pictures(set);
        QVERIFY2(!items.isEmpty(), qUtf8Printable(set));
        QVERIFY2(all.contains(items), qUtf8Printable(set));
    }
}

QTEST_GUILESS_MAIN(tst_RadicalTables)
#include "tst_radicaltables.moc"
