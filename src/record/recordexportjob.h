#pragma once

#include "record/recordexport.h"

#include <QObject>

#include <memory>

class QThread;

// A RecordExport run on a thread of its own, so the window that starts it
// keeps answering. Its signals arrive on the thread that made the job.
// Deleting a running job cancels it and waits for the thread, which stops at
// the next row.
class RecordExportJob final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordExportJob)

public:
    RecordExportJob(const AnswerRecord &record, const QString &library, QString target, QObject *parent = nullptr);
    ~RecordExportJob() override;

    QString target() const { return m_target; }
    bool isRunning() const;

    // Once only.
    void start();
    // From any thread, at any time; a job not started yet ends as cancelled.
    void cancel();

signals:
    void progressed(qint64 written, qint64 total);
    // error is empty unless the outcome is Failed.
    void finished(RecordExport::Outcome outcome, const QString &error);

private:
    void threadFinished();

    RecordExport m_export;
    QString m_target;
    RecordExport::Outcome m_outcome = RecordExport::Outcome::Failed;
    std::unique_ptr<QThread> m_thread;
};
