#include "app/singleinstance.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// One running copy per settings folder.
class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void keyDependsOnTheFolderOnly();
    void laterCopyInTheSameFolderAsksTheFirst();
    void copiesInOtherFoldersAreIndependent();
    void secondProgramLeavesWithoutWriting();
};

void tst_SingleInstance::keyDependsOnTheFolderOnly()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("CONFIG"));
    QCOMPARE(SingleInstance::keyFor(folder), SingleInstance::keyFor(folder + QStringLiteral("/.")));
    QVERIFY(SingleInstance::keyFor(folder) != SingleInstance::keyFor(dir.filePath(QStringLiteral("other/CONFIG"))));
    // The key is a plain local socket name, whatever the folder's characters.
    const QString odd = SingleInstance::keyFor(dir.filePath(QStringLiteral("字根 \"x\"/;rm")));
    QVERIFY2(QRegularExpression(QStringLiteral("^kerudo-[0-9a-f]+$")).match(odd).hasMatch(), qPrintable(odd));
}

void tst_SingleInstance::laterCopyInTheSameFolderAsksTheFirst()
{
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    QVERIFY(first.claim());
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    QVERIFY(asked.isValid());

    SingleInstance second(dir.path());
    QVERIFY(!second.claim());
    QVERIFY(asked.wait(3000));
}

void tst_SingleInstance::copiesInOtherFoldersAreIndependent()
{
    QTemporaryDir one;
    QTemporaryDir two;
    SingleInstance first(one.path());
    SingleInstance second(two.path());
    QVERIFY(first.claim());
    QVERIFY(second.claim());
}

void tst_SingleInstance::secondProgramLeavesWithoutWriting()
{
    QTemporaryDir work;
    QTemporaryDir elsewhere;
    QProcess first;
    first.setWorkingDirectory(work.path());
    first.start(QStringLiteral(KERUDO_TEST_PROGRAM), QStringList());
    QVERIFY(first.waitForStarted());
    // Give the first copy time to claim the folder.
    QTest::qWait(1500);
    QCOMPARE(first.state(), QProcess::Running);

    QProcess second;
    second.setWorkingDirectory(work.path());
    second.start(QStringLiteral(KERUDO_TEST_PROGRAM), QStringList());
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY2(!QDir(work.path()).exists(QStringLiteral("CONFIG")), "neither copy wrote anything");

    // In another folder a copy runs beside the first.
    QProcess other;
    other.setWorkingDirectory(elsewhere.path());
    other.start(QStringLiteral(KERUDO_TEST_PROGRAM), QStringList());
    QVERIFY(other.waitForStarted());
    QVERIFY(!other.waitForFinished(1500));

    other.kill();
    first.kill();
    other.waitForFinished();
    first.waitForFinished();
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
