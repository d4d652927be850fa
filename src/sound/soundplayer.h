#pragma once

#include <QtPlugin>

// What the sound plugin does. The program sees only this interface; the
// plugin, which links Qt Multimedia, is loaded on first use (SoundEffects),
// so a run with the sound off never loads Qt Multimedia.
class SoundPlayer
{
public:
    enum class Sound {
        WrongKey,
        EntryDone,
    };

    virtual ~SoundPlayer() = default;
    // Returns at once. Without a sound device nothing is heard and nothing fails.
    virtual void play(Sound sound) = 0;
};

#define KERUDO_SOUND_PLAYER_IID "io.github.kerudo.Kerudo.SoundPlayer/1"
Q_DECLARE_INTERFACE(SoundPlayer, KERUDO_SOUND_PLAYER_IID)
