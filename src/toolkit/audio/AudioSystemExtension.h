#pragma once

#include "toolkit/audio/AudioConfigSequence.h"
#include "toolkit/audio/AudioSystem.h"
#include "toolkit/utils/Timer.h"

namespace Quillby {

/// How a sequence is played. Every callback may be left out.
struct SequencePlayback {
    float volume = 1;
    QPointer<SceneObject> parent;
    std::function<int(int index)> getClipId;
    /// The pause before each step; it is also asked for the one after the last.
    std::function<float(int index)> getClipDelay;
    Callback<> onComplete;
    Callback<AudioConfig*, int> onEachConfigPlayed;
    /// Stopping that timer ends the sequence.
    Callback<Timer> onTimerStarted;
};

/// What the app calls to play, stop and fade clips, configs and sequences, through AudioSystem::Require().
/// A null config or channel is passed over. With a `parent`, an operation concerns only the channels under it.
namespace AudioSystemExtension {

AudioSource* Play(const AudioClip& audioClip, float volume = 1, bool loop = false, ChannelCallback onComplete = {});
AudioSource* Play(AudioSource* audioSource, ChannelCallback onComplete = {});
void Stop(AudioSource* channel, bool removeOnCompleteCallback = false);
void Fade(AudioSource* audioSource, float from, float to, float duration = 1, Callback<> onComplete = {});
void FadeTo(AudioSource* audioSource, float volume, float duration = 1, Callback<> onComplete = {});
void FadeOut(AudioSource* audioSource, float duration = 1, bool autoStop = true, Callback<> onComplete = {});

AudioSource* Play(AudioConfig* audioConfig, Callback<> onComplete = {});
AudioSource* Play(AudioConfig* audioConfig, SceneObject* parent, int clipIndex = AudioConfig::RANDOM_CLIP,
                  Callback<> onComplete = {});
/// A OneAtATime config that is sounding gives its channel and drops `onComplete`.
AudioSource* Play(AudioConfig* audioConfig, float volume, SceneObject* parent = nullptr,
                  int clipIndex = AudioConfig::RANDOM_CLIP, Callback<> onComplete = {});
/// Runs the completions of the stopped sounds at once, unless told to drop them.
void Stop(AudioConfig* audioConfig, SceneObject* parent = nullptr, bool removeOnCompleteCallback = false);
/// `onComplete` runs at the end of the fade.
AudioSource* FadeInAndPlay(AudioConfig* audioConfig, float duration = 1, SceneObject* parent = nullptr,
                           Callback<> onComplete = {});

/// These three run `onComplete` once for each channel of the config.
void FadeOut(AudioConfig* audioConfig, float duration = 1, bool autoStop = true, SceneObject* parent = nullptr,
             const Callback<>& onComplete = {});
void Fade(AudioConfig* audioConfig, float from, float to, float duration = 1, SceneObject* parent = nullptr,
          const Callback<>& onComplete = {});
void FadeTo(AudioConfig* audioConfig, float volume, float duration = 1, SceneObject* parent = nullptr,
            const Callback<>& onComplete = {});

/// These three give the config that began at once; null when a pause comes first or nothing is left to play.
AudioConfig* PlaySequence(const QList<QPointer<AudioConfig>>& audioConfigs, const SequencePlayback& playback = {});
/// Takes the clips and pauses from the sequence.
AudioConfig* PlaySequence(AudioConfigSequence* compositeConfig, SequencePlayback playback = {});
AudioConfig* PlaySequenceAtIndex(const QList<QPointer<AudioConfig>>& configs, int index,
                                 const SequencePlayback& playback);

/// Ends a config's hold on a channel whose sound is over, and runs that sound's completion.
void HandleOnComplete(AudioSource* channel, AudioConfig* audioConfig);

} // namespace AudioSystemExtension

} // namespace Quillby
