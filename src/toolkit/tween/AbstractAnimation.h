#pragma once

// The play protocol of every tween. Animations are held by shared_ptr; one that is playing keeps itself alive.
// Callbacks run inside whichever call ends the animation, and name their owner: `Play({this, [this] { Close(); }})`.

#include "engine/async/Event.h"

namespace Quillby {

class IAnimationDriver;

class AbstractAnimation : public std::enable_shared_from_this<AbstractAnimation> {
public:
    AbstractAnimation() = default;
    Q_DISABLE_COPY_MOVE(AbstractAnimation)
    virtual ~AbstractAnimation() = default;

    virtual bool IsValid() const = 0;
    bool IsPlaying() const { return self != nullptr; }
    bool IsLooping() const { return isLooping; }
    bool IsPaused() const { return isPaused; }

    /// Starts from the beginning, also when it is playing.
    void Play(Callback<> onComplete = {}, Callback<> onAbort = {});
    /// Plays `repeat` + 1 passes, or without end for -1. Repeating for ever what takes no time is logged and refused.
    void Play(int repeat, Callback<> onRepeat = {}, Callback<> onAllComplete = {}, Callback<> onAbort = {});

    // These two run the stored callback also when the animation has ended: see SafeAbort.
    virtual void Abort();
    virtual void FastForward();
    virtual void Pause();
    virtual void Resume();

    /// Stops it, if it is playing, without any callback.
    void Cancel();

protected:
    /// The work of Play.
    virtual void Begin(Callback<> onComplete, Callback<> onAbort) = 0;
    /// Stores the callbacks and marks the animation as playing; false, with an error logged, when it is not valid.
    bool Enter(Callback<> onComplete, Callback<> onAbort);
    void NotifyAnimationComplete();
    /// Clears the three flags, then runs `callback`.
    void End(const Callback<>& callback);
    /// Whether those who played it are gone.
    bool IsOrphaned() const { return onCompleteCallback.IsOrphaned() || onAbortCallback.IsOrphaned(); }
    /// A callback that lasts as long as this animation.
    Callback<> Own(std::function<void()> function) { return {shared_from_this(), std::move(function)}; }

    Callback<> onCompleteCallback;
    Callback<> onAbortCallback;

private:
    struct Repetition;

    void PlayPasses(const std::shared_ptr<Repetition>& repetition);

    std::shared_ptr<AbstractAnimation> self;
    bool isLooping = false;
    bool isPaused = false;
};

using AnimationPtr = std::shared_ptr<AbstractAnimation>;

/// How composites pass driver, timing and direction to their children.
class IAnimationPlaybackControl {
public:
    virtual ~IAnimationPlaybackControl() = default;

    /// Its own driver, or else the default at the time of the first call.
    IAnimationDriver& AnimationDriver();
    /// Before it first plays. Null means the default.
    virtual void SetAnimationDriver(IAnimationDriver* driver) { animationDriver = driver; }
    /// Gives it a new duration at the same progress.
    virtual void ScaleTime(float duration) = 0;
    virtual void ChangeSpeed(float multiplier) = 0;
    virtual void Reverse() = 0;

private:
    IAnimationDriver* animationDriver = nullptr;
};

namespace AnimationExtensions {

/// These act only on an animation that exists and is playing.
void SafeAbort(const AnimationPtr& animation);
void SafeFastFowrward(const AnimationPtr& animation);

} // namespace AnimationExtensions

/// A field that holds one animation, and cancels it when another is assigned or the holder goes.
class ScopedAnimation {
public:
    ScopedAnimation() = default;
    Q_DISABLE_COPY_MOVE(ScopedAnimation)
    ~ScopedAnimation() { *this = nullptr; }

    ScopedAnimation& operator=(AnimationPtr next);
    AbstractAnimation* operator->() const { return animation.get(); }
    operator const AnimationPtr&() const { return animation; }
    bool IsPlaying() const { return animation && animation->IsPlaying(); }

private:
    AnimationPtr animation;
};

} // namespace Quillby
