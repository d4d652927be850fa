#include "library/entrysplit.h"
#include "library/librarysplits.h"
#include "library/radicallibrary.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray kTable = "# kerudo-splits 1\n"
                          "中\t口:k 丨:h\tk\n"
                          "国\t囗:l 王:g 丶:y\ti\n"
                          "的\t白:r 勹:q 丶:y\ty\n"
                          "王\t王:g 王:g 王:g 王:g\t\n";

SplitTable table()
{
    QByteArray data = kTable;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return SplitTable::read(buffer);
}

QString radicals(const Split &split)
{
    QStringList parts;
    for (const Split::Part &part : split.parts)
        parts << part.radical + part.key;
    return parts.join(QLatin1Char(' '));
}

void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class tst_EntrySplit : public QObject
{
    Q_OBJECT

private slots:
    void toldOnlyForTheHintsCode_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("code"); // the one the hint shows
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("radicals"); // those that give the code
        QTest::addColumn<QStringList>("characters");

        const int known = int(EntrySplit::State::Known);
        const int unknown = int(EntrySplit::State::Unknown);
        const int other = int(EntrySplit::State::OtherCode);
        QTest::newRow("character with identification key") << "国" << "lgyi" << known << "囗l 王g 丶y"
                                                           << QStringList{"国"};
        QTest::newRow("key name") << "王" << "gggg" << known << "王g 王g 王g 王g" << QStringList{"王"};
        QTest::newRow("character without a split") << "字" << "pbf" << unknown << "" << QStringList();
        QTest::newRow("short code of a known split") << "的" << "r" << other << "" << QStringList();
        QTest::newRow("a code the split does not spell") << "中" << "khkk" << other << "" << QStringList();
        QTest::newRow("no code") << "中" << "" << unknown << "" << QStringList();
        QTest::newRow("word") << "中国" << "khlg" << known << "口k 丨h 囗l 王g" << QStringList{"中", "国"};
        QTest::newRow("word with a character without a split") << "中字" << "khpb" << unknown << ""
                                                               << QStringList();
        QTest::newRow("word of another code") << "中国" << "khlx" << other << "" << QStringList();
    }

    void toldOnlyForTheHintsCode()
    {
        QFETCH(QString, entry);
        QFETCH(QString, code);
        QFETCH(int, state);
        QFETCH(QString, radicals);
        QFETCH(QStringList, characters);

        const EntrySplit split = EntrySplit::of(table(), entry, code);
        QCOMPARE(int(split.state), state);
        QCOMPARE(split.entry, entry);
        QCOMPARE(::radicals(split.code), radicals);
        QStringList texts;
        for (const EntrySplit::Character &character : split.characters) {
            texts << character.text;
            QVERIFY(character.split.isKnown());
        }
        QCOMPARE(texts, characters);
        if (split.isKnown())
            QCOMPARE(split.code.code(), code);
    }

    void charactersOutsideTheBasicPlane()
    {
        QCOMPARE(EntrySplit::charactersOf(QStringLiteral("𠀀中")), (QStringList{"𠀀", "中"}));
    }

    // A start that shows no entry must not pay for the table.
    void readOnFirstUse()
    {
        QTemporaryDir dir;
        write(dir.filePath(LibrarySplits::fileName), kTable);
        write(dir.filePath(QStringLiteral("全部字根/a日.png")), "x");
        const RadicalLibrary library(dir.path());
        library.setNames();
        library.itemsOf(RadicalLibrary::allRadicals);
        QVERIFY(!library.splits().isRead());
        QCOMPARE(library.splits().entry(QStringLiteral("国"), QStringLiteral("lgyi")).state,
                 EntrySplit::State::Known);
        QVERIFY(library.splits().isRead());
        // Copies share what was read.
        const RadicalLibrary copy = library;
        QVERIFY(copy.splits().isRead());
    }

    void aLibraryWithoutTableKnowsNoSplit_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("another format") << QByteArray("# kerudo-splits 2\n国\t囗:l 王:g 丶:y\ti\n");
    }

    void aLibraryWithoutTableKnowsNoSplit()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        if (!content.isEmpty())
            write(dir.filePath(LibrarySplits::fileName), content);
        const RadicalLibrary library(dir.path());
        QCOMPARE(library.splits().entry(QStringLiteral("国"), QStringLiteral("lgyi")).state,
                 EntrySplit::State::Unknown);
    }

    // The table lies among the sets but is none: not a folder of pictures,
    // not a character set.
    void theTableIsNoSet()
    {
        QTemporaryDir dir;
        write(dir.filePath(LibrarySplits::fileName), kTable);
        write(dir.filePath(QStringLiteral("全部字根/a日.png")), "x");
        write(dir.filePath(QStringLiteral("常用字.txt")), "国\tlgyi\n");
        const RadicalLibrary library(dir.path());
        const QStringList names = library.setNames();
        QVERIFY2(names.contains(QStringLiteral("常用字")), qPrintable(names.join(' ')));
        for (const QString &name : names)
            QVERIFY2(!name.contains(QStringLiteral("拆分")), qPrintable(name));
        QVERIFY(!library.isCharacterSet(QStringLiteral("拆分")));
    }
};

QTEST_GUILESS_MAIN(tst_EntrySplit)
#include "tst_entrysplit.moc"
