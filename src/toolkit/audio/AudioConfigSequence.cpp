/*
 * Answers which config, clip and pause belong to each step of a sequence, without playing
 * anything. Parameters are looked up when a clip index is asked for, so they have to be set before
 * that.
 */
#include "toolkit/audio/AudioConfigSequence.h"

namespace Quillby {

QList<QPointer<AudioConfig>> AudioConfigSequence::AudioConfigs() const
{
    QList<QPointer<AudioConfig>> configs;
    // An entry without a config still adds a null, which keeps these indices equal to those of the
    // entries.
    for (const SequenceAudioConfigEntry* entry : entries)
        configs.append(entry->audioConfig);
    return configs;
}

void AudioConfigSequence::SetParameter(const QString& key, int value)
{
    if (!key.isEmpty())
        clipIndexParameters.insert(key, value);
}

int AudioConfigSequence::GetClipIndex(int index) const
{
    const SequenceAudioConfigEntry* entry = GetEntry(index);
    if (!entry || entry->clipMode == SequenceAudioConfigEntry::Random)
        return AudioConfig::RANDOM_CLIP;
    if (entry->clipMode == SequenceAudioConfigEntry::Constant)
        return entry->clipIndexConstant;
    // A parameter that was not set falls back to a random clip.
    return clipIndexParameters.value(entry->clipIndexParameter, AudioConfig::RANDOM_CLIP);
}

float AudioConfigSequence::GetClipDelay(int index) const
{
    const SequenceAudioConfigEntry* entry = GetEntry(index);
    return entry ? entry->preClipDelay : 0;
}

} // namespace Quillby
