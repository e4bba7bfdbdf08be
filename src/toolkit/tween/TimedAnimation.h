#pragma once

#include "engine/scene/SceneObject.h"
#include "toolkit/tween/AbstractAnimation.h"
#include "toolkit/tween/AnimationDrivers.h"
#include "toolkit/tween/Ease.h"

#include <QQuaternion>

namespace Quillby {

/// An animation that runs for a duration and hands its progress to Refresh. It aborts when its target is destroyed.
class TimedAnimation : public AbstractAnimation, public IAnimationPlaybackControl {
public:
    /// Null stands for the unscaled driver.
    static inline IAnimationDriver* DefaultDriver = nullptr;

    bool IsValid() const override { return !targetObject.isNull(); }
    void Abort() override;
    /// Jumps to the `to` end, also when reversed.
    void FastForward() override;
    void ScaleTime(float seconds) override;
    void ChangeSpeed(float multiplier) override;
    void Reverse() override { isReversed = !isReversed; }

    SceneObject* TargetObject() const { return targetObject; }
    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = std::max(seconds, 0.0F); }
    float CurrentTime() const { return currentTime; }
    void SetCurrentTime(float seconds) { currentTime = seconds; }
    bool IsReversed() const { return isReversed; }
    void SetReversed(bool reversed) { isReversed = reversed; }
    float Progress() const { return duration > 0 ? std::clamp(currentTime / duration, 0.0F, 1.0F) : 1; }
    bool IsComplete() const { return duration <= 0 || (isReversed ? Progress() <= 0 : Progress() >= 1); }

    /// The frame step, called by the driver.
    void Update(float deltaTime);

protected:
    TimedAnimation(SceneObject* target, float duration, EasingFunction easing);

    void Begin(Callback<> onComplete, Callback<> onAbort) override;
    virtual void Refresh(float progress) = 0;
    /// Whether what it refreshes is drawn, so that it asks for the frame loop's full rate while it runs.
    virtual bool Moves() const { return true; }

    // The eased value is not clamped: some easings overshoot.
    template <class Value>
    Value Interpolate(Value from, Value to, float t) const
    {
        const float eased = easingFunction(t);
        return from * (1 - eased) + to * eased;
    }
    QColor Interpolate(const QColor& from, const QColor& to, float t) const;
    QQuaternion Interpolate(QQuaternion from, QQuaternion to, float t) const;

private:
    void SetRegistered(bool registered);

    QPointer<SceneObject> targetObject;
    EasingFunction easingFunction;
    float duration;
    float currentTime = 0;
    bool isReversed = false;
    /// The driver that it is registered with, while it is.
    IAnimationDriver* registeredWith = nullptr;
};

/// Runs a value from one end to the other.
template <class Value>
class AbstractValueAnimation : public TimedAnimation {
protected:
    AbstractValueAnimation(SceneObject* target, Value from, Value to, float duration, EasingFunction easing)
        : TimedAnimation(target, duration, std::move(easing)), from(from), to(to)
    {
    }

    void Refresh(float progress) override { SetValue(Interpolate(from, to, progress)); }
    virtual void SetValue(Value value) = 0;

    Value from;
    Value to;
};

using AbstractFloatAnimation = AbstractValueAnimation<float>;
using AbstractColorFadeAnimation = AbstractValueAnimation<QColor>;

} // namespace Quillby
