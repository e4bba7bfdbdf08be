#include "widgets/characters/LookAtBehaviours.h"

#include "engine/async/FrameLoop.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Input.h"

namespace Quillby {

void LookAtBehaviour::Look(Vector2 target, bool writesY, Vector2 units)
{
    // The eye moves as the character breathes, and that alone should not cost a new pose every frame: while what it
    // looks at keeps still, the look follows in hundredths and only as often as slow motion repaints. What it looks at
    // it follows at every frame.
    if (std::exchange(lastTarget, target) == target && !Time::IsFrameDue(Time::SLOW_RATE))
        return;
    const auto rounded = [](float value) { return std::round(value * 100) / 100; };
    Vector2 direction = (target - EyePosition()) / units * scale;
    if (direction.length() > 1)
        direction.normalize();
    animator->SetFloat("x", rounded(direction.x()));
    if (writesY)
        animator->SetFloat("y", rounded(direction.y()));
}

void LookAtInputBehaviour::Update()
{
    Look(Input::PointerPosition(), !ignoreY, Camera::Size());
}

void LookAtObjectBehaviour::Update()
{
    if (targetTransform)
        Look(targetTransform->Position().toVector2D(), true, {1, 1});
}

} // namespace Quillby
