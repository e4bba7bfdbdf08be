/*
 * Picks clips and tracks the channels that play this sound, in the order they were added, so the
 * last one is the current one. A channel may be destroyed meanwhile, which turns its entry null.
 * GetChannels drops such entries first, and CurrentChannel and the destructor read the list
 * through it.
 */
#include "toolkit/audio/AudioConfig.h"

#include "engine/base/Errors.h"
#include "engine/base/RandomSource.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/audio/AudioSystem.h"

namespace Quillby {

AudioConfig::~AudioConfig()
{
    // Instance may be null, and unlike Require it does not create a system just to stop a sound.
    AudioSystem* system = AudioSystem::Instance();
    for (AudioSource* channel : GetChannels()) {
        if (system && channel->Loop() && !system->IsFading(channel))
            system->Stop(channel);
    }
}

void AudioConfig::SetAudioClips(const QList<QUrl>& urls)
{
    audioClips = urls;
    audioClips.removeAll(QUrl());
}

AudioClip AudioConfig::GetAudioClip(int index) const
{
    return index >= 0 && index < audioClips.size() ? AudioClip(audioClips[index]) : GetRandomAudioClip();
}

AudioClip AudioConfig::GetRandomAudioClip() const
{
    if (audioClips.isEmpty())
        throw Exception(objectName() + ": has no audio clips!");
    return audioClips[RandomSource::Range(0, static_cast<int>(audioClips.size()))];
}

AudioSource* AudioConfig::CurrentChannel()
{
    const auto channels = GetChannels();
    return channels.isEmpty() ? nullptr : channels.last();
}

void AudioConfig::AddOccupiedChannel(AudioSource* channel)
{
    // Listed once at most, so that a single removal is enough to free it.
    if (!occupiedChannels.contains(channel))
        occupiedChannels.append(channel);
}

bool AudioConfig::RemoveOccupiedChannel(AudioSource* channel)
{
    return occupiedChannels.removeOne(channel);
}

QList<QPointer<AudioSource>> AudioConfig::GetChannels(const SceneObject* parent)
{
    occupiedChannels.removeAll(nullptr);
    if (!parent)
        return occupiedChannels;

    // Copied in reverse, which puts the newest first and leaves the stored order as it is.
    QList<QPointer<AudioSource>> children(occupiedChannels.crbegin(), occupiedChannels.crend());
    children.removeIf([parent](AudioSource* channel) { return channel->Object()->Parent() != parent; });
    return children;
}

} // namespace Quillby
