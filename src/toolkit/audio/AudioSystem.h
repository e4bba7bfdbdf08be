#pragma once

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/audio/EngineObjectDictionary.h"

namespace Quillby {

/// Runs once, when a channel's sound has stopped for whatever reason.
using ChannelCallback = Callback<AudioSource*>;

/// The service through which sounds play. It owns a pool of channels, one for each real voice, runs fades, keeps
/// volumes in step with distance and calls each channel's callback once it is silent. Callbacks may play and stop
/// sounds.
class AudioSystem : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::AudioMixerGroup* defaultMixerGroup MEMBER defaultMixerGroup)
    Q_PROPERTY(Quillby::AudioListener* audioListener READ GetAudioListener WRITE SetAudioListener)
    /// When false, callbacks wait while the app has no focus.
    Q_PROPERTY(bool runInBackground MEMBER runInBackground)

public:
    using Behaviour::Behaviour;

    /// Null while the scene has none.
    static AudioSystem* Instance();
    /// The service, which is placed in the scene first if there is none.
    static AudioSystem& Require();

    AudioSource* Play(const AudioClip& audioClip, float volume = 1, bool loop = false, ChannelCallback onComplete = {});
    /// A channel that has a callback already keeps that one.
    AudioSource* Play(AudioSource* channel, ChannelCallback onComplete = {});
    /// Plays on a channel outside the pool that lasts for this one sound: a copy of the template, or a plain one for
    /// null.
    AudioSource* Play(const AudioClip& audioClip, const AudioSource* templateAudioSource, float volume = 1,
                      ChannelCallback onComplete = {});

    /// A silent channel with nothing left of its last sound, whose callback has run. When all are busy it warns, and
    /// either cuts the least important sound or, unless `guaranteed`, gives null.
    AudioSource* GetFreeChannel(bool guaranteed = true);
    /// A callback that is kept runs in the next frame.
    void Stop(AudioSource* channel, bool removeOnCompleteCallback = false);
    void DestroyClonedChannel(AudioSource* channel);
    /// Brings a pool channel back under the service, with default settings.
    void ResetChannel(AudioSource* channel);

    /// A fade also ends, with its callback, as soon as its channel is silent.
    void Fade(AudioSource* channel, float from, float to, float duration = 1, Callback<> onComplete = {});
    void FadeTo(AudioSource* channel, float to, float duration = 1, Callback<> onComplete = {});
    bool IsFading(const AudioSource* channel) const;
    /// Sets the channel's volume from its distance to the listener in every frame until it is silent.
    void TrackChannelPosition(AudioSource* channel, float minVolume, float maxVolume, float minRange, float maxRange);

    /// Without one, distances are measured from the service, which is at the centre of the world.
    AudioListener* GetAudioListener() const { return audioListener; }
    void SetAudioListener(AudioListener* listener) { audioListener = listener; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// A fade, or the tracking of a distance.
    struct AudioFader {
        QPointer<AudioSource> channel;
        float from = 0;
        float to = 0;
        float minRangeSqr = 0;
        float maxRangeSqr = 0;
        float duration = 1;
        Callback<> onComplete;
        float timer = 0;
    };

    AudioSource* CreateChannel(const QString& name);
    AudioSource* CloneChannel(const AudioSource* original);
    void RepairChannels();
    AudioSource* LeastImportantChannel() const;
    void ConcludeLastSound(const QPointer<AudioSource>& channel);
    void UpdateFaders();
    void UpdateTrackers();

    QPointer<AudioMixerGroup> defaultMixerGroup;
    QPointer<AudioListener> audioListener;
    bool runInBackground = true;
    QList<QPointer<AudioSource>> channels;
    QList<QPointer<AudioSource>> clonedChannels;
    /// Those about to be handed out, whose last sound's callbacks are running.
    QList<const AudioSource*> claimedChannels;
    QList<std::shared_ptr<AudioFader>> audioFaders;
    QList<AudioFader> trackedChannels;
    EngineObjectDictionary<AudioSource, ChannelCallback> callbacks;
};

} // namespace Quillby
