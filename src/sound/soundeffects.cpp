#include "sound/soundeffects.h"

#include <QCoreApplication>
#include <QtDebug>

SoundEffects::SoundEffects(const QString &pluginPath)
    : m_loader(pluginPath)
{
}

// The player goes with the window, while the application still exists:
// left to the end of the process, its sound effects would be taken down
// after Qt Multimedia's own objects. The library itself stays loaded.
SoundEffects::~SoundEffects()
{
    delete m_player;
}

QString SoundEffects::defaultPluginPath()
{
    // QPluginLoader adds the platform's suffix.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kerudo-sound");
}

bool SoundEffects::load()
{
    if (m_tried)
        return isLoaded();
    m_tried = true;
    QObject *root = m_loader.instance();
    if (qobject_cast<SoundPlayer *>(root))
        m_player = root;
    if (!m_player)
        qWarning("Kerudo: no sound: %s", qUtf8Printable(m_loader.errorString()));
    return isLoaded();
}

void SoundEffects::play(SoundPlayer::Sound sound)
{
    if (load())
        qobject_cast<SoundPlayer *>(m_player)->play(sound);
}
