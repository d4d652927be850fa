#include "record/answerrecord.h"

#include "record/recordschema.h"
#include "record/recordwriter.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("kerudo-record-%1").arg(counter.fetchAndAddRelaxed(1));
}

// The -wal and -shm files belong to the database beside them: a stale
// write-ahead log left beside a fresh file would be replayed into it.
const QStringList &companionSuffixes()
{
    static const QStringList suffixes{QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};
    return suffixes;
}

QString moveAside(const QString &path)
{
    const QString base = path + QStringLiteral(".broken-")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 2; QFile::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    for (const QString &suffix : companionSuffixes()) {
        if (QFile::exists(path + suffix) && !QFile::rename(path + suffix, target + suffix))
            return QString();
    }
    return target;
}

// Anything but an empty file or an SQLite database is turned away before
// SQLite opens it: SQLite would delete a write-ahead log beside it.
bool looksLikeADatabase(const QString &path)
{
    QFile file(path);
    if (!file.exists() || file.size() == 0)
        return true;
    static const QByteArray magic("SQLite format 3", 16); // with its terminating zero
    return !file.open(QIODevice::ReadOnly) || file.read(magic.size()) == magic;
}

// Looks at the file through a connection that cannot write. Without a
// write-ahead log beside it the file holds the whole database, and SQLite reads
// it as immutable, so not even a -wal or -shm file appears beside a newer
// release's record. With a log, only SQLite's index of it may be written.
bool comesFromNewerRelease(const QString &path, const QString &connection)
{
    const QFileInfo file(path);
    if (!file.exists() || file.size() == 0 || !looksLikeADatabase(path))
        return false;
    bool newer = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        if (QFile::exists(path + QStringLiteral("-wal"))) {
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=200"));
        } else {
            QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
            url.setQuery(QStringLiteral("immutable=1"));
            db.setDatabaseName(url.toString(QUrl::FullyEncoded));
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        }
        newer = db.open() && RecordSchema::isFromNewerRelease(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return newer;
}

bool pragma(QSqlDatabase &db, const QString &sql, QString *error)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    *error = query.lastError().nativeErrorCode();
    return false;
}

} // namespace

AnswerRecord::AnswerRecord(QObject *parent)
    : QObject(parent)
    , m_connection(nextConnectionName())
{
}

AnswerRecord::~AnswerRecord()
{
    close();
}

QString AnswerRecord::defaultPath()
{
    return QStringLiteral("CONFIG/record.sqlite");
}

void AnswerRecord::close()
{
    m_writer.reset();
    m_recording = false;
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlDatabase AnswerRecord::database() const
{
    return QSqlDatabase::contains(m_connection) ? QSqlDatabase::database(m_connection, false) : QSqlDatabase();
}

QString AnswerRecord::problem() const
{
    if (m_recording)
        return QString();
    const QString where = QDir::toNativeSeparators(QFileInfo(m_path).absoluteFilePath());
    if (m_fromNewerRelease)
        return QCoreApplication::translate("AnswerRecord", "练习记录来自更新版本的 Kerudo：%1，本次练习不会被记录。").arg(where);
    return QCoreApplication::translate("AnswerRecord", "无法写入练习记录：%1，答题不会被记录。").arg(where);
}

AnswerRecord::OpenResult AnswerRecord::open(const QString &path)
{
    enum class Attempt { Ready, Newer, Foreign, Unwritable };
    const auto attempt = [this, &path]() {
        if (!looksLikeADatabase(path))
            return Attempt::Foreign;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        // Another Kerudo writing the same file must not hold up practice.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
        if (!db.open())
            return Attempt::Unwritable;
        QString error;
        switch (RecordSchema::prepare(db)) {
        case RecordSchema::Outcome::Newer:
            return Attempt::Newer;
        case RecordSchema::Outcome::Foreign:
            return Attempt::Foreign;
        case RecordSchema::Outcome::Failed:
            return Attempt::Unwritable;
        case RecordSchema::Outcome::Ready:
            break;
        }
        // WAL lets a commit append to the log without a sync (synchronous =
        // NORMAL) and still survive a killed process. Rewriting the version
        // proves the file can be written now, not at the first answer.
        if (!pragma(db, QStringLiteral("PRAGMA journal_mode = WAL"), &error)
            || !pragma(db, QStringLiteral("PRAGMA synchronous = NORMAL"), &error)
            || !pragma(db, QStringLiteral("PRAGMA user_version = %1").arg(RecordSchema::currentVersion), &error))
            return RecordSchema::isDamage(error) ? Attempt::Foreign : Attempt::Unwritable;
        return Attempt::Ready;
    };

    close();
    m_path = path;
    m_movedAsidePath.clear();
    m_fromNewerRelease = false;
    // Only looked at first: a read-write connection could write back the
    // newer release's log into the file when it closes.
    if (comesFromNewerRelease(path, m_connection + QStringLiteral("-look"))) {
        m_fromNewerRelease = true;
        return OpenResult::FromNewerRelease;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return OpenResult::Unwritable;

    Attempt result = attempt();
    if (result == Attempt::Newer) {
        // Upgraded by a newer Kerudo since the look above.
        close();
        m_fromNewerRelease = true;
        return OpenResult::FromNewerRelease;
    }
    if (result == Attempt::Foreign) {
        close();
        m_movedAsidePath = moveAside(path);
        if (m_movedAsidePath.isEmpty())
            return OpenResult::Unwritable;
        result = attempt();
    }
    if (result != Attempt::Ready) {
        close();
        return OpenResult::Unwritable;
    }
    m_writer = std::make_unique<RecordWriter>(database());
    m_recording = true;
    return m_movedAsidePath.isEmpty() ? OpenResult::Opened : OpenResult::MovedAside;
}

bool AnswerRecord::write(const QVector<Answer> &answers)
{
    if (!m_writer)
        return false;
    for (const Answer &answer : answers) {
        if (!answer.when.isValid())
            return false;
    }
    QString error;
    if (!m_writer->write(answers, &error)) {
        qWarning("record: %s", qUtf8Printable(error));
        m_recording = false;
        return false;
    }
    // Space may have come back after a full disk.
    m_recording = true;
    return true;
}

bool AnswerRecord::add(const Answer &answer)
{
    if (!write({answer}))
        return false;
    emit answerAdded(answer.library);
    return true;
}

bool AnswerRecord::addAll(const QVector<Answer> &answers)
{
    if (!write(answers))
        return false;
    QStringList libraries;
    for (const Answer &answer : answers) {
        if (!libraries.contains(answer.library))
            libraries << answer.library;
    }
    for (const QString &library : libraries)
        emit answerAdded(library);
    return true;
}

bool AnswerRecord::clear(const QString &library)
{
    if (!m_writer)
        return false;
    QString error;
    if (m_writer->clear(library, &error))
        return true;
    qWarning("record: %s", qUtf8Printable(error));
    return false;
}

bool AnswerRecord::addTextRun(const TextRun &run)
{
    if (!m_writer || !run.ended.isValid())
        return false;
    QString error;
    if (m_writer->addTextRun(run, &error)) {
        emit textRunAdded(run.library);
        return true;
    }
    qWarning("record: %s", qUtf8Printable(error));
    return false;
}
