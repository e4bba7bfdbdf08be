/*
 * Looks a sound up by name, plays it, and remembers it so that OnDestroy can stop it.
 */
#include "activities/glue/AnimationAudioPlayer.h"

#include "toolkit/audio/AudioSystemExtension.h"

namespace Quillby {

void AnimationAudioPlayer::PlayAudio(const QString& audioName, float fadeInTime, Callback<> onComplete)
{
    AudioConfig* config = audioName.isEmpty() ? nullptr : GetAnimationAudioWithName(audioName);
    // On this path `onComplete` is not called, and the sound remembered before stays the current
    // one.
    if (!config)
        return;
    currentAudioConfig = config;
    if (fadeInTime > 0)
        AudioSystemExtension::FadeInAndPlay(config, fadeInTime, Object(), std::move(onComplete));
    else
        AudioSystemExtension::Play(config, std::move(onComplete));
}

// The first entry of a name wins. An entry without a config gives null, just as an unknown name
// does.
AudioConfig* AnimationAudioPlayer::GetAnimationAudioWithName(const QString& audioName) const
{
    const auto found = std::ranges::find(animationAudio, audioName, &AnimationSound::name);
    return found == animationAudio.end() ? nullptr : (*found)->audioConfig;
}

void AnimationAudioPlayer::OnDestroy()
{
    AudioSystemExtension::Stop(currentAudioConfig.data());
}

} // namespace Quillby
