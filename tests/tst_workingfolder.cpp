/*
 * Tries out, on real folders, how a data folder is tested, chosen and entered. Before each case,
 * and each row of a data table, init() makes an empty temporary folder; the test builds what it
 * needs below it, and cleanup() restores the current directory and deletes the folder. The tables
 * hold words and flags, which the test functions turn into paths. Rows that need a folder refusing
 * files get it from unwritableFolder() and are skipped when it finds none.
 */
#include "app/workingfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The folder the program keeps its data in when it chooses one itself.
class tst_WorkingFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void takesFilesOnlyWhereAFileCanBeMade_data();
    void takesFilesOnlyWhereAFileCanBeMade();
    void anInstalledCopyIsKnownByItsUninstaller();
    void chooses_data();
    void chooses();
    void entersTheChosenFolderMakingItFirst();
    void staysWhereItIsWhenTheFolderCannotBeMade();

private:
    // A folder in which no file can be made, or empty when the test's
    // rights write into any folder it can make read-only.
    QString unwritableFolder();

    // Made anew for every case.
    std::unique_ptr<QTemporaryDir> made;
    // The current directory belongs to the whole process, so a case that enters a folder would
    // move the later ones too if this were not put back.
    QString startedIn;
};

void tst_WorkingFolder::init()
{
    made = std::make_unique<QTemporaryDir>();
    QVERIFY(made->isValid());
    startedIn = QDir::currentPath();
}

void tst_WorkingFolder::cleanup()
{
    // Comes before the folder is deleted: Windows does not remove a directory that is a process's
    // current one.
    QDir::setCurrent(startedIn);
    // Writable again, so that the folder can go.
    const QString locked = made->filePath(QStringLiteral("read-only"));
    // There only when the case called unwritableFolder().
    if (QFileInfo::exists(locked))
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    made.reset();
}

QString tst_WorkingFolder::unwritableFolder()
{
    const QString locked = made->filePath(QStringLiteral("read-only"));
    QDir().mkpath(locked);
    // The execute right stays, as a directory needs it for names in it to be looked up; only
    // making entries is to be refused.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    QFile attempt(QDir(locked).filePath(QStringLiteral("attempt")));
    // Failing to open is the answer wanted here: the refusal is tried out, not read from the
    // permissions just set.
    if (!attempt.open(QIODevice::WriteOnly))
        return locked;
    attempt.close();
    attempt.remove();
    // Run with rights that write into read-only folders (root): the
    // system's folder of processes takes no file from anyone.
    for (const QString &system : {QStringLiteral("/proc"), QStringLiteral("Z:/proc")}) {
        QFile inSystem(QDir(system).filePath(QStringLiteral("kerudo-attempt")));
        // The folder has to exist as well, since opening a file also fails where there is no such
        // folder, and that is no refusal.
        if (QFileInfo(system).isDir() && !inSystem.open(QIODevice::WriteOnly))
            return system;
    }
    return QString();
}

void tst_WorkingFolder::takesFilesOnlyWhereAFileCanBeMade_data()
{
    // Both the name below the temporary folder and the choice of what is put there: a folder, a
    // file, or nothing for "missing".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("takes");
    QTest::newRow("a folder of one's own") << "own" << true;
    QTest::newRow("a folder named in Chinese") << "中文 目录" << true;
    QTest::newRow("a read-only folder") << "read-only" << false;
    QTest::newRow("a folder that does not exist") << "missing" << false;
    QTest::newRow("a file, not a folder") << "file" << false;
}

void tst_WorkingFolder::takesFilesOnlyWhereAFileCanBeMade()
{
    QFETCH(QString, kind);
    QFETCH(bool, takes);
    QString folder = made->filePath(kind);
    if (kind == QLatin1String("read-only")) {
        // Replaces the path made from kind, as the folder found may lie outside the temporary one.
        folder = unwritableFolder();
        if (folder.isEmpty())
            QSKIP("no folder here refuses this test's files");
    } else if (kind == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind != QLatin1String("missing")) {
        QVERIFY(QDir().mkpath(folder));
    }

    QCOMPARE(WorkingFolder::takesFiles(folder), takes);
    // Hidden and system entries count too, or a leftover dot file would go unnoticed. The refusing
    // rows are left out, as their path may be missing, a file or a system folder.
    if (takes)
        QVERIFY2(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 "asking leaves nothing behind");
}

void tst_WorkingFolder::anInstalledCopyIsKnownByItsUninstaller()
{
    const QString program = made->filePath(QStringLiteral("Programs/Kerudo"));
    QVERIFY(QDir().mkpath(program));
    // Asked before and after the file is made, so that the file alone turns the answer. It can be
    // empty, and it does not count for a folder two levels above it.
    QVERIFY(!WorkingFolder::isInstalled(program));
    QFile uninstaller(QDir(program).filePath(WorkingFolder::uninstallerName()));
    QVERIFY(uninstaller.open(QIODevice::WriteOnly));
    uninstaller.close();
    QVERIFY(WorkingFolder::isInstalled(program));
    QVERIFY(!WorkingFolder::isInstalled(made->path()));
}

void tst_WorkingFolder::chooses_data()
{
    // Where the program was started and whether it is installed; which of
    // the current, program and per-user folders takes files.
    QTest::addColumn<bool>("installed");
    // When true, the current folder is the program folder itself, and currentTakesFiles no longer
    // picks a path; such rows give both columns the same value.
    QTest::addColumn<bool>("startedBesideProgram");
    QTest::addColumn<bool>("currentTakesFiles");
    QTest::addColumn<bool>("programTakesFiles");
    // A word for one of the three places, not a path: Qt Test calls this function before init()
    // has made the row's folder.
    QTest::addColumn<QString>("expected");
    QTest::newRow("installed, from the shortcut or a console elsewhere") << true << false << true << true << "perUser";
    QTest::newRow("installed, from Explorer beside kerudo.exe") << true << true << true << true << "perUser";
    QTest::newRow("installed, from a read-only folder") << true << false << false << true << "perUser";
    QTest::newRow("portable, from Explorer beside kerudo.exe") << false << true << true << true << "program";
    QTest::newRow("portable, from a console elsewhere") << false << false << true << true << "current";
    QTest::newRow("portable, from a read-only folder") << false << false << false << true << "program";
    QTest::newRow("portable on a read-only medium") << false << true << false << false << "perUser";
    QTest::newRow("portable on a read-only medium, from a console elsewhere")
        << false << false << true << false << "current";
}

void tst_WorkingFolder::chooses()
{
    QFETCH(bool, installed);
    QFETCH(bool, startedBesideProgram);
    QFETCH(bool, currentTakesFiles);
    QFETCH(bool, programTakesFiles);
    QFETCH(QString, expected);

    // Looked for only when a row needs it, so rows with two writable folders are never skipped.
    // With both flags false, current and program are this same folder.
    const QString unwritable = currentTakesFiles && programTakesFiles ? QString() : unwritableFolder();
    if ((!currentTakesFiles || !programTakesFiles) && unwritable.isEmpty())
        QSKIP("no folder here refuses this test's files");
    const QString writableProgram = made->filePath(QStringLiteral("Programs/Kerudo"));
    QVERIFY(QDir().mkpath(writableProgram));
    WorkingFolder::Places places;
    places.program = programTakesFiles ? writableProgram : unwritable;
    if (startedBesideProgram) {
        places.current = places.program;
    } else {
        places.current = currentTakesFiles ? made->filePath(QStringLiteral("Documents")) : unwritable;
        // Succeeds without making anything when the folder is the unwritable one, which exists
        // already.
        QVERIFY(QDir().mkpath(places.current));
    }
    // Named but not made: choose() has to return it while it does not exist yet.
    places.perUser = made->filePath(QStringLiteral("AppData/Roaming/Kerudo"));
    if (installed) {
        QVERIFY(programTakesFiles); // the installer wrote there
        QFile uninstaller(QDir(places.program).filePath(WorkingFolder::uninstallerName()));
        QVERIFY(uninstaller.open(QIODevice::WriteOnly));
    }

    const QString chosen = WorkingFolder::choose(places);
    // For "portable, from a read-only folder", current is the unwritable folder and program is
    // Programs/Kerudo, which is wanted. A word other than "perUser" and "program" counts as the
    // current folder.
    const QString wanted = expected == QLatin1String("perUser")   ? places.perUser
                         : expected == QLatin1String("program") ? places.program
                                                                 : places.current;
    QCOMPARE(chosen, wanted);
}

void tst_WorkingFolder::entersTheChosenFolderMakingItFirst()
{
    // None of the three levels exists yet, so enter() has to make the whole path.
    const QString perUser = made->filePath(QStringLiteral("AppData/Roaming/Kerudo"));
    QVERIFY(WorkingFolder::enter(perUser));
    // Compared as QDir, not as text, so that a temporary folder reached through a symbolic link
    // still matches.
    QCOMPARE(QDir::current(), QDir(perUser));
    // What the program then names relative to it lands there.
    QVERIFY(QDir().mkpath(QStringLiteral("CONFIG")));
    QVERIFY(QFileInfo(QDir(perUser).filePath(QStringLiteral("CONFIG"))).isDir());
    // Entering it again, now that it exists, is no failure.
    QVERIFY(QDir::setCurrent(startedIn));
    // The step back to startedIn makes this call move again; otherwise the comparison would pass
    // on the first call's work.
    QVERIFY(WorkingFolder::enter(perUser));
    QCOMPARE(QDir::current(), QDir(perUser));
}

void tst_WorkingFolder::staysWhereItIsWhenTheFolderCannotBeMade()
{
    // A file where a parent folder should be stops the path from being made whatever the rights,
    // so this case needs no unwritable folder and no skip.
    QFile inTheWay(made->filePath(QStringLiteral("AppData")));
    QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    QVERIFY(!WorkingFolder::enter(made->filePath(QStringLiteral("AppData/Roaming/Kerudo"))));
    QCOMPARE(QDir::currentPath(), startedIn);
    QVERIFY(!WorkingFolder::enter(QString()));
    QCOMPARE(QDir::currentPath(), startedIn);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_WorkingFolder)
#include "tst_workingfolder.moc"
