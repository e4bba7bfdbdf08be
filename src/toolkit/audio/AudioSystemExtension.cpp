/*
 * Keeps each config's record of its channels in step with the service. Playing a config takes a
 * channel, records it in the config together with the caller's completion, and gives the service a
 * callback that leads to HandleOnComplete. When the sound ends by itself, HandleOnComplete
 * releases the channel and runs the completion; when the config is stopped, Stop does both at once
 * and drops the service's callback, so no completion runs twice. Sequences build on this: the
 * completion of one step starts the next.
 */
#include "toolkit/audio/AudioSystemExtension.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Quillby::AudioSystemExtension {

namespace {

// Gives a list of its own, so callers can go on looping while completions change the config's
// channels; a null config gives an empty one.
QList<QPointer<AudioSource>> ChannelsOf(AudioConfig* config, const SceneObject* parent)
{
    return config ? config->GetChannels(parent) : QList<QPointer<AudioSource>>();
}

void ApplySpatialMode(const AudioConfig& config, AudioSource& channel, bool hasParent)
{
    switch (config.SpatialMode()) {
    case AudioConfig::Pure2D: return;
    case AudioConfig::Simple2D:
        if (!hasParent)
            Log::Warning("{}: should attach to a transform for Simple2D spatial playback!", config.objectName());
        AudioSystem::Require().TrackChannelPosition(&channel, 0, config.VolumeScale(), config.MinDistance(),
                                                    config.MaxDistance());
        return;
    case AudioConfig::Simple3D:
        if (!hasParent)
            Log::Warning("{}: should attach to a transform for Simple3D spatial playback!", config.objectName());
        channel.SetMinDistance(config.MinDistance());
        channel.SetMaxDistance(config.MaxDistance());
        channel.SetSpatialBlend(1);
        return;
    }
    throw OutOfRangeException("Unknown spatial mode", "spatialMode");
}

AudioSource* StartChannel(AudioConfig& config, const AudioClip& clip, float volume, bool hasParent)
{
    AudioSystem& system = AudioSystem::Require();
    // The config is held weakly: if it is destroyed while the sound plays, HandleOnComplete gets
    // null and only resets the channel.
    ChannelCallback onComplete{
        &system, [config = QPointer(&config)](AudioSource* channel) { HandleOnComplete(channel, config); }};
    // With a template, the config's loop, priority and spatial mode are not applied; they serve
    // only for the pool channel below.
    if (config.TemplateAudioSource())
        return system.Play(clip, config.TemplateAudioSource(), volume, std::move(onComplete));

    // Guaranteed by default, so a less important sound may be cut, but the result needs no null
    // check.
    AudioSource* channel = system.GetFreeChannel();
    channel->SetClip(clip);
    channel->SetVolume(volume);
    channel->SetLoop(config.Loop());
    channel->SetPriority(config.Priority());
    ApplySpatialMode(config, *channel, hasParent);
    return system.Play(channel, std::move(onComplete));
}

// With two configs and no pauses, index 0 plays, its completion asks for index 1, whose completion
// asks for index 2; that is past the end, so the sequence's onComplete runs and null is returned.
AudioConfig* PlayStep(const QList<QPointer<AudioConfig>>& configs, int index, const SequencePlayback& playback)
{
    if (index >= configs.size()) {
        playback.onComplete();
        return nullptr;
    }
    AudioConfig* config = configs[index];
    if (!config)
        return nullptr;

    playback.onEachConfigPlayed(config, index);
    const int clipIndex = playback.getClipId ? playback.getClipId(index) : AudioConfig::RANDOM_CLIP;
    Play(config, playback.volume, playback.parent, clipIndex,
         {config, [=] { PlaySequenceAtIndex(configs, index + 1, playback); }});
    return config;
}

} // namespace

AudioSource* Play(const AudioClip& audioClip, float volume, bool loop, ChannelCallback onComplete)
{
    return AudioSystem::Require().Play(audioClip, volume, loop, std::move(onComplete));
}

AudioSource* Play(AudioSource* audioSource, ChannelCallback onComplete)
{
    return AudioSystem::Require().Play(audioSource, std::move(onComplete));
}

void Stop(AudioSource* channel, bool removeOnCompleteCallback)
{
    if (channel)
        AudioSystem::Require().Stop(channel, removeOnCompleteCallback);
}

void Fade(AudioSource* audioSource, float from, float to, float duration, Callback<> onComplete)
{
    AudioSystem::Require().Fade(audioSource, from, to, duration, std::move(onComplete));
}

void FadeTo(AudioSource* audioSource, float volume, float duration, Callback<> onComplete)
{
    AudioSystem::Require().FadeTo(audioSource, volume, duration, std::move(onComplete));
}

void FadeOut(AudioSource* audioSource, float duration, bool autoStop, Callback<> onComplete)
{
    FadeTo(audioSource, 0, duration, {audioSource, [audioSource, autoStop, onComplete = std::move(onComplete)] {
                                          // Stop keeps the sound's own callback, which runs in the
                                          // next frame, after the fade's onComplete.
                                          if (autoStop)
                                              Stop(audioSource);
                                          onComplete();
                                      }});
}

AudioSource* Play(AudioConfig* audioConfig, Callback<> onComplete)
{
    return Play(audioConfig, nullptr, AudioConfig::RANDOM_CLIP, std::move(onComplete));
}

AudioSource* Play(AudioConfig* audioConfig, SceneObject* parent, int clipIndex, Callback<> onComplete)
{
    return audioConfig ? Play(audioConfig, audioConfig->VolumeScale(), parent, clipIndex, std::move(onComplete))
                       : nullptr;
}

AudioSource* Play(AudioConfig* audioConfig, float volume, SceneObject* parent, int clipIndex, Callback<> onComplete)
{
    if (!audioConfig)
        return nullptr;
    if (AudioSource* current = audioConfig->CurrentChannel()) {
        if (audioConfig->PlayMode() == AudioConfig::OneAtATime)
            return current;
        // No parent is passed, so Override stops the config's sounds under every parent and runs
        // their completions before the new one starts.
        if (audioConfig->PlayMode() == AudioConfig::Override)
            Stop(audioConfig);
        else if (audioConfig->PlayMode() != AudioConfig::Normal)
            throw OutOfRangeException("Unknown play mode", "playMode");
    }

    AudioSource* channel = StartChannel(*audioConfig, audioConfig->GetAudioClip(clipIndex), volume, parent != nullptr);
    if (parent)
        channel->Object()->SetParent(parent, false);
    audioConfig->AddOccupiedChannel(channel);
    audioConfig->Callbacks().Add(channel, std::move(onComplete));
    return channel;
}

void Stop(AudioConfig* audioConfig, SceneObject* parent, bool removeOnCompleteCallback)
{
    auto channels = ChannelsOf(audioConfig, parent);
    while (!channels.isEmpty()) {
        // An earlier completion may have passed the channel on to another sound.
        AudioSource* channel = channels.takeLast();
        if (!audioConfig->RemoveOccupiedChannel(channel))
            continue;
        // Taken out before the channel stops and run after it, so a completion that plays the
        // config again finds the channel released.
        const Callback<> onComplete = audioConfig->Callbacks().GetAndRemove(channel);
        // Dropping the service's callback keeps HandleOnComplete from running in the next frame,
        // when the channel may already carry another sound.
        Stop(channel, true);
        if (!removeOnCompleteCallback)
            onComplete();
    }
}

AudioSource* FadeInAndPlay(AudioConfig* audioConfig, float duration, SceneObject* parent, Callback<> onComplete)
{
    // Starts silent and without a completion, since onComplete belongs to the fade. A OneAtATime
    // config that is sounding returns its current channel, which then fades to VolumeScale without
    // a restart.
    AudioSource* channel = Play(audioConfig, 0.0F, parent);
    if (channel)
        FadeTo(channel, audioConfig->VolumeScale(), duration, std::move(onComplete));
    return channel;
}

void FadeOut(AudioConfig* audioConfig, float duration, bool autoStop, SceneObject* parent, const Callback<>& onComplete)
{
    for (AudioSource* channel : ChannelsOf(audioConfig, parent))
        FadeOut(channel, duration, autoStop, onComplete);
}

void Fade(AudioConfig* audioConfig, float from, float to, float duration, SceneObject* parent,
          const Callback<>& onComplete)
{
    for (AudioSource* channel : ChannelsOf(audioConfig, parent))
        Fade(channel, from, to, duration, onComplete);
}

void FadeTo(AudioConfig* audioConfig, float volume, float duration, SceneObject* parent, const Callback<>& onComplete)
{
    for (AudioSource* channel : ChannelsOf(audioConfig, parent))
        FadeTo(channel, volume, duration, onComplete);
}

AudioConfig* PlaySequence(const QList<QPointer<AudioConfig>>& audioConfigs, const SequencePlayback& playback)
{
    return PlaySequenceAtIndex(audioConfigs, 0, playback);
}

AudioConfig* PlaySequence(AudioConfigSequence* compositeConfig, SequencePlayback playback)
{
    if (!compositeConfig)
        return nullptr;
    // The weak pointer lets the steps outlast the sequence object: once it is gone, later steps
    // get a random clip and no pause.
    const QPointer sequence(compositeConfig);
    playback.getClipId = [sequence](int index) {
        return sequence ? sequence->GetClipIndex(index) : AudioConfig::RANDOM_CLIP;
    };
    playback.getClipDelay = [sequence](int index) { return sequence ? sequence->GetClipDelay(index) : 0; };
    return PlaySequence(sequence->AudioConfigs(), playback);
}

AudioConfig* PlaySequenceAtIndex(const QList<QPointer<AudioConfig>>& configs, int index,
                                 const SequencePlayback& playback)
{
    const float delay = playback.getClipDelay ? playback.getClipDelay(index) : 0;
    // Without a pause the step starts within this call, so its config can be returned; otherwise
    // the timer starts it later and the result is null.
    if (delay <= 0)
        return PlayStep(configs, index, playback);
    // Each pause has its own timer, so a caller who wants to end the sequence must keep the latest
    // one.
    playback.onTimerStarted(
        Timer::SetTimeout(delay, {&AudioSystem::Require(), [=] { PlayStep(configs, index, playback); }}));
    return nullptr;
}

void HandleOnComplete(AudioSource* channel, AudioConfig* audioConfig)
{
    // Reset first: the completion may start another sound on this very channel.
    if (!channel->IsPlaying())
        AudioSystem::Require().ResetChannel(channel);
    if (audioConfig) {
        audioConfig->RemoveOccupiedChannel(channel);
        // Removed before it is called, so that a completion which plays the config on this channel
        // can add its own entry.
        audioConfig->Callbacks().GetAndRemove(channel)();
    }
}

} // namespace Quillby::AudioSystemExtension
