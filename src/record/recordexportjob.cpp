#include "record/recordexportjob.h"

#include <QThread>

RecordExportJob::RecordExportJob(const AnswerRecord &record, const QString &library, QString target, QObject *parent)
    : QObject(parent)
    , m_export(record, library)
    , m_target(std::move(target))
{
    qRegisterMetaType<RecordExport::Outcome>();
    // Reported on the worker thread, passed on from this object's own.
    m_export.setProgress([this](qint64 written, qint64 total) {
        QMetaObject::invokeMethod(this, [this, written, total] { emit progressed(written, total); },
                                  Qt::QueuedConnection);
    });
}

RecordExportJob::~RecordExportJob()
{
    if (!m_thread)
        return;
    cancel();
    m_thread->wait();
}

bool RecordExportJob::isRunning() const
{
    return m_thread && !m_thread->isFinished();
}

void RecordExportJob::start()
{
    Q_ASSERT(!m_thread);
    m_thread.reset(QThread::create([this] { m_outcome = m_export.writeTo(m_target); }));
    m_thread->setObjectName(QStringLiteral("record export"));
    // QThread::finished comes from the worker; this object takes it on its own thread.
    connect(m_thread.get(), &QThread::finished, this, &RecordExportJob::threadFinished);
    m_thread->start(QThread::LowPriority);
}

void RecordExportJob::cancel()
{
    m_export.cancel();
}

void RecordExportJob::threadFinished()
{
    emit finished(m_outcome, m_outcome == RecordExport::Outcome::Failed ? m_export.error() : QString());
}
