/*
 * Counts down while the screen is untouched and plays a wiggle each time the count runs out. A new
 * touch starts the count again.
 */
#include "activities/glue/IdleWiggler.h"

#include "engine/async/FrameLoop.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "toolkit/tween/SimpleAnimations.h"

#include <numbers>

namespace Quillby {

void IdleWiggler::Awake()
{
    startRotation = Object()->LocalEulerAngles();
    // About the resting tilt, so that an object drawn askew comes back to it.
    const auto swing = [this](float turns) {
        Object()->SetLocalEulerAngles(startRotation +
                                      Vector3{0, 0, std::sin(2 * std::numbers::pi_v<float> * turns) * angle});
    };
    // The value runs from 0 to `cycles`, in whole turns, so the sine ends at zero and the object
    // at its resting tilt.
    wiggleAnimation = std::make_shared<CustomAnimation>(Callback<float>{this, swing}, 0, static_cast<float>(cycles),
                                                        duration, Ease::Sine::Out);
    Input::OnActivity().Subscribe(this, [this] {
        const int down = std::max(Input::TouchCount(), Input::IsPointerDown() ? 1 : 0);
        // Only an added finger restarts the wait; lifting one merely lowers the count.
        if (down > std::exchange(pointersDown, down))
            timer = idleTime;
    });
}

void IdleWiggler::Update()
{
    timer -= Time::DeltaTime();
    if (timer <= 0) {
        timer = idleTime;
        // Left alone for a long while, the game stops asking.
        if (!Time::IsIdle())
            wiggleAnimation->Play();
    }
}

void IdleWiggler::OnDisable()
{
    // Aborted first, so that the animation cannot turn the object again after its tilt is
    // restored.
    TryAbortAnimation();
    Object()->SetLocalEulerAngles(startRotation);
}

void IdleWiggler::TryAbortAnimation()
{
    AnimationExtensions::SafeAbort(wiggleAnimation);
}

} // namespace Quillby
