#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Quillby {

class Voice;

/// An audio channel: plays its clip, and any one-shots over it, until it is stopped, disabled or destroyed.
/// A clip that cannot be read is logged and does not start.
class AudioSource : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl clip READ ClipUrl WRITE SetClip)
    Q_PROPERTY(float volume READ Volume WRITE SetVolume)
    Q_PROPERTY(float pitch READ Pitch WRITE SetPitch)
    Q_PROPERTY(bool loop READ Loop WRITE SetLoop)
    Q_PROPERTY(int priority READ Priority WRITE SetPriority)
    Q_PROPERTY(float spatialBlend READ SpatialBlend WRITE SetSpatialBlend)
    Q_PROPERTY(float minDistance READ MinDistance WRITE SetMinDistance)
    Q_PROPERTY(float maxDistance READ MaxDistance WRITE SetMaxDistance)
    Q_PROPERTY(Quillby::AudioMixerGroup* mixerGroup READ MixerGroup WRITE SetMixerGroup)
    Q_PROPERTY(bool playOnEnable MEMBER playOnEnable)

public:
    static constexpr int DEFAULT_PRIORITY = 128;

    /// All that shapes a source's sound, apart from its clip.
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        /// A higher number is less important.
        int priority = DEFAULT_PRIORITY;
        /// At 0 position is ignored. At 1 it pans the sound, which fades linearly between the two distances.
        float spatialBlend = 0;
        float minDistance = 1;
        float maxDistance = 500;
        QPointer<AudioMixerGroup> mixerGroup;
    };

    explicit AudioSource(QObject* parent = nullptr);
    ~AudioSource() override;

    /// Starts the clip from its beginning.
    void Play();
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is neither playing nor paused.
    float Time() const;

    const AudioClip& Clip() const { return clip; }
    /// Stops the clip that it replaces.
    void SetClip(const AudioClip& value);

    const Settings& GetSettings() const { return settings; }
    void SetSettings(const Settings& value);
    float Volume() const { return settings.volume; }
    void SetVolume(float value) { Set(settings.volume, std::clamp(value, 0.0F, 1.0F)); }
    float Pitch() const { return settings.pitch; }
    void SetPitch(float value) { Set(settings.pitch, value); }
    bool Loop() const { return settings.loop; }
    void SetLoop(bool value) { Set(settings.loop, value); }
    int Priority() const { return settings.priority; }
    void SetPriority(int value) { settings.priority = value; }
    float SpatialBlend() const { return settings.spatialBlend; }
    void SetSpatialBlend(float value) { Set(settings.spatialBlend, value); }
    float MinDistance() const { return settings.minDistance; }
    void SetMinDistance(float value) { Set(settings.minDistance, value); }
    float MaxDistance() const { return settings.maxDistance; }
    void SetMaxDistance(float value) { Set(settings.maxDistance, value); }
    AudioMixerGroup* MixerGroup() const { return settings.mixerGroup; }
    void SetMixerGroup(AudioMixerGroup* group);

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    struct Sound {
        std::unique_ptr<Voice> voice;
        float volumeScale;
        bool isOneShot;
    };

    template <class T>
    void Set(T& setting, T value)
    {
        setting = value;
        ApplySettings();
    }

    QUrl ClipUrl() const { return clip.Url(); }
    void Begin(const AudioClip& started, float volumeScale, bool isOneShot);
    void StopClip();
    void ApplySettings();

    AudioClip clip;
    Settings settings;
    bool playOnEnable = false;
    bool isPaused = false;
    std::vector<Sound> sounds;
};

} // namespace Quillby
