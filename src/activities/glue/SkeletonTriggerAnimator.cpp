/*
 * Ties a waiting callback to the clip that its trigger or integer starts. The overloads with a
 * callback register it first and then drive the animator; HandleClipEnter notes which clip
 * answered, and HandleClipEnd runs the callback through TriggerExit once that same clip ends.
 * Names claimed by a SendTrigger are never tied to a clip here. Awake has to find the animator
 * before a wait can begin.
 */
#include "activities/glue/SkeletonTriggerAnimator.h"

#include "activities/glue/SendTrigger.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

void SkeletonTriggerAnimator::Awake()
{
    animator = Object()->GetComponent<Animator>();
    if (!animator)
        throw InvalidOperationException("A SkeletonTriggerAnimator needs an Animator beside it.");
    triggers = animator->Triggers();
    animator->OnClipEnter.Subscribe(this, &SkeletonTriggerAnimator::HandleClipEnter);
    animator->OnClipEnd.Subscribe(this, &SkeletonTriggerAnimator::HandleClipEnd);
}

void SkeletonTriggerAnimator::ResetTriggers()
{
    for (const QString& trigger : std::as_const(triggers))
        animator->ResetTrigger(trigger);
}

void SkeletonTriggerAnimator::SetTrigger(const QString& trigger)
{
    if (animator)
        animator->SetTrigger(trigger);
}

void SkeletonTriggerAnimator::SetInteger(const QString& integerName, int value)
{
    if (animator)
        animator->SetInteger(integerName, value);
}

bool SkeletonTriggerAnimator::SetTrigger(const QString& trigger, Callback<> callback)
{
    if (!animator)
        return false;
    // A callback that nothing would run is not kept, or it would refuse the next wait on the name.
    if (!triggers.contains(trigger)) {
        Log::Error("No clip of \"{}\" answers the trigger \"{}\", which a game waits on.", Object()->Name(), trigger);
        return false;
    }
    // Registered before the trigger is set, so that a clip entered from within SetTrigger would
    // already find its entry.
    if (!Register(trigger, std::move(callback)))
        return false;
    SetTrigger(trigger);
    return true;
}

bool SkeletonTriggerAnimator::SetInteger(const QString& integerName, int value, Callback<> callback)
{
    // Only a clip that the value starts can end the wait. One already playing is not started again, and might be
    // holding its last pose, so there is nothing to wait for then either.
    const auto isStarted = [&](const Clip* clip) {
        return clip->when == integerName && clip->equals == value && animator->CurrentClip(clip->layer) != clip->name;
    };
    if (!animator || integerName.isEmpty() || std::ranges::none_of(animator->Clips(), isStarted)) {
        // The value is still passed on; only the callback is dropped, and false tells the caller
        // not to wait.
        SetInteger(integerName, value);
        return false;
    }
    if (!Register(integerName, std::move(callback)))
        return false;
    SetInteger(integerName, value);
    return true;
}

void SkeletonTriggerAnimator::TriggerExit(const QString& trigger)
{
    // The entry is taken out before its callback runs, so the callback can start a new wait under
    // the same name.
    triggerCallbacks.take(trigger).callback();
}

bool SkeletonTriggerAnimator::Register(const QString& name, Callback<> callback)
{
    // An absent name yields a default Pending, whose callback is empty, and so counts as free.
    if (triggerCallbacks.value(name).callback) {
        Log::Warning("Trigger: " + name +
                     " is already waiting on a callback. Cannot have multiple callbacks for a trigger.");
        return false;
    }
    triggerCallbacks.insert(name, {std::move(callback)});
    return true;
}

bool SkeletonTriggerAnimator::IsClaimed(const QString& name) const
{
    return std::ranges::any_of(animator->Clips(), [&](const Clip* clip) {
        return std::ranges::any_of(clip->Parts<SendTrigger>(),
                                   [&](const SendTrigger* sender) { return sender->TriggerIn(*clip) == name; });
    });
}

void SkeletonTriggerAnimator::HandleClipEnter(const Clip* clip)
{
    for (auto [name, pending] : triggerCallbacks.asKeyValueRange()) {
        // The first clip to answer is kept: a later one that answers the same name does not
        // replace it while the wait lasts.
        if (!pending.clip && (clip->Answers(name) || clip->when == name) && !IsClaimed(name))
            pending.clip = clip;
    }
}

void SkeletonTriggerAnimator::HandleClipEnd(const Clip* clip)
{
    // Loops over a copy of the keys, since TriggerExit removes entries and a callback may add
    // some. A name removed meanwhile reads back with a null clip and is passed over.
    for (const QString& name : triggerCallbacks.keys()) {
        if (triggerCallbacks.value(name).clip == clip)
            TriggerExit(name);
    }
}

} // namespace Quillby
