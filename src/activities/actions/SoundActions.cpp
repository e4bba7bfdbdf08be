/*
 * Speaks through the narration and plays single effects. Say keeps the number of the speech it
 * starts, asks on updates whether that speech is still going, and silences it on exit if it was
 * waiting.
 */
#include "activities/actions/SoundActions.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/audio/AudioSystemExtension.h"

namespace Quillby::StateMachineExtentions {

namespace {

AudioClip ToClip(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<AudioClip>() ? value.value<AudioClip>() : AudioClip{value.toUrl()};
}

} // namespace

void Say::OnEnter()
{
    // The built-in line is added first, so with both set it is spoken before the clips.
    QList<AudioClip> clips;
    if (!line.isEmpty())
        clips.append(Assets().url(line));
    for (const QVariant& element : MachineValue::Elements(clip))
        clips.append(ToClip(element));
    // Empty clips are dropped; if none remain, nothing is spoken and the action does not hold.
    clips.removeAll(AudioClip{});
    if (clips.isEmpty())
        return;

    narration = &Narration::Of(*Owner());
    speech = narration->Speak(clips);
    if (wait)
        Hold();
}

void Say::OnUpdate(float /*deltaTime*/)
{
    if (!narration || !narration->IsSpeaking(speech))
        Finish();
}

void Say::OnExit()
{
    // The number protects a speech that another Say has started since: if this one is 4 and the
    // voice is now on 5, nothing is stopped.
    if (wait && narration && narration->IsSpeaking(speech))
        narration->Speak({});
}

void PlaySound::OnEnter()
{
    // A built-in sound takes precedence, and the clip is then ignored.
    if (const AudioClip effect = sound.isEmpty() ? ToClip(clip) : AudioClip{Assets().url(sound)})
        AudioSystemExtension::Play(effect, volume);
}

} // namespace Quillby::StateMachineExtentions
