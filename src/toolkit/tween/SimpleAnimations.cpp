/*
 * Refuses empty functions while an animation is being built, and runs a plain call as an animation
 * that is over within its own Begin.
 */
#include "toolkit/tween/SimpleAnimations.h"

namespace Quillby {

FunctionCallAnimation::FunctionCallAnimation(Callback<> action) : action(std::move(action))
{
    if (!this->action)
        throw ArgumentNullException("action");
}

void FunctionCallAnimation::Begin(Callback<> onComplete, Callback<> onAbort)
{
    Enter(std::move(onComplete), std::move(onAbort));
    action();
    // The action may itself have ended this animation, in which case there is no completion left
    // to notify.
    if (IsPlaying())
        NotifyAnimationComplete();
}

CustomAnimation::CustomAnimation(Callback<float> customUpdate, float from, float to, float duration,
                                 EasingFunction easing)
    : AbstractFloatAnimation(nullptr, from, to, duration, std::move(easing)), customUpdate(std::move(customUpdate))
{
    if (!this->customUpdate)
        throw ArgumentNullException("customUpdate");
}

} // namespace Quillby
