/*
 * Measures how far the object moved in each fixed step and passes that on as the animator's speed.
 */
#include "activities/glue/AnimatorSpeedAdjuster.h"

#include "engine/async/FrameLoop.h"
#include "engine/scene/SceneObject.h"

namespace Quillby {

void AnimatorSpeedAdjuster::Start()
{
    // Without this, the first step would measure a jump from the origin.
    previousLocation = Object()->Position();
}

void AnimatorSpeedAdjuster::FixedUpdate()
{
    const Vector3 location = Object()->Position();
    const Vector3 move = location - std::exchange(previousLocation, location);
    float speed = move.length() / Time::FIXED_DELTA_TIME;
    if (lerpedSlowDown) {
        const float slowed = static_cast<float>(Time::UnscaledNow() - lastTime) / totalTimeToStop;
        if (speed < lastHighSpeed && slowed < 1) {
            // With a last high speed of 4 and one second to stop, an object that halts still
            // reports 3 after a quarter of a second.
            speed = std::lerp(lastHighSpeed, speed, slowed);
        } else {
            lastHighSpeed = speed;
            lastTime = Time::UnscaledNow();
        }
    }
    animator->SetFloat("Speed", speedScale * (move.x() < 0 ? -speed : speed));
}

} // namespace Quillby
