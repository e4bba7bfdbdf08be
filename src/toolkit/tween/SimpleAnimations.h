/*
 * Covers animations that have no scene object to change. The two timed ones hand a null target to
 * their base, whose validity check would turn them away, so validity is decided anew here. In a
 * custom animation the base's progress reaches SetValue, which passes the eased number on to the
 * caller's function.
 */
#pragma once

// The animations without a target: a pause, a call, and a number fed to a function.

#include "engine/base/Errors.h"
#include "toolkit/tween/TimedAnimation.h"

namespace Quillby {

class WaitAnimation final : public TimedAnimation {
public:
    explicit WaitAnimation(float duration = 1) : TimedAnimation(nullptr, duration, {}) {}
    // With the base's check the null target would keep a wait from ever beginning.
    bool IsValid() const override { return true; }

protected:
    void Refresh(float) override {}
    // Nothing is drawn while waiting, so the frame loop is not asked for its full rate.
    bool Moves() const override { return false; }
};

class FunctionCallAnimation final : public AbstractAnimation {
public:
    explicit FunctionCallAnimation(Callback<> action);
    bool IsValid() const override { return true; }

protected:
    void Begin(Callback<> onComplete, Callback<> onAbort) override;

private:
    Callback<> action;
};

class CustomAnimation : public AbstractFloatAnimation {
public:
    explicit CustomAnimation(Callback<float> customUpdate, float from = 0, float to = 1, float duration = 1,
                             EasingFunction easing = {});

    /// Valid for as long as the function's owner lives.
    bool IsValid() const override { return static_cast<bool>(customUpdate); }
    float CurrentValue() const { return currentValue; }
    float From() const { return from; }
    // Both ends are read at each refresh, so a change during a run shows at the next one: halfway
    // from 0 to 10 with no easing, a new start of 4 turns 5 into 7.
    void SetFrom(float value) { from = value; }
    float To() const { return to; }
    void SetTo(float value) { to = value; }

protected:
    // The value is stored before the call, so the function already finds it in CurrentValue.
    void SetValue(float value) override { customUpdate(currentValue = value); }

private:
    Callback<float> customUpdate;
    float currentValue = 0;
};

/// A custom animation whose function is also handed its owner, the target.
template <class T>
class CustomTargetAnimation final : public CustomAnimation {
public:
    CustomTargetAnimation(T* target, std::function<void(T&, float)> customUpdate, float from = 0, float to = 1,
                          float duration = 1, EasingFunction easing = {})
        : CustomAnimation(Bind(target, std::move(customUpdate)), from, to, duration, std::move(easing)), target(target)
    {
    }

    // Null once the target has been destroyed.
    T* Target() const { return target; }

private:
    // Static because it prepares an argument for the base constructor, before this object's own
    // members exist.
    static Callback<float> Bind(T* target, std::function<void(T&, float)> update)
    {
        if (!target)
            throw ArgumentNullException("target");
        // An empty update must stay empty for the base constructor to reject it; bound to the
        // target it would pass for callable.
        return update ? Callback<float>{target, std::bind_front(std::move(update), std::ref(*target))} : nullptr;
    }

    QPointer<T> target;
};

} // namespace Quillby
