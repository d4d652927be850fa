#include "practice/practicecontroller.h"

// The settings in force: every change goes to the writer's thread, and a
// write that fails is told once until one succeeds again.

#include "settings/appsettings.h"
#include "settings/settingswriter.h"

#include <QDir>
#include <QFileInfo>

void PracticeController::setHintShown(bool shown)
{
    m_settings.hintShown = shown;
    saveSettings();
}

void PracticeController::setSoundOn(bool on)
{
    m_settings.soundOn = on;
    saveSettings();
}

void PracticeController::setSkin(const QString &skin)
{
    m_settings.skin = skin;
    saveSettings();
}

void PracticeController::setLanguage(const QString &language)
{
    m_settings.language = language;
    saveSettings();
}

void PracticeController::setWindowPosition(const QPoint &position)
{
    m_settings.windowPosition = position;
    saveSettings();
}

void PracticeController::setCompanionPlace(const QString &window, const QPoint &place)
{
    m_settings.companionPlaces.insert(window, place);
    saveSettings();
}

void PracticeController::saveSettings()
{
    // Off the key's path: the writer's thread waits for the disk.
    SettingsWriter::instance().save(m_settings);
}

bool PracticeController::saveSettingsNow()
{
    SettingsWriter::instance().save(m_settings);
    return SettingsWriter::instance().flush();
}

void PracticeController::settingsWritten(bool ok)
{
    if (ok) {
        m_writeFailing = false;
        return;
    }
    if (!m_writeFailing && !m_writeFailureTold) {
        m_writeFailureTold = true;
        emit settingsWriteFailed(QDir::toNativeSeparators(QFileInfo(AppSettings::filePath()).absoluteFilePath()));
    }
    m_writeFailing = true;
}
