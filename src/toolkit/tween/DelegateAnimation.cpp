/*
 * Wraps an inner animation that a factory makes when playing begins. Begin calls Create, which
 * hands the new animation the driver and any kept requests, and then plays it with callbacks that
 * end the delegate in turn. The inner animation stays held after it ends, so later calls still act
 * on it until the next Create replaces it.
 */
#include "toolkit/tween/DelegateAnimation.h"

#include "engine/base/Log.h"

#include <QScopedValueRollback>

namespace Quillby {

DelegateAnimation::DelegateAnimation(std::function<AnimationPtr()> animationCreationFunction)
    : animationCreationFunction(std::move(animationCreationFunction))
{
    if (!this->animationCreationFunction)
        throw ArgumentNullException("animationCreationFunction");
}

void DelegateAnimation::Begin(Callback<> onComplete, Callback<> onAbort)
{
    if (!Enter(std::move(onComplete), std::move(onAbort)))
        return;
    const bool wasCreated = Create();
    if (!wasCreated)
        End(onCompleteCallback);
    if (!wasCreated || !animation->IsValid())
        return End(onAbortCallback);
    animation->Play(Own([this] {
                        // FastForward ends the delegate itself, so the inner completion is ignored
                        // meanwhile; otherwise the completion callback would run twice.
                        if (!isFastForwarding)
                            NotifyAnimationComplete();
                    }),
                    Own([this] { End(onAbortCallback); }));
}

bool DelegateAnimation::Create()
{
    try {
        animation = animationCreationFunction();
    } catch (const MissingObjectException& missing) {
        Log::Warning("DelegateAnimation: Your SceneObject has probably been destroyed!");
        Log::Warning(missing.what());
        return false;
    } catch (...) {
        Log::Error("DelegateAnimation: Cannot create your animation!");
        // Begin has already marked the delegate as playing through Enter; without this it would
        // stay so after the exception has left.
        End({});
        throw;
    }
    Apply([this](IAnimationPlaybackControl& inner) { inner.SetAnimationDriver(&AnimationDriver()); });
    Apply(speedChangeRequest);
    Apply(reverseChangeRequest);
    // Comes last, so that listeners get the animation with its driver, speed and direction already
    // set.
    OnAnimationCreated(animation);
    return true;
}

// The delegate ends through the abort callback that Begin gave the inner animation; before one has
// been created, this does nothing.
void DelegateAnimation::Abort()
{
    if (animation)
        animation->Abort();
}

void DelegateAnimation::FastForward()
{
    if (animation || Create()) {
        const QScopedValueRollback fastForwarding{isFastForwarding, true};
        animation->FastForward();
    }
    End(onCompleteCallback);
}

void DelegateAnimation::Pause()
{
    AbstractAnimation::Pause();
    if (animation)
        animation->Pause();
}

void DelegateAnimation::Resume()
{
    AbstractAnimation::Resume();
    if (animation)
        animation->Resume();
    else
        Log::Error("DelegateAnimation: You cannot resume this animation because you haven't started your delegate "
                   "animation yet!");
}

void DelegateAnimation::SetAnimationDriver(IAnimationDriver* driver)
{
    IAnimationPlaybackControl::SetAnimationDriver(driver);
    Apply([driver](IAnimationPlaybackControl& inner) { inner.SetAnimationDriver(driver); });
}

void DelegateAnimation::ScaleTime(float duration)
{
    ApplyOrKeep(speedChangeRequest, [duration](IAnimationPlaybackControl& inner) { inner.ScaleTime(duration); });
}

void DelegateAnimation::ChangeSpeed(float multiplier)
{
    // Shares its slot with ScaleTime: of the two, the last one asked for before the first play is
    // kept.
    ApplyOrKeep(speedChangeRequest, [multiplier](IAnimationPlaybackControl& inner) { inner.ChangeSpeed(multiplier); });
}

void DelegateAnimation::Reverse()
{
    ApplyOrKeep(reverseChangeRequest, &IAnimationPlaybackControl::Reverse);
}

void DelegateAnimation::Apply(const Request& request) const
{
    if (auto* inner = dynamic_cast<IAnimationPlaybackControl*>(animation.get()); inner && request)
        request(*inner);
}

void DelegateAnimation::ApplyOrKeep(Request& pending, Request request) const
{
    if (animation)
        Apply(request);
    else
        pending = std::move(request);
}

} // namespace Quillby
