#include "settings/settingswriter.h"

#include "settings/appsettings.h"

#include <QFileInfo>
#include <QMutexLocker>

SettingsWriter &SettingsWriter::instance()
{
    static SettingsWriter writer;
    return writer;
}

SettingsWriter::SettingsWriter() = default;

SettingsWriter::~SettingsWriter()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    // Whatever is pending is written first.
    if (m_thread.joinable())
        m_thread.join();
}

void SettingsWriter::save(const Settings &settings)
{
    // The path is taken now: the working folder may change before the write.
    Pending pending{settings, QFileInfo(AppSettings::filePath()).absoluteFilePath()};
    QMutexLocker lock(&m_mutex);
    m_pending = std::move(pending);
    ++m_handedOver;
    // Started on first use: a run that changes nothing starts no thread.
    if (!m_thread.joinable())
        m_thread = std::thread(&SettingsWriter::run, this);
    m_wake.wakeAll();
}

bool SettingsWriter::flush()
{
    QMutexLocker lock(&m_mutex);
    while (m_written < m_handedOver)
        m_done.wait(&m_mutex);
    return m_lastWriteOk;
}

void SettingsWriter::run()
{
    QMutexLocker lock(&m_mutex);
    for (;;) {
        while (!m_pending && !m_stopping)
            m_wake.wait(&m_mutex);
        if (!m_pending)
            return;
        const Pending pending = std::move(*m_pending);
        m_pending.reset();
        const quint64 generation = m_handedOver;
        lock.unlock();
        const bool ok = AppSettings::save(pending.settings, pending.path);
        // Posted before flush() can return, so a caller that flushed and then
        // handles its events has heard of every write.
        emit written(ok);
        lock.relock();
        m_written = generation;
        m_lastWriteOk = ok;
        m_done.wakeAll();
    }
}
