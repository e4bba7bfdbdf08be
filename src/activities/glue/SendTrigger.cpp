/*
 * Passes a trigger to the SkeletonTriggerAnimator on the animator's object, and does nothing if
 * there is none.
 */
#include "activities/glue/SendTrigger.h"

#include "activities/glue/SkeletonTriggerAnimator.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

QString SendTrigger::TriggerIn(const Clip& clip) const
{
    // With no trigger set, the clip's own name serves.
    return trigger.isEmpty() ? clip.name : trigger;
}

void SendTrigger::Send(const Animator& animator, const Clip& clip) const
{
    if (auto* waiting = animator.Object()->GetComponent<SkeletonTriggerAnimator>())
        waiting->TriggerExit(TriggerIn(clip));
}

} // namespace Quillby
