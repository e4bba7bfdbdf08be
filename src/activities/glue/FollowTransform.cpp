/*
 * Moves the object toward its target, once at the start or in every fixed step; without a target
 * it stays put.
 */
#include "activities/glue/FollowTransform.h"

#include "engine/async/FrameLoop.h"

namespace Quillby {

void FollowTransform::Start()
{
    if (once)
        Follow();
}

void FollowTransform::FixedUpdate()
{
    if (!once)
        Follow();
}

void FollowTransform::Follow()
{
    if (!target)
        return;
    const Vector3 current = Object()->Position();
    const Vector3 seen = target->Position();
    const Vector3 goal{inverted ? -seen.x() : seen.x(), keepYPosition ? current.y() : seen.y(), current.z()};
    // The upper limit keeps a high speed from overshooting the goal.
    const float share = isInstant ? 1 : std::clamp(speed * Time::FIXED_DELTA_TIME, 0.F, 1.F);
    Object()->SetPosition(current + (goal - current) * share);
}

} // namespace Quillby
