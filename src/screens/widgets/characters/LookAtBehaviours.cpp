#include "screens/widgets/characters/LookAtBehaviours.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Input.h"

namespace Quillby {

void LookAtBehaviour::Look(Vector2 offset, bool writesY)
{
    // In hundredths: the eye moves as the character breathes, and that alone should not cost a new pose every frame.
    const auto rounded = [](float value) { return std::round(value * 100) / 100; };
    Vector2 direction = offset * scale;
    if (direction.length() > 1)
        direction.normalize();
    animator->SetFloat("x", rounded(direction.x()));
    if (writesY)
        animator->SetFloat("y", rounded(direction.y()));
}

void LookAtInputBehaviour::Update()
{
    Look((Input::PointerPosition() - EyePosition()) / Camera::Size(), !ignoreY);
}

void LookAtObjectBehaviour::Update()
{
    if (targetTransform)
        Look(targetTransform->Position().toVector2D() - EyePosition(), true);
}

} // namespace Quillby
