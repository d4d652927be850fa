// A writer of the record killed at random moments: the file must pass
// SQLite's integrity check every time, hold every answer the writer reported
// as added (at most the one in flight is lost), hold each answer whole with
// the running totals that go with it, and open again as it is.

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// KERUDO_KILLS overrides the number of kills.
constexpr int kDefaultKills = 100;
// Long enough for a few hundred answers, so kills land inside and between commits.
constexpr int kLongestDelayMicros = 40000;
constexpr int kStartMs = 20000;

const QDateTime start(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);

struct Contents {
    QString integrity;
    qint64 answers = 0;
    qint64 lastNumber = -1;
    QStringList inconsistencies;
};

qint64 scalar(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toLongLong() : -1;
}

Contents inspect(const QString &path)
{
    Contents found;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspector"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery check(db);
            found.integrity = check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next()
                ? check.value(0).toString()
                : check.lastError().text();
            check.finish();
            found.answers = scalar(db, QStringLiteral("SELECT count(*) FROM answer"));
            found.lastNumber = scalar(
                db, QStringLiteral("SELECT coalesce(max(t), %1 - 1) - %1 FROM answer").arg(start.toSecsSinceEpoch()));
            // Every total must agree with the answers it counts.
            const QVector<QPair<QString, QString>> totals{
                {"SELECT total(answers) FROM day", "SELECT count(*) FROM answer WHERE kind <> 2"},
                {"SELECT total(correct) FROM day", "SELECT count(*) FROM answer WHERE kind = 0"},
                {"SELECT total(attempts) FROM radical", "SELECT count(*) FROM answer WHERE kind <> 2"},
                {"SELECT total(n) FROM confusion", "SELECT count(*) FROM answer WHERE kind = 1"},
                {"SELECT total(n) FROM day_ms", "SELECT count(*) FROM answer WHERE kind = 0 AND ms >= 0"},
                {"SELECT total(n) FROM radical_ms", "SELECT count(*) FROM answer WHERE kind = 0 AND ms >= 0"},
            };
            for (const auto &pair : totals) {
                const qint64 total = scalar(db, pair.first);
                const qint64 counted = scalar(db, pair.second);
                if (total != counted)
                    found.inconsistencies
                        << QStringLiteral("%1 = %2, %3 = %4").arg(pair.first).arg(total).arg(pair.second).arg(counted);
            }
            db.close();
        } else {
            found.integrity = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspector"));
    return found;
}

} // namespace

class tst_RecordKilledWrite : public QObject {
    Q_OBJECT

private slots:
    void aKilledWriterLosesAtMostTheAnswerInFlight();
};

void tst_RecordKilledWrite::aKilledWriterLosesAtMostTheAnswerInFlight()
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("CONFIG/record.sqlite"));

    bool overridden = false;
    const int kills = qEnvironmentVariableIntValue("KERUDO_KILLS", &overridden);
    const int killCount = overridden ? kills : kDefaultKills;
    const quint32 seed = qEnvironmentVariableIsSet("KERUDO_KILL_SEED")
        ? quint32(qEnvironmentVariableIntValue("KERUDO_KILL_SEED"))
        : 7654321u;
    qInfo("kill delays drawn with seed %u (KERUDO_KILL_SEED)", seed);
    QRandomGenerator random(seed);

    qint64 kept = 0;
    int inFlightKept = 0;
    for (int kill = 0; kill < killCount; ++kill) {
        const QString where = QStringLiteral("kill %1: ").arg(kill);
        QProcess writer;
        writer.setProgram(QStringLiteral(RECORD_KILL_WRITER));
        writer.setWorkingDirectory(folder.path());
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start();
        QVERIFY(writer.waitForStarted());
        while (!writer.canReadLine()) {
            QVERIFY2(writer.waitForReadyRead(kStartMs),
                qPrintable(where + QStringLiteral("no first line (%1, exit code %2: %3)")
                                       .arg(writer.state() == QProcess::NotRunning ? QStringLiteral("ended")
                                                                                   : QStringLiteral("running"))
                                       .arg(writer.exitCode())
                                       .arg(writer.errorString())));
        }
        const QByteArray first = writer.readLine().trimmed();
        QVERIFY2(first == "opened", qPrintable(where + QString::fromUtf8(first)));

        QThread::usleep(random.bounded(kLongestDelayMicros));
        writer.kill();
        QVERIFY(writer.waitForFinished());
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        qint64 lastReported = kept - 1;
        const QList<QByteArray> lines = writer.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            if (line.startsWith("added "))
                lastReported = line.mid(6).toLongLong();
            else
                QVERIFY2(line.isEmpty(), qPrintable(where + QString::fromUtf8(line)));
        }

        const Contents found = inspect(path);
        QCOMPARE(found.integrity, QStringLiteral("ok"));
        QVERIFY2(found.inconsistencies.isEmpty(), qPrintable(where + found.inconsistencies.join("; ")));
        // Numbers run without a gap, so no answer was lost in the middle.
        QCOMPARE(found.lastNumber, found.answers - 1);
        QVERIFY2(found.answers >= lastReported + 1,
            qPrintable(where + QStringLiteral("reported %1, kept %2").arg(lastReported + 1).arg(found.answers)));
        QVERIFY2(found.answers <= lastReported + 2,
            qPrintable(where + QStringLiteral("reported %1, kept %2").arg(lastReported + 1).arg(found.answers)));
        inFlightKept += found.answers == lastReported + 2 ? 1 : 0;
        kept = found.answers;
    }
    qInfo("%d kills, %lld answers kept, %d times the answer in flight was committed but not reported", killCount, kept,
        inFlightKept);
    // Kills that all fell before the first answer would prove nothing.
    QVERIFY(kept > killCount);
}

QTEST_GUILESS_MAIN(tst_RecordKilledWrite)
#include "tst_recordkilledwrite.moc"
