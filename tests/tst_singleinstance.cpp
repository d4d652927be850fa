#include "app/ownerlock.h"
#include "app/singleinstance.h"

#include <QDir>
#include <QFile>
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
    void lockOfACopyThatDiedIsTakenOver();
    void aDeadOwnersProcessIdGivenToALivingProcessIsNoOwner();
    void aHolderThatDoesNotAnswerIsToldFromAFirstCopy();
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
    QVERIFY(second.firstCopyAnswered());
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

void tst_SingleInstance::lockOfACopyThatDiedIsTakenOver()
{
    QTemporaryDir work;
    // The program's settings folder, as it names it from its working folder.
    const QString folder = QDir(QDir(work.path()).canonicalPath()).filePath(QStringLiteral("CONFIG"));
    QProcess crashed;
    crashed.setWorkingDirectory(work.path());
    crashed.start(QStringLiteral(KERUDO_TEST_PROGRAM), QStringList());
    QVERIFY(crashed.waitForStarted());
    QTest::qWait(1500);
    QCOMPARE(crashed.state(), QProcess::Running);
    QVERIFY2(!SingleInstance(folder).claim(), "the running copy holds the folder");
    crashed.kill(); // no chance to give up its lock
    QVERIFY(crashed.waitForFinished());

    SingleInstance next(folder);
    QVERIFY(next.claim());
    QSignalSpy asked(&next, &SingleInstance::activationRequested);
    QVERIFY(!SingleInstance(folder).claim());
    QVERIFY(asked.wait(3000));
}

// After a crash the system may give the dead copy's process id to another
// process, even another copy of the program: here the file names this very
// process, alive and of the same name, as the owner. No process holds it.
void tst_SingleInstance::aDeadOwnersProcessIdGivenToALivingProcessIsNoOwner()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("CONFIG"));
    QFile left(SingleInstance::lockPathFor(folder));
    QVERIFY(left.open(QIODevice::WriteOnly | QIODevice::Truncate));
    left.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n');
    left.close();

    SingleInstance next(folder);
    QVERIFY2(next.claim(), "a lock no living copy holds is taken over");
    QSignalSpy asked(&next, &SingleInstance::activationRequested);
    QVERIFY(!SingleInstance(folder).claim());
    QVERIFY(asked.wait(3000));
}

// The lock is held, but by nothing that watches for the request: a copy
// hung before it watched, or another program keeping the file open (a virus
// scanner on Windows). The later copy must know it was not heard.
void tst_SingleInstance::aHolderThatDoesNotAnswerIsToldFromAFirstCopy()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("CONFIG"));
    OwnerLock holder(SingleInstance::lockPathFor(folder));
    QVERIFY(holder.tryLock());

    SingleInstance later(folder);
    QVERIFY(!later.claim());
    QVERIFY2(!later.firstCopyAnswered(), "nothing answered");
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
