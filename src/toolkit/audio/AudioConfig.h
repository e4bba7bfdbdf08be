#pragma once

#include "engine/async/Event.h"
#include "engine/audio/AudioSource.h"
#include "toolkit/audio/AbstractAudioConfig.h"
#include "toolkit/audio/EngineObjectDictionary.h"

namespace Quillby {

/// Describes a sound (the clips to pick from and how to play them) and keeps track of the channels that play it.
/// AudioSystemExtension plays it.
///
///     AudioConfig { audioClips: [Assets.url("Music/meadow")]; loop: true; volumeScale: 0.3 }
class AudioConfig : public AbstractAudioConfig {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QUrl> audioClips READ ClipUrls WRITE SetAudioClips)
    Q_PROPERTY(float volumeScale MEMBER volumeScale)
    Q_PROPERTY(AudioPlayModes playMode MEMBER playMode)
    Q_PROPERTY(Quillby::AudioSource* templateAudioSource MEMBER templateAudioSource)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_PROPERTY(int priority MEMBER priority)
    Q_PROPERTY(SpatialModes spatialMode MEMBER spatialMode)
    Q_PROPERTY(float minDistance MEMBER minDistance)
    Q_PROPERTY(float maxDistance MEMBER maxDistance)

public:
    static constexpr int RANDOM_CLIP = -1;

    /// What a play does while the config still sounds: add another sound, replace it, or nothing.
    enum AudioPlayModes { Normal, Override, OneAtATime };
    Q_ENUM(AudioPlayModes)

    /// What position does to the sound: nothing, set its volume, or set its volume and direction.
    enum SpatialModes { Pure2D, Simple2D, Simple3D };
    Q_ENUM(SpatialModes)

    explicit AudioConfig(QObject* parent = nullptr) : AbstractAudioConfig(parent) {}
    /// Stops its loops, which nobody could stop afterwards, unless they are fading.
    ~AudioConfig() override;

    QList<AudioClip> AudioClips() const { return {audioClips.begin(), audioClips.end()}; }
    /// Empty urls are left out.
    void SetAudioClips(const QList<QUrl>& urls);
    float VolumeScale() const { return volumeScale; }
    AudioPlayModes PlayMode() const { return playMode; }
    /// When set, each play sounds on a copy of it, whose loop, priority and spatial settings then hold.
    AudioSource* TemplateAudioSource() const { return templateAudioSource; }
    bool Loop() const { return loop; }
    int Priority() const { return priority; }
    SpatialModes SpatialMode() const { return spatialMode; }
    float MinDistance() const { return minDistance; }
    float MaxDistance() const { return maxDistance; }

    /// A random clip for any index that names none.
    AudioClip GetAudioClip(int index) const;
    /// Throws when there are no clips.
    AudioClip GetRandomAudioClip() const;

    /// The channel that began last; null when the config is silent.
    AudioSource* CurrentChannel();
    void AddOccupiedChannel(AudioSource* channel);
    bool RemoveOccupiedChannel(AudioSource* channel);
    /// All the occupied channels, oldest first, or those directly under `parent`, newest first.
    QList<QPointer<AudioSource>> GetChannels(const SceneObject* parent = nullptr);
    EngineObjectDictionary<AudioSource, Callback<>>& Callbacks() { return callbacks; }

private:
    QList<QUrl> ClipUrls() const { return audioClips; }

    QList<QUrl> audioClips;
    float volumeScale = 1;
    AudioPlayModes playMode = Normal;
    QPointer<AudioSource> templateAudioSource;
    bool loop = false;
    int priority = AudioSource::DEFAULT_PRIORITY;
    SpatialModes spatialMode = Pure2D;
    float minDistance = 1;
    float maxDistance = 100;
    QList<QPointer<AudioSource>> occupiedChannels;
    EngineObjectDictionary<AudioSource, Callback<>> callbacks;
};

} // namespace Quillby
