#pragma once

#include "sound/soundplayer.h"

#include <QObject>

#include <array>

class QSoundEffect;

// The sound plugin: the project's own tones (drawn by kerudo-tones at build
// time and carried in the plugin's resources) through Qt Multimedia's
// QSoundEffect, which decodes them once and plays them without delay.
class MultimediaSoundPlayer final : public QObject, public SoundPlayer
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KERUDO_SOUND_PLAYER_IID)
    Q_INTERFACES(SoundPlayer)
    Q_DISABLE_COPY(MultimediaSoundPlayer)

public:
    MultimediaSoundPlayer();
    ~MultimediaSoundPlayer() override;

    void play(Sound sound) override;

private:
    std::array<QSoundEffect *, 2> m_effects{};
};
