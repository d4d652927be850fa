/*
 * Builds folder trees under a temporary root and checks what LibraryCatalogue makes of them: the
 * names it lists and their order, the folder behind each name, and the name it settles on for a
 * remembered one. Folders are made first and the catalogue is built over them afterwards. Most
 * tests go through the same helpers, which lay out three places side by side; a place a test does
 * not create stands for one that is absent.
 */
#include "settings/appsettings.h"
#include "library/librarycatalogue.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Which libraries the user can choose from, and which one a remembered name
// stands for.
class tst_LibraryCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void listsBundledOwnAndLegacyLibraries();
    void ownLibraryOfTheSameNameWins();
    void ownFolderThatIsTheBundledOneIsNotOwn();
    void namesThatWouldLeaveTheirFolderAreRefused();
    void resolve_data();
    void resolve();

private:
    // Folders under a temporary root: "bundled", "own" and "legacy".
    static void makeFolders(const QTemporaryDir &root, const QStringList &paths)
    {
        // mkpath makes the parents too, so "bundled/仓颉/全部字根" yields the library folder and a set
        // inside it.
        for (const QString &path : paths)
            QVERIFY(QDir(root.path()).mkpath(path));
    }
    static LibraryCatalogue catalogueIn(const QTemporaryDir &root)
    {
        return LibraryCatalogue(root.filePath(QStringLiteral("bundled")), root.filePath(QStringLiteral("own")),
                                root.filePath(QStringLiteral("legacy")));
    }
    // Keeps the catalogue's own order, so comparing the result checks sorting and duplicates as
    // well as names.
    static QStringList namesOf(const LibraryCatalogue &catalogue)
    {
        QStringList names;
        for (const LibraryCatalogue::Library &library : catalogue.libraries())
            names << library.name;
        return names;
    }
};

void tst_LibraryCatalogue::listsBundledOwnAndLegacyLibraries()
{
    QTemporaryDir root;
    // Under "bundled" and "own" each subfolder is a library, but "legacy" is itself one library,
    // listed as 字根, and 木 is a folder within it.
    makeFolders(root, {"bundled/仓颉/全部字根", "bundled/五笔86/全部字根", "own/My Wubi", "legacy/木"});
    // A plain file among the libraries is no library.
    QFile stray(root.filePath(QStringLiteral("bundled/readme.txt")));
    QVERIFY(stray.open(QFile::WriteOnly));
    stray.close();

    const LibraryCatalogue catalogue = catalogueIn(root);

    // Ignoring case, in code-unit order: "My" before the CJK names.
    QCOMPARE(namesOf(catalogue), (QStringList{"My Wubi", "五笔86", "仓颉", "字根"}));
    const auto own = catalogue.find(QStringLiteral("My Wubi"));
    QVERIFY(own);
    QVERIFY(own->own);
    QCOMPARE(own->root, root.filePath(QStringLiteral("own/My Wubi")));
    QCOMPARE(catalogue.find(QStringLiteral("字根"))->root, root.filePath(QStringLiteral("legacy")));
    QVERIFY(!catalogue.find(QStringLiteral("readme.txt")));
}

void tst_LibraryCatalogue::ownLibraryOfTheSameNameWins()
{
    QTemporaryDir root;
    makeFolders(root, {"bundled/五笔86", "own/五笔86"});

    const auto found = catalogueIn(root).find(QStringLiteral("五笔86"));

    QVERIFY(found);
    QCOMPARE(found->root, root.filePath(QStringLiteral("own/五笔86")));
    // The shared name is listed once, not once for each place.
    QCOMPARE(namesOf(catalogueIn(root)), QStringList{"五笔86"});
}

void tst_LibraryCatalogue::ownFolderThatIsTheBundledOneIsNotOwn()
{
    // Started in its own folder, the program finds the bundled libraries twice.
    QTemporaryDir root;
    makeFolders(root, {"bundled/五笔86"});
    // The same folder is passed as bundled and as own, and the empty last argument gives no legacy
    // folder.
    const LibraryCatalogue catalogue(root.filePath(QStringLiteral("bundled")), root.filePath(QStringLiteral("bundled")),
                                     QString());

    QVERIFY(!catalogue.find(QStringLiteral("五笔86"))->own);
}

void tst_LibraryCatalogue::namesThatWouldLeaveTheirFolderAreRefused()
{
    QVERIFY(LibraryCatalogue::isUsableName(QStringLiteral("五笔86")));
    // Refused are the empty name, the two dot names, both kinds of path separator and the bar.
    for (const char *name : {"", ".", "..", "a/b", "a\\b", "a|b"})
        QVERIFY2(!LibraryCatalogue::isUsableName(QString::fromUtf8(name)), name);
    // Where the file system holds such a folder (Windows' does not), it is
    // not listed.
    QTemporaryDir root;
    makeFolders(root, {"bundled/ok"});
    // The result is left unchecked, unlike in makeFolders, because the file system may refuse this
    // name; the expected list is the same either way.
    QDir(root.path()).mkpath(QStringLiteral("bundled/a|b"));
    QCOMPARE(namesOf(catalogueIn(root)), QStringList{"ok"});
}

void tst_LibraryCatalogue::resolve_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("expected");
    const QStringList both{"bundled/五笔86", "bundled/仓颉"};
    QTest::newRow("remembered library") << both << "仓颉" << "仓颉";
    // With the same two folders, nothing remembered gives 仓颉, while a remembered name that is gone
    // gives 五笔86 in a later row.
    QTest::newRow("no library remembered: Cangjie, the earlier sample")
        << both << "" << "仓颉";
    // With nothing remembered, the legacy folder goes before 仓颉 although both are there.
    QTest::newRow("no library remembered, the earlier folder still there")
        << QStringList{"bundled/五笔86", "bundled/仓颉", "legacy"} << "" << "字根";
    QTest::newRow("remembered library gone: the default") << both << "我的库" << "五笔86";
    // "b" is created before "a", yet "a" is expected: first means first in the sorted list, not
    // first made.
    QTest::newRow("no default: the first") << QStringList{"bundled/b", "bundled/a"} << "c" << "a";
    QTest::newRow("nothing at all") << QStringList{} << "五笔86" << "";
}

void tst_LibraryCatalogue::resolve()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, remembered);
    QTemporaryDir root;
    makeFolders(root, folders);

    // QTEST compares with the row's "expected" column itself, which is why that column is not
    // fetched above.
    QTEST(catalogueIn(root).resolve(remembered), "expected");
}

QTEST_GUILESS_MAIN(tst_LibraryCatalogue)
#include "tst_librarycatalogue.moc"
