/*
 * Shares a fixed pool of channels among sounds and adds a clone for each sound played from a
 * template. A play takes a silent channel or cuts a less important sound, concludes what the
 * channel did before, resets it and registers the new callback. Update advances fades and distance
 * volumes, then runs the callbacks of silent channels and destroys finished clones. Callbacks may
 * start or stop sounds themselves, so the fade loops work on copies and a channel is checked again
 * after its callbacks have run.
 */
#include "toolkit/audio/AudioSystem.h"

#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace Quillby {

namespace {

// A QPointer, so it turns null by itself when the system is deleted.
QPointer<AudioSystem> instance;

void PlaceAtOrigin(SceneObject& object)
{
    object.SetLocalPosition({});
    object.SetLocalEulerAngles({});
    object.SetLocalScale({1, 1, 1});
}

/// One callback's exception must not keep the others from running, nor reach whoever only asked for a channel.
void CallBack(AudioSource* channel, const ChannelCallback& callback)
{
    Guarded([&] { callback(channel); });
}

} // namespace

AudioSystem* AudioSystem::Instance()
{
    return instance;
}

AudioSystem& AudioSystem::Require()
{
    return instance ? *instance : *Scene::CreateObject("AudioSystem")->AddComponent<AudioSystem>();
}

void AudioSystem::Awake()
{
    if (instance) {
        // Disabled before the throw, so that the surplus system does not go on updating beside the
        // first.
        SetEnabled(false);
        throw InvalidOperationException("You should only have 1 AudioSystem in your game! " + Object()->Name());
    }
    instance = this;
    PlaceAtOrigin(*Object());
    // Resizing leaves null slots, which RepairChannels then fills.
    channels.resize(AudioDevice::REAL_VOICE_COUNT);
    RepairChannels();
}

void AudioSystem::OnDestroy()
{
    // A surplus system that Awake turned away must not unregister the real one.
    if (instance == this)
        instance.clear();
}

AudioSource* AudioSystem::Play(const AudioClip& audioClip, float volume, bool loop, ChannelCallback onComplete)
{
    AudioSource* channel = GetFreeChannel();
    channel->SetClip(audioClip);
    channel->SetLoop(loop);
    channel->SetVolume(volume);
    return Play(channel, std::move(onComplete));
}

AudioSource* AudioSystem::Play(AudioSource* channel, ChannelCallback onComplete)
{
    if (channel)
        channel->Play();
    callbacks.Add(channel, std::move(onComplete));
    return channel;
}

AudioSource* AudioSystem::Play(const AudioClip& audioClip, const AudioSource* templateAudioSource, float volume,
                               ChannelCallback onComplete)
{
    AudioSource* clone = CloneChannel(templateAudioSource);
    clone->SetClip(audioClip);
    clone->SetVolume(volume);
    return Play(clone, std::move(onComplete));
}

AudioSource* AudioSystem::GetFreeChannel(bool guaranteed)
{
    for (QPointer<AudioSource>& channel : channels) {
        // Its sound would end with this frame.
        if (channel && channel->Object()->IsBeingDestroyed())
            channel.clear();
    }
    RepairChannels();

    // A channel being concluded further up the call stack is already silent but still claimed, so
    // silence alone does not make it free.
    const auto free = std::ranges::find_if(channels, [this](const AudioSource* channel) {
        return !channel->IsPlaying() && !claimedChannels.contains(channel);
    });
    QPointer<AudioSource> channel = free == channels.end() ? nullptr : *free;
    if (!channel) {
        Log::Warning("Too many sounds on going -- no available free audio channels.");
        if (!guaranteed)
            return nullptr;
        channel = LeastImportantChannel();
        // Every sound that was cut has started another from its callback.
        if (!channel)
            return CloneChannel(nullptr);
    }

    // ConcludeLastSound runs callbacks that may ask for a channel themselves, and the claim keeps
    // them from getting this one. Such calls nest and each releases its claim on return, so the
    // last claim is the one made here.
    claimedChannels.append(channel);
    const auto release = qScopeGuard([this] { claimedChannels.removeLast(); });
    ConcludeLastSound(channel);
    // A callback may have destroyed the channel or started it again. The claim still holds during
    // this recursive call, so each retry has one candidate fewer and the search ends, at the
    // latest with a clone or null.
    if (!channel || channel->IsPlaying())
        return GetFreeChannel(guaranteed);
    ResetChannel(channel);
    return channel;
}

void AudioSystem::Stop(AudioSource* channel, bool removeOnCompleteCallback)
{
    if (!channel)
        return;
    channel->Stop();
    // When the callback is kept, a pooled channel is now silent and a later Update runs it.
    if (removeOnCompleteCallback)
        callbacks.Remove(channel);
    DestroyClonedChannel(channel);
}

void AudioSystem::DestroyClonedChannel(AudioSource* channel)
{
    // Membership tells clones from pooled channels, which survive to be used again.
    if (clonedChannels.removeOne(channel))
        DestroyObjectOf(channel);
}

void AudioSystem::ResetChannel(AudioSource* channel)
{
    // Clones are left alone, since they carry the settings of their template.
    if (!channel || !channels.contains(channel))
        return;
    // A channel may have been moved under another object while it played, so it is brought back
    // first.
    if (channel->Object()->Parent() != Object())
        channel->Object()->SetParent(Object(), false);
    PlaceAtOrigin(*channel->Object());
    // Fields not named here take their defaults, so nothing of the previous sound's settings
    // carries over.
    channel->SetSettings({.mixerGroup = defaultMixerGroup});
}

void AudioSystem::Fade(AudioSource* channel, float from, float to, float duration, Callback<> onComplete)
{
    if (channel) {
        // Held by a shared pointer, which gives each fade an identity to search for and keeps it
        // alive in a copied list after its removal from this one.
        audioFaders.append(std::make_shared<AudioFader>(AudioFader{
            .channel = channel, .from = from, .to = to, .duration = duration, .onComplete = std::move(onComplete)}));
    }
}

void AudioSystem::FadeTo(AudioSource* channel, float to, float duration, Callback<> onComplete)
{
    if (channel)
        Fade(channel, channel->Volume(), to, duration, std::move(onComplete));
}

bool AudioSystem::IsFading(const AudioSource* channel) const
{
    return std::ranges::any_of(audioFaders, [channel](const auto& fader) { return fader->channel == channel; });
}

void AudioSystem::TrackChannelPosition(AudioSource* channel, float minVolume, float maxVolume, float minRange,
                                       float maxRange)
{
    // A channel that is already tracked keeps its first volumes and ranges. The ranges are stored
    // squared because UpdateTrackers compares squared distances.
    if (std::ranges::none_of(trackedChannels,
                             [channel](const AudioFader& tracker) { return tracker.channel == channel; })) {
        trackedChannels.append({.channel = channel,
                                .from = minVolume,
                                .to = maxVolume,
                                .minRangeSqr = minRange * minRange,
                                .maxRangeSqr = maxRange * maxRange});
    }
}

void AudioSystem::Update()
{
    UpdateFaders();
    // Runs after the faders, so on a channel that has both, the distance decides the volume.
    UpdateTrackers();
    RepairChannels();
    // Without focus, silence is not taken as the end of a sound: callbacks and the removal of
    // clones wait until focus returns, unless runInBackground is set.
    if (!runInBackground && !Engine::Instance().IsFocused())
        return;

    callbacks.GetAllAndRemove(CallBack, [](const AudioSource* channel) { return !channel->IsPlaying(); });
    // Iterates over a copy, because destroying a clone removes it from the list. A silent clone
    // stays while its callback is still pending.
    for (AudioSource* clone : QList(clonedChannels)) {
        if (!clone || (!clone->IsPlaying() && !callbacks.Get(clone)))
            DestroyClonedChannel(clone);
    }
}

AudioSource* AudioSystem::CreateChannel(const QString& name)
{
    auto* channel = Scene::CreateObject(name, Object())->AddComponent<AudioSource>();
    channel->SetMixerGroup(defaultMixerGroup);
    return channel;
}

AudioSource* AudioSystem::CloneChannel(const AudioSource* original)
{
    AudioSource* clone = CreateChannel("Cloned channel");
    if (original)
        clone->SetSettings(original->GetSettings());
    // The template's settings have replaced the group set by CreateChannel, and may hold none.
    if (!clone->MixerGroup())
        clone->SetMixerGroup(defaultMixerGroup);
    clonedChannels.append(clone);
    return clone;
}

// Leaves no slot null and no channel disabled. The searches through the pool dereference every
// entry, so this has to run before them.
void AudioSystem::RepairChannels()
{
    for (QPointer<AudioSource>& channel : channels) {
        if (!channel)
            channel = CreateChannel("Channel " + QString::number(&channel - channels.data()));
        else if (!channel->IsEnabled())
            channel->SetEnabled(true);
    }
}

AudioSource* AudioSystem::LeastImportantChannel() const
{
    QList<QPointer<AudioSource>> unclaimed = channels;
    unclaimed.removeIf([this](const AudioSource* channel) { return claimedChannels.contains(channel); });

    // Starts from the last unclaimed channel, whatever it plays, or null when all are claimed.
    // After that only a sound that does not loop and has a larger priority number takes its place:
    // of 100, 200 and 128, the one with 200 is cut.
    AudioSource* candidate = unclaimed.value(unclaimed.size() - 1);
    for (AudioSource* channel : unclaimed) {
        if (!channel->Loop() && candidate->Priority() < channel->Priority())
            candidate = channel;
    }
    return candidate;
}

void AudioSystem::ConcludeLastSound(const QPointer<AudioSource>& channel)
{
    channel->Stop();
    // Otherwise the old tracker would go on setting the volume of the next sound.
    trackedChannels.removeIf([&channel](const AudioFader& tracker) { return tracker.channel == channel; });
    // Taken out before any fade callback runs, so that nothing started from there can run it a
    // second time.
    const ChannelCallback callback = callbacks.GetAndRemove(channel);
    for (const auto& fader : QList(audioFaders)) {
        // The removal doubles as a test: a fade that an earlier callback has already ended is not
        // completed twice.
        if (fader->channel == channel && audioFaders.removeOne(fader))
            Guarded(fader->onComplete);
    }
    CallBack(channel, callback);
}

void AudioSystem::UpdateFaders()
{
    const auto snapshot = audioFaders;
    for (auto entry = snapshot.crbegin(); entry != snapshot.crend(); ++entry) {
        AudioFader& fader = **entry;
        // An earlier callback may have ended this fade by taking its channel.
        if (!fader.channel || !audioFaders.contains(*entry)) {
            // When the channel is gone, the fade is dropped without running its callback.
            audioFaders.removeOne(*entry);
            continue;
        }
        fader.timer += Time::DeltaTime();
        // A duration of 0 arrives at once and never reaches the division. A fade from 1 to 0 over
        // 2 s stands at 0.75 after 0.5 s.
        const bool hasArrived = fader.timer >= fader.duration;
        fader.channel->SetVolume(hasArrived ? fader.to : std::lerp(fader.from, fader.to, fader.timer / fader.duration));
        // A sound that stops early ends its fade too, and the callback runs in both cases. The
        // fade leaves the list first, so the callback no longer finds it there.
        if (hasArrived || !fader.channel->IsPlaying()) {
            audioFaders.removeOne(*entry);
            Guarded(fader.onComplete);
        }
    }
}

void AudioSystem::UpdateTrackers()
{
    trackedChannels.removeIf(
        [](const AudioFader& tracker) { return !tracker.channel || !tracker.channel->IsPlaying(); });
    for (const AudioFader& tracker : std::as_const(trackedChannels)) {
        // Without a listener, distances are measured from this system's own object, which Awake
        // put at its origin.
        const SceneObject* listener = audioListener ? audioListener->Object() : Object();
        const float distanceSqr = (tracker.channel->Object()->Position() - listener->Position()).lengthSquared();
        // Interpolates over squared distances: with ranges 2 and 10, a distance of 6 gives (100 -
        // 36) / (100 - 4), about 0.67, not the 0.5 of a linear falloff. Equal ranges are caught by
        // the first two cases, so the divisor is not 0.
        const float nearness = distanceSqr <= tracker.minRangeSqr ? 1
                               : distanceSqr >= tracker.maxRangeSqr
                                   ? 0
                                   : (tracker.maxRangeSqr - distanceSqr) / (tracker.maxRangeSqr - tracker.minRangeSqr);
        tracker.channel->SetVolume(std::lerp(tracker.from, tracker.to, nearness));
    }
}

} // namespace Quillby
