/*
 * Moves a timed animation along frame by frame. Begin registers it with a driver and shows the
 * first value, Update advances the clock and refreshes, and an end of any kind takes it off the
 * driver unless it loops. SetRegistered is the one place that changes the registration.
 */
#include "toolkit/tween/TimedAnimation.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"

namespace Quillby {

TimedAnimation::TimedAnimation(SceneObject* target, float duration, EasingFunction easing)
    : targetObject(target), easingFunction(easing ? std::move(easing) : Ease::Linear::None),
      duration(std::max(duration, 0.0F))
{
}

void TimedAnimation::Begin(Callback<> onComplete, Callback<> onAbort)
{
    if (!IsValid())
        return Log::Error("Cannot play TimedAnimation: Invalid target! (SceneObject has probably been destroyed)");
    Enter(std::move(onComplete), std::move(onAbort));
    SetRegistered(duration > 0);
    currentTime = isReversed ? duration : 0;
    // Shows the starting value without waiting for a frame. With no duration the progress is 1, so
    // this already sets the final value.
    Refresh(Progress());
    if (duration <= 0)
        NotifyAnimationComplete();
    else if (Moves())
        Time::AskFullRate();
}

void TimedAnimation::Update(float deltaTime)
{
    if (!IsPlaying() || IsPaused())
        return;
    if (!IsValid()) {
        currentTime = duration;
        return Abort();
    }
    // The clock may overrun, because Progress clamps it: 0.9 of 1 second plus a step of 0.2
    // refreshes at exactly 1.
    currentTime += isReversed ? -deltaTime : deltaTime;
    if (Moves())
        Time::AskFullRate();
    Refresh(Progress());
    // A custom update may have ended the animation itself.
    if (!IsComplete() || !IsPlaying())
        return;
    // Settled before the notification, since a listener may play the animation again and register
    // it anew.
    SetRegistered(IsLooping());
    NotifyAnimationComplete();
}

void TimedAnimation::Abort()
{
    SetRegistered(false);
    AbstractAnimation::Abort();
}

void TimedAnimation::FastForward()
{
    currentTime = duration;
    if (IsValid())
        Refresh(1);
    SetRegistered(false);
    AbstractAnimation::FastForward();
}

void TimedAnimation::ScaleTime(float seconds)
{
    const float progress = Progress();
    SetDuration(seconds);
    // Keeps the share already done: 1 second into 4, rescaled to 2 seconds, becomes 0.5 into 2.
    currentTime = progress * duration;
}

void TimedAnimation::ChangeSpeed(float multiplier)
{
    if (multiplier > 0)
        ScaleTime(duration / multiplier);
}

QColor TimedAnimation::Interpolate(const QColor& from, const QColor& to, float t) const
{
    // Easings may overshoot, so each channel is held to the range of a colour.
    const auto channel = [&](float (QColor::*read)() const noexcept) {
        return std::clamp(Interpolate((from.*read)(), (to.*read)(), t), 0.0F, 1.0F);
    };
    return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                            channel(&QColor::alphaF));
}

QQuaternion TimedAnimation::Interpolate(QQuaternion from, QQuaternion to, float t) const
{
    // A quaternion and its negative are the same rotation, so flipping one end when the dot
    // product is negative gives the shorter arc.
    const bool isLongWay = QQuaternion::dotProduct(from, to) < 0;
    return Interpolate<QQuaternion>(from, isLongWay ? -to : to, t).normalized();
}

void TimedAnimation::SetRegistered(bool registered)
{
    if (registered == (registeredWith != nullptr))
        return;
    const auto step = std::static_pointer_cast<TimedAnimation>(shared_from_this());
    if (registered) {
        registeredWith = &AnimationDriver();
        registeredWith->Add(step);
    } else {
        // The driver is remembered so that removal reaches the one that was joined, whatever
        // AnimationDriver returns by now.
        std::exchange(registeredWith, nullptr)->Remove(step);
    }
}

} // namespace Quillby
