/*
 * Runs an animation's life cycle: starting, repeating, pausing and ending, with callbacks for each
 * outcome. Enter stores the callbacks and makes the animation hold a shared pointer to itself, so
 * it survives when its caller lets go; NotifyAnimationComplete and End release that pointer.
 * Repeated play chains passes through PlayPasses, whose completion callback starts the next one.
 */
#include "toolkit/tween/AbstractAnimation.h"

#include "engine/base/Log.h"
#include "toolkit/tween/TimedAnimation.h"

namespace Quillby {

struct AbstractAnimation::Repetition {
    int remaining;
    Callback<> onRepeat;
    Callback<> onAllComplete;
    Callback<> onAbort;
    bool isStartingPass = false;
};

void AbstractAnimation::Play(Callback<> onComplete, Callback<> onAbort)
{
    const AnimationPtr keep = shared_from_this();
    // Cleared in case an earlier repeated play left it set, which would make
    // NotifyAnimationComplete keep the self-reference.
    isLooping = false;
    Begin(std::move(onComplete), std::move(onAbort));
}

void AbstractAnimation::Play(int repeat, Callback<> onRepeat, Callback<> onAllComplete, Callback<> onAbort)
{
    PlayPasses(std::make_shared<Repetition>(repeat, std::move(onRepeat), std::move(onAllComplete), std::move(onAbort)));
}

void AbstractAnimation::PlayPasses(const std::shared_ptr<Repetition>& repetition)
{
    const AnimationPtr keep = shared_from_this();
    if (!IsValid()) {
        Log::Error("Cannot play animation: Invalid!");
        return Cancel();
    }
    // Counts the repeats after the first pass: 2 gives three passes, with onRepeat after the first
    // two and onAllComplete after the third. -1 repeats endlessly; 0 plays once.
    isLooping = repetition->remaining == -1 || repetition->remaining > 0;
    if (!isLooping)
        return Begin(repetition->onAllComplete, repetition->onAbort);

    const auto afterPass = [this, repetition] {
        // Still set only if the pass ended inside Begin, so it took no time; repeating that
        // endlessly would recurse without end.
        if (repetition->isStartingPass && repetition->remaining == -1) {
            Log::Error("Cannot repeat an animation endlessly when it takes no time!");
            return Cancel();
        }
        repetition->onRepeat();
        // FastForward clears isLooping before this callback runs, so the remaining passes are
        // skipped and the whole play completes.
        if (!isLooping)
            return repetition->onAllComplete();
        if (repetition->remaining != -1)
            --repetition->remaining;
        PlayPasses(repetition);
    };
    repetition->isStartingPass = true;
    Begin(Own(afterPass), repetition->onAbort);
    repetition->isStartingPass = false;
}

void AbstractAnimation::Abort()
{
    End(onAbortCallback);
}

void AbstractAnimation::FastForward()
{
    End(onCompleteCallback);
}

void AbstractAnimation::Pause()
{
    if (!IsPlaying())
        Log::Warning("You paused an animation which isn't playing!");
    isPaused = true;
}

void AbstractAnimation::Resume()
{
    if (!IsPlaying())
        Log::Warning("You resumed an animation which isn't playing!");
    isPaused = false;
}

void AbstractAnimation::Cancel()
{
    if (!IsPlaying())
        return;
    const AnimationPtr keep = self;
    // Dropping the callback first keeps the caller from being told of the abort.
    onAbortCallback = {};
    Abort();
}

bool AbstractAnimation::Enter(Callback<> onComplete, Callback<> onAbort)
{
    if (!IsValid()) {
        Log::Error("Cannot play animation: Invalid!");
        return false;
    }
    onCompleteCallback = std::move(onComplete);
    onAbortCallback = std::move(onAbort);
    isPaused = false;
    self = shared_from_this();
    return true;
}

void AbstractAnimation::NotifyAnimationComplete()
{
    // Between passes the self-reference stays. After the last it is moved out before the callback,
    // which may therefore play the animation again without losing the new reference.
    const AnimationPtr keep = isLooping ? self : std::move(self);
    onCompleteCallback();
}

void AbstractAnimation::End(const Callback<>& callback)
{
    // Keeps the object alive through the callback once self is reset. All state is cleared
    // beforehand, so a replay started by the callback is not undone.
    const AnimationPtr keep = shared_from_this();
    self.reset();
    isLooping = isPaused = false;
    callback();
}

IAnimationDriver& IAnimationPlaybackControl::AnimationDriver()
{
    // Chosen at first use and then kept, so a later change of DefaultDriver does not reach this
    // animation.
    if (!animationDriver)
        animationDriver =
            TimedAnimation::DefaultDriver ? TimedAnimation::DefaultDriver : &UnscaledAnimationDriver::Instance();
    return *animationDriver;
}

void AnimationExtensions::SafeAbort(const AnimationPtr& animation)
{
    if (animation && animation->IsPlaying())
        animation->Abort();
}

void AnimationExtensions::SafeFastFowrward(const AnimationPtr& animation)
{
    if (animation && animation->IsPlaying())
        animation->FastForward();
}

ScopedAnimation& ScopedAnimation::operator=(AnimationPtr next)
{
    // The new animation is in place before the old one is cancelled. Assigning the same animation
    // again leaves it playing.
    if (const AnimationPtr previous = std::exchange(animation, std::move(next)); previous && previous != animation)
        previous->Cancel();
    return *this;
}

} // namespace Quillby
