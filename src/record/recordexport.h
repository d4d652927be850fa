#pragma once

#include <QMetaType>
#include <QSqlDatabase>
#include <QString>

#include <atomic>
#include <functional>

class AnswerRecord;

// Writes one library's answers as CSV: UTF-8 with a byte order mark, a
// header row and one row per answer, skips included, oldest first; times are
// local. The last column is the place of the key in the item's code, counted
// from 1. The file is written beside the target and takes its name only when
// complete, so a cancelled or failed export leaves an existing file of that
// name as it was and no half-written one.
//
// writeTo() may run on any thread: it reads the record through a connection
// of its own, opened and closed on that thread, as Qt's SQL connections must
// be. cancel() may be called from any thread while it runs.
class RecordExport final
{
public:
    enum class Outcome { Written, Cancelled, Failed };
    // Rows written so far and rows in all; called on the writing thread, at
    // the start, after every hundredth of the rows and at the end.
    using Progress = std::function<void(qint64 written, qint64 total)>;

    // Takes what it needs of record now, on the record's thread.
    RecordExport(const AnswerRecord &record, QString library);
    Q_DISABLE_COPY(RecordExport)

    void setProgress(Progress progress) { m_progress = std::move(progress); }
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }

    Outcome writeTo(const QString &target);
    // The same through a connection the caller holds, on its thread.
    Outcome writeTo(const QString &target, const QSqlDatabase &db);

    // Why the last writeTo() failed; empty after any other outcome.
    QString error() const { return m_error; }
    qint64 rowsWritten() const { return m_written; }

private:
    Outcome fail(const QString &why);
    void report(qint64 total);

    QString m_recordPath; // empty while the record is not open
    QString m_library;
    Progress m_progress;
    std::atomic<bool> m_cancelled{false};
    QString m_error;
    qint64 m_written = 0;
    qint64 m_reportedPercent = -1;
};

Q_DECLARE_METATYPE(RecordExport::Outcome)
