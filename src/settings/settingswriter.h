#pragma once

#include "settings/settings.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <optional>
#include <thread>

// Writes the settings file on a thread of its own, so that no key press or
// drag step waits for the disk. Every write is a whole AppSettings::save,
// as safe against a kill as ever; values handed over while one is being
// written are coalesced, and only the newest of them is written next. A
// killed program loses at most what was handed over last.
//
// One writer serves the process, as one file holds its settings.
class SettingsWriter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SettingsWriter)

public:
    static SettingsWriter &instance();

    // Returns at once. The file named now (AppSettings::filePath() in the
    // working folder of this moment) receives settings, or a newer value.
    void save(const Settings &settings);
    // Waits until the newest value handed over is on disk. False when that
    // write failed. Every written() of the writes done is posted by then.
    bool flush();

signals:
    // After each write, from the writer's thread.
    void written(bool ok);

private:
    SettingsWriter();
    ~SettingsWriter() override;
    void run();

    struct Pending
    {
        Settings settings;
        QString path;
    };

    QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_done;
    std::optional<Pending> m_pending;
    quint64 m_handedOver = 0;
    quint64 m_written = 0;
    bool m_lastWriteOk = true;
    bool m_stopping = false;
    std::thread m_thread;
};
