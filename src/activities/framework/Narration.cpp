/*
 * Plays a queue of clips through one audio source: Speak cuts off the old queue and starts the new
 * one, and Update moves on whenever the source falls silent.
 */
#include "activities/framework/Narration.h"

#include "engine/scene/SceneObject.h"

namespace Quillby {

Narration& Narration::Of(SceneObject& object)
{
    auto* existing = object.GetComponentInParent<Narration>();
    return existing ? *existing : *object.AddComponent<Narration>();
}

int Narration::Speak(QList<AudioClip> clips)
{
    Stop();
    remaining = std::move(clips);
    Update();
    return ++speeches;
}

void Narration::Update()
{
    // A clip that does not start playing is dropped at once, so it cannot hold up those behind it.
    while (!IsPlaying() && !remaining.isEmpty()) {
        SetClip(remaining.takeFirst());
        Play();
    }
    if (std::exchange(speaking, IsPlaying()) != IsPlaying())
        Q_EMIT speakingChanged();
}

void Narration::OnDisable()
{
    Speak({});
}

} // namespace Quillby
