#pragma once

#include "engine/base/Errors.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

/// Thrown by a delegate's factory when an object that it reads has been destroyed.
class MissingObjectException : public Exception {
public:
    MissingObjectException() : Exception("The object has been destroyed but is still being read.") {}
};

/// Makes its inner animation anew at each play, so that it can start from a value read at that moment.
class DelegateAnimation final : public AbstractAnimation, public IAnimationPlaybackControl {
public:
    explicit DelegateAnimation(std::function<AnimationPtr()> animationCreationFunction);

    bool IsValid() const override { return !animation || animation->IsValid(); }
    void Abort() override;
    void FastForward() override;
    void Pause() override;
    void Resume() override;

    // Asked before the first play, these hold for every inner animation; later, for the current one only.
    void SetAnimationDriver(IAnimationDriver* driver) override;
    void ScaleTime(float duration) override;
    void ChangeSpeed(float multiplier) override;
    void Reverse() override;

    /// The inner animation of the last play, if it is a T.
    template <class T = AbstractAnimation>
    std::shared_ptr<T> Animation() const
    {
        return std::dynamic_pointer_cast<T>(animation);
    }

    Callback<const AnimationPtr&> OnAnimationCreated;

protected:
    void Begin(Callback<> onComplete, Callback<> onAbort) override;

private:
    using Request = std::function<void(IAnimationPlaybackControl&)>;

    /// False when the factory met a destroyed object.
    bool Create();
    void Apply(const Request& request) const;
    void ApplyOrKeep(Request& pending, Request request) const;

    std::function<AnimationPtr()> animationCreationFunction;
    AnimationPtr animation;
    Request speedChangeRequest;
    Request reverseChangeRequest;
    bool isFastForwarding = false;
};

} // namespace Quillby
