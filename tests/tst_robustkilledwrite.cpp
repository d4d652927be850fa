// A writer killed at a random moment must leave the settings file whole:
// readable, all nine keys, all of one write. What it leaves behind must not
// hold up the next writer.

#include "fixture.h"
#include "robustsettingsfile.h"
#include "robustvaluesets.h"

#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

namespace {

// KERUDO_KILLS overrides the number of kills.
constexpr int kDefaultKills = 300;
// Longer than one write here, so kills land anywhere in a write and between writes.
constexpr int kLongestDelayMicros = 40000;
// QSettings waits for a lock it does not take for stale until the lock is
// 30 s old. A writer whose first write takes longer than this was held up.
constexpr int kFirstWriteMs = 20000;
// How long a writer is watched not writing while another holds the lock.
constexpr int kWhileHeldMs = 2000;

bool waitForLine(QProcess &process, const QByteArray &line, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (process.canReadLine())
            return process.readLine().trimmed() == line;
        if (!process.waitForReadyRead(int(timeoutMs - clock.elapsed())))
            return false;
    }
    return false;
}

QString describe(const QVariantMap &stored)
{
    QStringList parts;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value().toString().left(40);
    return parts.join(QStringLiteral(", "));
}

} // namespace

class tst_RobustKilledWrite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aKilledWriteLeavesOneWholeWrite();
    void anOwnerlessLockDoesNotHoldUpTheNextWrite();
    void aLockNamingAnotherLivingProcessDoesNotHoldUpTheNextWrite();
    void aLockItsLivingWriterHoldsIsKept();

private:
    // Starts the writer in folder and waits for its first write.
    bool firstWriteOf(QProcess &writer, const QString &folder, int timeoutMs = kFirstWriteMs) const;

    QString writerPath;
};

// Made whole before a fixture moves the working folder: on Windows a path
// without a drive, as the build names the writer, means the drive of the
// working folder, and the temporary folder lies on another.
void tst_RobustKilledWrite::initTestCase()
{
    writerPath = QFileInfo(QStringLiteral(ROBUST_SETTINGS_WRITER)).absoluteFilePath();
    QVERIFY2(QFileInfo(writerPath).isExecutable(), qPrintable(writerPath));
}

bool tst_RobustKilledWrite::firstWriteOf(QProcess &writer, const QString &folder, int timeoutMs) const
{
    writer.setProgram(writerPath);
    writer.setWorkingDirectory(folder);
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.start();
    return writer.waitForStarted() && waitForLine(writer, "writing", timeoutMs);
}

void tst_RobustKilledWrite::aKilledWriteLeavesOneWholeWrite()
{
    Fixture fixture;
    QVERIFY(AppSettings::save(RobustValueSets::settingsOf(RobustValueSets::first())));
    const QString lockPath = fixture.settingsPath() + QStringLiteral(".lock");

    bool overridden = false;
    const int kills = qEnvironmentVariableIntValue("KERUDO_KILLS", &overridden);
    const int killCount = overridden ? kills : kDefaultKills;
    const quint32 seed = qEnvironmentVariableIsSet("KERUDO_KILL_SEED")
        ? quint32(qEnvironmentVariableIntValue("KERUDO_KILL_SEED"))
        : 1234567u;
    qInfo("kill delays drawn with seed %u (KERUDO_KILL_SEED)", seed);
    QRandomGenerator random(seed);

    int killsInsideAWrite = 0;
    int locksLeft = 0;
    int ownerlessLocksLeft = 0;
    int temporaryFilesLeft = 0;
    for (int kill = 0; kill < killCount; ++kill) {
        QProcess writer;
        QVERIFY2(firstWriteOf(writer, fixture.path()),
                 qPrintable(QStringLiteral("kill %1: the writer could not write after the previous kill").arg(kill)));

        QThread::usleep(random.bounded(kLongestDelayMicros));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const bool lockLeft = QFile::exists(lockPath);
        const QStringList temporaries = QDir(fixture.path() + QStringLiteral("/CONFIG"))
                                            .entryList({QStringLiteral("settings.ini.*")}, QDir::Files)
                                            .filter(QRegularExpression(QStringLiteral("^settings\\.ini\\.(?!lock$)")));
        locksLeft += lockLeft ? 1 : 0;
        temporaryFilesLeft += int(temporaries.size());
        killsInsideAWrite += lockLeft || !temporaries.isEmpty() ? 1 : 0;
        if (lockLeft) {
            // The next writer must take over the lock by itself, which is
            // checked when it starts.
            qint64 owner = 0;
            QString host;
            QString application;
            ownerlessLocksLeft += QLockFile(lockPath).getLockInfo(&owner, &host, &application) ? 0 : 1;
        }

        const SettingsOnDisk stored = SettingsOnDisk::read(fixture.settingsPath());
        const QString where = QStringLiteral("kill %1: ").arg(kill);
        QVERIFY2(stored.exists, qPrintable(where + QStringLiteral("no settings file")));
        QCOMPARE(stored.status, QSettings::NoError);
        for (const QString &key : SettingsOnDisk::keyNames())
            QVERIFY2(stored.values.contains(key), qPrintable(where + key + QStringLiteral(" missing")));
        QVERIFY2(RobustValueSets::holds(stored.values, RobustValueSets::first())
                     || RobustValueSets::holds(stored.values, RobustValueSets::second()),
                 qPrintable(where + QStringLiteral("mixed or cut: ") + describe(stored.values)));
    }
    // This process, too, takes over what the last kill left.
    QVERIFY(AppSettings::save(RobustValueSets::settingsOf(RobustValueSets::second())));
    QVERIFY(RobustValueSets::holds(SettingsOnDisk::read(fixture.settingsPath()).values, RobustValueSets::second()));

    qInfo("%d kills, %d inside a write: %d left a lock (%d naming no owner), %d left temporary files", killCount,
          killsInsideAWrite, locksLeft, ownerlessLocksLeft, temporaryFilesLeft);
    // Kills that all fell between writes would prove nothing.
    QVERIFY(killsInsideAWrite > 0);
}

// A writer killed after creating its lock file and before writing its name
// into it leaves a lock that names no owner. Such a lock is taken for stale
// only once it is 30 s old, which would freeze the next start's first write.
void tst_RobustKilledWrite::anOwnerlessLockDoesNotHoldUpTheNextWrite()
{
    Fixture fixture;
    QVERIFY(AppSettings::save(RobustValueSets::settingsOf(RobustValueSets::first())));
    fixture.addFile(QStringLiteral("CONFIG/settings.ini.lock"));

    QProcess writer;
    QVERIFY2(firstWriteOf(writer, fixture.path()), "the next write waited on a lock that names no owner");
    writer.kill();
    QVERIFY(writer.waitForFinished());
}

// The systems give a dead process's id to later ones, and Wine's server
// gives the same small ids again: the lock of a writer killed moments ago
// may name a living process of the same name, which holds no lock. Such a
// lock would hold up the next write until it is 30 s old. Here it names
// this test, alive, as a real writer of it would have.
void tst_RobustKilledWrite::aLockNamingAnotherLivingProcessDoesNotHoldUpTheNextWrite()
{
    Fixture fixture;
    QVERIFY(AppSettings::save(RobustValueSets::settingsOf(RobustValueSets::first())));
    const QString lockPath = fixture.settingsPath() + QStringLiteral(".lock");
    QByteArray namingThisProcess;
    {
        QLockFile lock(lockPath);
        QVERIFY(lock.tryLock());
        // Closed before the lock goes: Windows removes no file open elsewhere.
        QFile file(lockPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        namingThisProcess = file.readAll();
    }
    fixture.addFile(QStringLiteral("CONFIG/settings.ini.lock"), namingThisProcess);
    qint64 owner = 0;
    QString host;
    QString application;
    QVERIFY(QLockFile(lockPath).getLockInfo(&owner, &host, &application));
    QCOMPARE(owner, QCoreApplication::applicationPid());

    QProcess writer;
    QVERIFY2(firstWriteOf(writer, fixture.path()), "the next write waited on a lock its living owner does not hold");
    writer.kill();
    QVERIFY(writer.waitForFinished());
}

// What a stale lock is taken away for must not take a living writer's: the
// next writer waits for it, then writes.
void tst_RobustKilledWrite::aLockItsLivingWriterHoldsIsKept()
{
    Fixture fixture;
    QVERIFY(AppSettings::save(RobustValueSets::settingsOf(RobustValueSets::first())));
    const QString lockPath = fixture.settingsPath() + QStringLiteral(".lock");
    QLockFile held(lockPath);
    QVERIFY(held.tryLock());

    QProcess writer;
    QVERIFY2(!firstWriteOf(writer, fixture.path(), kWhileHeldMs), "the writer took a lock held by a living writer");
    QVERIFY(QFileInfo::exists(lockPath));
    QVERIFY(RobustValueSets::holds(SettingsOnDisk::read(fixture.settingsPath()).values, RobustValueSets::first()));
    held.unlock();
    QVERIFY2(waitForLine(writer, "writing", kFirstWriteMs), "the writer did not write once the lock was let go");
    writer.kill();
    QVERIFY(writer.waitForFinished());
}

QTEST_GUILESS_MAIN(tst_RobustKilledWrite)
#include "tst_robustkilledwrite.moc"
