/*
 * Writes drawn sets to a temporary folder with SetWriter and reads them back through
 * RadicalLibrary, so that the writing and the listing side are held to the same file names. draw()
 * turns table text into named pictures, SetWriter::write() stores them, and itemsOf() and
 * ItemName::codeOf() show what the library makes of them. Adding, replacing and a folder that
 * cannot be made are tried as well. The rules for set names are tested without any files.
 */
#include "common/namerules.h"
#include "library/itemname.h"
#include "library/radicallibrary.h"
#include "radicalmaker/glyphrenderer.h"
#include "radicalmaker/radicalfont.h"
#include "radicalmaker/radicaltable.h"
#include "radicalmaker/setwriter.h"

#include <QtTest>

using namespace RadicalMaker;

namespace {

// Parses the table, then renders each entry under its own file name. A faulty font or table is a
// mistake in the test data, so it ends the program instead of failing a single test.
QVector<RenderedRadical> draw(const QByteArray &tableText)
{
    QString error;
    const QRawFont font = RadicalFont::fromFile(QStringLiteral(KERUDO_TEST_FONT), &error);
    const GlyphRenderer renderer(font, PictureStyle());
    const RadicalTable table = RadicalTable::parse(tableText);
    if (!error.isEmpty() || !table.problems.isEmpty())
        qFatal("the test table or font is broken: %s", qUtf8Printable(error));
    QVector<RenderedRadical> radicals;
    // The radical's own text is rendered, so a shape description in the table has no part in these
    // pictures.
    for (const TableEntry &entry : table.entries)
        radicals.append({entry.fileName(), renderer.render(entry.radical)});
    return radicals;
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes its list by value, so the caller's copy keeps its order.
QStringList sorted(QStringList names)
{
    RadicalLibrary::sortIgnoringCase(names);
    return names;
}

} // namespace

class tst_RadicalMakerSet : public QObject
{
    Q_OBJECT

private slots:
    void kerudoListsWhatWasWritten_data();
    void kerudoListsWhatWasWritten();
    void replacingRemovesOnlyEarlierPictures_data();
    void replacingRemovesOnlyEarlierPictures();
    void unwritableFolder();
    void setNameProblem_data();
    void setNameProblem();
};

void tst_RadicalMakerSet::kerudoListsWhatWasWritten_data()
{
    QTest::addColumn<QByteArray>("table");
    // "code radical" for every picture Kerudo must list.
    QTest::addColumn<QStringList>("expected");

    // Key and radical of each line of the shipped table, tags and all.
    QStringList cangjie;
    // Reads the table by hand rather than with RadicalTable, so the expectation does not depend on
    // the parser under test. simplified() reduces runs of blanks and tabs to single spaces, and a
    // line such as "b ⺼ @辅助" yields "b ⺼".
    for (const QString &line : QString::fromUtf8(fileContent(QStringLiteral(KERUDO_TEST_CANGJIE_TABLE))).split(QLatin1Char('\n'))) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        // A blank line splits into one empty field, so the size check drops it before the fields
        // are used.
        if (fields.size() >= 2 && !fields.first().startsWith(QLatin1Char('#')))
            cangjie << fields.at(0) + QLatin1Char(' ') + fields.at(1);
    }
    QTest::newRow("shipped Cangjie table") << fileContent(QStringLiteral(KERUDO_TEST_CANGJIE_TABLE)) << cangjie;

    const auto pairs = [](std::initializer_list<const char *> list) {
        QStringList result;
        for (const char *pair : list)
            result << QString::fromUtf8(pair);
        return result;
    };
    QTest::newRow("one key, several radicals") << QByteArray("x 難\nx 隹\n") << pairs({"x 難", "x 隹"});
    // Sorting ignores case but the comparison does not, so a and A must come back exactly as
    // written.
    QTest::newRow("keys differing in case") << QByteArray("a 日\nA 月\n") << pairs({"a 日", "A 月"});
    QTest::newRow("punctuation key") << QByteArray(", 言\n; 糸\n") << pairs({", 言", "; 糸"});
    QTest::newRow("radical of several characters") << QByteArray("z 言字旁\n") << pairs({"z 言字旁"});
}

void tst_RadicalMakerSet::kerudoListsWhatWasWritten()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    // The test does not create this folder, so write() has to cope with a path whose parent may be
    // absent too.
    const RadicalLibrary library(dir.filePath(QStringLiteral("字根")));
    const QString set = QStringLiteral("全部字根");

    QString error;
    QVERIFY2(SetWriter::write(library.folderOf(set), draw(table), SetWriter::Mode::Add, &error), qUtf8Printable(error));

    const QStringList items = library.itemsOf(set);
    QStringList listed;
    for (const QString &item : items) {
        QVERIFY2(item.endsWith(QLatin1String(".png")), qUtf8Printable(item));
        // Cuts off the one-character key and the four characters of ".png": z言字旁.png has 8
        // characters, and mid(1, 3) leaves 言字旁.
        const QString radical = item.mid(1, item.size() - 5);
        listed << ItemName::codeOf(item) + QLatin1Char(' ') + radical;

        const QImage picture(RadicalLibrary::picturePath(library.folderOf(set), item));
        QVERIFY2(!picture.isNull(), qUtf8Printable(item));
        QVERIFY(picture.width() <= 100 && picture.height() <= 100);
    }
    // Both sides are sorted because the library need not list the pictures in table order.
    QCOMPARE(sorted(listed), sorted(expected));
}

void tst_RadicalMakerSet::replacingRemovesOnlyEarlierPictures_data()
{
    // The mode travels as an int, which spares the enum the metatype declaration a QTest column
    // would need.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expectedItems");

    QTest::newRow("add keeps earlier pictures")
        << int(SetWriter::Mode::Add) << QStringList{QStringLiteral("a日.png"), QStringLiteral("z舊.JPG")};
    QTest::newRow("replace leaves only the new ones")
        << int(SetWriter::Mode::Replace) << QStringList{QStringLiteral("a日.png")};
}

void tst_RadicalMakerSet::replacingRemovesOnlyEarlierPictures()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const RadicalLibrary library(dir.path());
    const QString set = QStringLiteral("哲理类");
    QDir folder(library.folderOf(set));
    // Creating the subfolder creates the set folder above it as well, which the saves below rely
    // on.
    QVERIFY(folder.mkpath(QStringLiteral("notes")));
    // The old pictures are 10 pixels wide and the new ones 100, so the width check further down
    // proves that a日.png was overwritten in both modes.
    QImage old(10, 10, QImage::Format_RGB32);
    old.fill(Qt::red);
    // The capital extension checks that replacing also recognises pictures by .JPG; the format is
    // passed to save() explicitly.
    QVERIFY(old.save(folder.filePath(QStringLiteral("z舊.JPG")), "jpg"));
    QVERIFY(old.save(folder.filePath(QStringLiteral("a日.png")), "png"));
    QFile readme(folder.filePath(QStringLiteral("readme.txt")));
    QVERIFY(readme.open(QFile::WriteOnly));
    readme.close();

    QString error;
    QVERIFY2(SetWriter::write(folder.path(), draw("a 日\n"), SetWriter::Mode(mode), &error), qUtf8Printable(error));

    QTEST(library.itemsOf(set), "expectedItems");
    QCOMPARE(QImage(folder.filePath(QStringLiteral("a日.png"))).width(), 100);
    // Neither the text file nor the subfolder is a picture, so they must survive Replace as well
    // as Add.
    QVERIFY(readme.exists());
    QVERIFY(folder.exists(QStringLiteral("notes")));
}

void tst_RadicalMakerSet::unwritableFolder()
{
    QTemporaryDir dir;
    // A plain file stands where the library folder would be, which makes creating the set folder
    // beneath it impossible.
    QFile plainFile(dir.filePath(QStringLiteral("字根")));
    QVERIFY(plainFile.open(QFile::WriteOnly));
    plainFile.close();
    const QString setFolder = plainFile.fileName() + QStringLiteral("/全部字根");

    QString error;
    QVERIFY(!SetWriter::write(setFolder, draw("a 日\n"), SetWriter::Mode::Add, &error));
    // The message has to name the full set folder, so that the user can see which path failed.
    QVERIFY2(error.contains(setFolder), qUtf8Printable(error));
}

void tst_RadicalMakerSet::setNameProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("usable");

    QTest::newRow("all radicals") << QStringLiteral("全部字根") << true;
    QTest::newRow("a group") << QStringLiteral("哲理类") << true;
    QTest::newRow("latin with spaces") << QStringLiteral("Cangjie basics") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("hidden") << QStringLiteral(".cangjie") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("slash") << QStringLiteral("a/b") << false;
    QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
    QTest::newRow("separator") << QStringLiteral("a|b") << false;
    // From here on the characters themselves are harmless; these names are refused as a whole
    // because they are reserved.
    QTest::newRow("wrong-answer collection") << QStringLiteral("错字收集") << false;
    QTest::newRow("saved progress") << QStringLiteral("上次进度") << false;
    QTest::newRow("weak radicals") << QStringLiteral("薄弱字根") << false;
    QTest::newRow("weak entries") << QStringLiteral("薄弱字词") << false;
    QTest::newRow("review of the day") << QStringLiteral("今日复习") << false;
}

void tst_RadicalMakerSet::setNameProblem()
{
    QFETCH(QString, name);
    QFETCH(bool, usable);
    // setNameProblem() returns a description of the problem, so an empty result means that the
    // name may be used.
    QCOMPARE(NameRules::setNameProblem(name).isEmpty(), usable);
}

// draw() works with a QRawFont, so a GUI application object is needed here too.
QTEST_MAIN(tst_RadicalMakerSet)
#include "tst_radicalmakerset.moc"
