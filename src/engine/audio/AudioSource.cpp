/*
 * Keeps one voice for each sound in progress, at most one of them the clip and the rest one-shots.
 * Both ways of playing go through Begin, which opens the file, adds a voice and applies the shared
 * settings before starting it. LateUpdate drops sounds that have ended and follows movement for
 * positioned ones. Stopping a sound means destroying its voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/Voice.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

AudioSource::AudioSource(QObject* parent) : Behaviour(parent) {}

// Defined here because destroying the voices needs the complete Voice type, which the header only
// declares.
AudioSource::~AudioSource() = default;

void AudioSource::Play()
{
    StopClip();
    Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale)
{
    Begin(oneShot, volumeScale, true);
}

void AudioSource::Stop()
{
    sounds.clear();
    isPaused = false;
}

void AudioSource::Pause()
{
    if (std::exchange(isPaused, true))
        return;
    for (const Sound& sound : sounds)
        sound.voice->Pause();
}

void AudioSource::UnPause()
{
    if (!std::exchange(isPaused, false))
        return;
    for (const Sound& sound : sounds)
        sound.voice->Play();
}

bool AudioSource::IsPlaying() const
{
    return std::ranges::any_of(sounds, [](const Sound& sound) { return sound.voice->IsPlaying(); });
}

float AudioSource::Time() const
{
    const auto sound = std::ranges::find(sounds, false, &Sound::isOneShot);
    return sound == sounds.end() ? 0 : static_cast<float>(sound->voice->Time());
}

void AudioSource::SetClip(const AudioClip& value)
{
    // The exchange returns the old clip, so setting the same clip again lets it play on.
    if (std::exchange(clip, value) != value)
        StopClip();
}

void AudioSource::SetSettings(const Settings& value)
{
    // Must come first: once the settings are overwritten, the old group is no longer known and
    // could not be disconnected.
    SetMixerGroup(value.mixerGroup);
    Set(settings, value);
}

void AudioSource::SetMixerGroup(AudioMixerGroup* group)
{
    if (settings.mixerGroup)
        settings.mixerGroup->disconnect(this);
    if (group)
        connect(group, &AudioMixerGroup::volumeChanged, this, &AudioSource::ApplySettings);
    Set(settings.mixerGroup, QPointer(group));
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::LateUpdate()
{
    // A paused voice reports that it is not playing, so without this test the cleanup below would
    // discard it.
    if (sounds.empty() || isPaused)
        return;
    std::erase_if(sounds, [](const Sound& sound) { return !sound.voice->IsPlaying(); });
    if (settings.spatialBlend > 0)
        ApplySettings();
}

void AudioSource::Begin(const AudioClip& started, float volumeScale, bool isOneShot)
{
    if (!started)
        return;
    if (!IsEnabled() || !Object() || !Object()->ActiveInHierarchy())
        return Log::Warning("Cannot play {} on a disabled audio source", started.Name());
    auto file = SoundFile::Open(started.Url());
    if (!file)
        return;

    // The pause covers the whole source, so starting any sound also resumes those that were
    // paused.
    UnPause();
    sounds.push_back({std::make_unique<Voice>(std::move(file)), volumeScale, isOneShot});
    ApplySettings();
    sounds.back().voice->Play();
    AudioDevice::Instance().OnClipStarted.Raise(started);
}

void AudioSource::StopClip()
{
    std::erase_if(sounds, [](const Sound& sound) { return !sound.isOneShot; });
}

void AudioSource::ApplySettings()
{
    if (sounds.empty())
        return;

    // With a blend of 0.5, distances of 10 and 110 and an offset 60 long whose x is 30, the sound
    // is halfway through the fade: gain is multiplied by 1 - 0.5 * 0.5 = 0.75, and pan is 0.5 * 30
    // / 60 = 0.25.
    float gain = settings.volume * (settings.mixerGroup ? settings.mixerGroup->Volume() : 1);
    float pan = 0;
    if (settings.spatialBlend > 0) {
        const Vector3 offset = Object()->Position() - AudioListener::CurrentPosition();
        const float span = std::max(settings.maxDistance - settings.minDistance, 1.0F);
        gain *= 1 - settings.spatialBlend * std::clamp((offset.length() - settings.minDistance) / span, 0.0F, 1.0F);
        // The lower bound on the divisor avoids dividing by zero at the listener and eases the pan
        // towards the middle when close.
        pan = settings.spatialBlend * offset.x() / std::max({offset.length(), settings.minDistance, 1.0F});
    }
    for (const Sound& sound : sounds) {
        sound.voice->SetGain(gain * sound.volumeScale);
        sound.voice->SetPitch(settings.pitch);
        sound.voice->SetPan(pan);
        sound.voice->SetLoop(settings.loop && !sound.isOneShot);
    }
}

} // namespace Quillby
