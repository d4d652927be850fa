#pragma once

#include "sound/soundplayer.h"

#include <QPluginLoader>
#include <QPointer>
#include <QString>

// The sounds of practice, played by the sound plugin (kerudo-sound beside
// the executable). The plugin is loaded on the first load() or play(), not
// before; one that cannot be loaded leaves practice silent, told once as a
// warning on the terminal.
class SoundEffects final
{
    Q_DISABLE_COPY(SoundEffects)

public:
    explicit SoundEffects(const QString &pluginPath = defaultPluginPath());
    ~SoundEffects();

    // kerudo-sound in the executable's folder, where the build and the
    // installation put it.
    static QString defaultPluginPath();

    // Loads the plugin, once. False when it cannot be loaded.
    bool load();
    bool isLoaded() const { return !m_player.isNull(); }
    void play(SoundPlayer::Sound sound);

private:
    QPluginLoader m_loader;
    // The plugin's root object. Loaders of one file share it.
    QPointer<QObject> m_player;
    bool m_tried = false;
};
