#include "sound/multimediasoundplayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

constexpr double kVolume = 0.6;

QUrl sourceOf(SoundPlayer::Sound sound)
{
    switch (sound) {
    case SoundPlayer::Sound::WrongKey:
        return QUrl(QStringLiteral("qrc:/kerudo-sounds/wrong.wav"));
    case SoundPlayer::Sound::EntryDone:
        return QUrl(QStringLiteral("qrc:/kerudo-sounds/done.wav"));
    }
    return {};
}

} // namespace

MultimediaSoundPlayer::MultimediaSoundPlayer()
{
    // Decoded as soon as the plugin is loaded, so the first wrong key is heard at once.
    for (const Sound sound : {Sound::WrongKey, Sound::EntryDone}) {
        auto *effect = new QSoundEffect(this);
        effect->setSource(sourceOf(sound));
        effect->setVolume(kVolume);
        m_effects.at(std::size_t(sound)) = effect;
    }
}

MultimediaSoundPlayer::~MultimediaSoundPlayer() = default;

void MultimediaSoundPlayer::play(Sound sound)
{
    // Without a device the effect reports an error status and stays silent.
    m_effects.at(std::size_t(sound))->play();
}
