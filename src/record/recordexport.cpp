#include "record/recordexport.h"

#include "record/answerrecord.h"
#include "record/localoffsets.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace {


QString csvField(const QString &text)
{
    static const QString special = QStringLiteral(",\"\r\n");
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The kind as the record stores it: 0 right, 1 wrong, anything else a skip.
QString kindText(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("对");
    case 1:
        return QStringLiteral("错");
    default:
        return QStringLiteral("跳过");
    }
}

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("kerudo-export-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

RecordExport::RecordExport(const AnswerRecord &record, QString library)
    : m_recordPath(record.database().isOpen() ? record.path() : QString())
    , m_library(std::move(library))
{
}

RecordExport::Outcome RecordExport::fail(const QString &why)
{
    m_error = why;
    return Outcome::Failed;
}

void RecordExport::report(qint64 total)
{
    const qint64 percent = total > 0 ? m_written * 100 / total : 100;
    if (percent == m_reportedPercent)
        return;
    m_reportedPercent = percent;
    if (m_progress)
        m_progress(m_written, total);
}

RecordExport::Outcome RecordExport::writeTo(const QString &target)
{
    if (m_recordPath.isEmpty())
        return fail(QStringLiteral("练习记录无法读取。"));
    const QString connection = nextConnectionName();
    Outcome outcome = Outcome::Failed;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(m_recordPath);
        // Practice may write an answer meanwhile; it never holds the file long.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            outcome = fail(db.lastError().text());
        } else {
            // One read transaction: the count and the rows see the same answers.
            db.transaction();
            outcome = writeTo(target, db);
            db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return outcome;
}

RecordExport::Outcome RecordExport::writeTo(const QString &target, const QSqlDatabase &db)
{
    m_error.clear();
    m_written = 0;
    m_reportedPercent = -1;
    if (!db.isOpen())
        return fail(QStringLiteral("练习记录无法读取。"));
    if (m_cancelled.load(std::memory_order_relaxed))
        return Outcome::Cancelled;

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());

    QSqlQuery count(db);
    count.setForwardOnly(true);
    if (!count.prepare(QStringLiteral("SELECT count(*) FROM answer JOIN radical ON radical.id = answer.radical"
                                      " JOIN text AS lib ON lib.id = radical.library WHERE lib.value = ?")))
        return fail(count.lastError().text());
    count.addBindValue(m_library);
    if (!count.exec() || !count.next())
        return fail(count.lastError().text());
    const qint64 total = count.value(0).toLongLong();
    count.finish();

    QSqlQuery rows(db);
    rows.setForwardOnly(true);
    if (!rows.prepare(QStringLiteral(
            "SELECT answer.t, practice_set.value, radical.item, expected.value, typed.value,"
            " answer.kind, answer.ms, answer.position"
            " FROM answer JOIN radical ON radical.id = answer.radical"
            " JOIN text AS lib ON lib.id = radical.library"
            " JOIN text AS practice_set ON practice_set.id = answer.practice_set"
            " JOIN text AS expected ON expected.id = answer.expected"
            " JOIN text AS typed ON typed.id = answer.typed"
            " WHERE lib.value = ? ORDER BY answer.rowid")))
        return fail(rows.lastError().text());
    rows.addBindValue(m_library);
    if (!rows.exec())
        return fail(rows.lastError().text());

    QByteArray chunk("\xEF\xBB\xBF");
    chunk += QStringLiteral("时间,字根库,练习内容,字根,编码,按键,结果,反应时间(毫秒),第几键\r\n").toUtf8();
    const QString libraryField = csvField(m_library);
    LocalOffsets local;
    report(total);
    while (rows.next()) {
        if (m_cancelled.load(std::memory_order_relaxed)) {
            file.cancelWriting();
            return Outcome::Cancelled;
        }
        const QDateTime when = QDateTime::fromSecsSinceEpoch(rows.value(0).toLongLong(), Qt::UTC);
        const int reactionMs = rows.value(6).toInt();
        const QStringList fields{
            local.wallClock(when).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            libraryField,
            csvField(rows.value(1).toString()),
            csvField(rows.value(2).toString()),
            csvField(rows.value(3).toString()),
            csvField(rows.value(4).toString()),
            kindText(rows.value(5).toInt()),
            reactionMs < 0 ? QString() : QString::number(reactionMs),
            QString::number(rows.value(7).toInt() + 1),
        };
        chunk += fields.join(QLatin1Char(',')).toUtf8();
        chunk += "\r\n";
        if (chunk.size() > (1 << 16)) {
            file.write(chunk);
            chunk.clear();
        }
        ++m_written;
        report(std::max(total, m_written));
    }
    if (rows.lastError().isValid())
        return fail(rows.lastError().text());
    file.write(chunk);
    if (!file.commit())
        return fail(file.errorString());
    return Outcome::Written;
}
