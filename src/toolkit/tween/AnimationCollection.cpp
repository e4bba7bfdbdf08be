/*
 * Plays a list of child animations as one, either one after another or all at once. Begin resets
 * the count of completed children and calls PlayQueuedAnimations, which starts children through
 * PlayChild; the callbacks set there count a completion or drop an invalid child, then call
 * Continue, and TryFinish decides whether the composite has ended. Drop shortens the list but
 * leaves the count alone, so the count is measured against the children that remain.
 */
#include "toolkit/tween/AnimationCollection.h"

#include "engine/base/Log.h"

#include <QScopedValueRollback>

namespace Quillby {

void AnimationCollection::Begin(Callback<> onComplete, Callback<> onAbort)
{
    if (animations.empty())
        return Log::Error("Invalid Animation Collection -- It's Empty!");
    Enter(std::move(onComplete), std::move(onAbort));
    // Must come before the children start, because one that ends at once is already counted inside
    // the next call.
    completed = 0;
    PlayQueuedAnimations();
}

// The base ends the composite first, so the abort callbacks set by PlayChild find IsPlaying()
// false and return without dropping or continuing.
void AnimationCollection::Abort()
{
    const AnimationPtr keep = shared_from_this();
    AbstractAnimation::Abort();
    // Unless the abort callback has played it again.
    for (const AnimationPtr& child : IsPlaying() ? std::vector<AnimationPtr>{} : animations)
        child->Abort();
}

void AnimationCollection::FastForward()
{
    const AnimationPtr keep = shared_from_this();
    if (!IsPlaying()) {
        for (const AnimationPtr& child :
             std::vector(animations.begin() + std::min<ptrdiff_t>(completed, std::ssize(animations)), animations.end()))
            child->FastForward();
        return AbstractAnimation::FastForward();
    }
    // The completion is held back, so that a repeating play does not begin its next pass.
    const Callback<> onComplete = std::exchange(onCompleteCallback, {});
    // In a sequence, ending one child starts the next, which this loop then reaches: with A done
    // and B playing of A, B, C, it skips A, ends B, which starts C, and then ends C. The copy is
    // needed because Drop may erase from the list meanwhile.
    for (const AnimationPtr& child : std::vector(animations))
        AnimationExtensions::SafeFastFowrward(child);
    onCompleteCallback = onComplete;
    AbstractAnimation::FastForward();
}

void AnimationCollection::Pause()
{
    AbstractAnimation::Pause();
    for (const AnimationPtr& child : animations) {
        if (child->IsPlaying())
            child->Pause();
    }
}

void AnimationCollection::Resume()
{
    AbstractAnimation::Resume();
    for (const AnimationPtr& child : animations) {
        if (child->IsPlaying())
            child->Resume();
    }
}

void AnimationCollection::SetAnimationDriver(IAnimationDriver* driver)
{
    IAnimationPlaybackControl::SetAnimationDriver(driver);
    ForEachControl([driver](IAnimationPlaybackControl& child) { child.SetAnimationDriver(driver); });
}

void AnimationCollection::ScaleTime(float duration)
{
    // The duration is not shared out: three timed children in a sequence, given 2, take 6 in all.
    ForEachControl([duration](IAnimationPlaybackControl& child) { child.ScaleTime(duration); });
}

void AnimationCollection::ChangeSpeed(float multiplier)
{
    ForEachControl([multiplier](IAnimationPlaybackControl& child) { child.ChangeSpeed(multiplier); });
}

void AnimationCollection::Reverse()
{
    std::ranges::reverse(animations);
    ForEachControl(&IAnimationPlaybackControl::Reverse);
}

AnimationCollection& AnimationCollection::Add(AnimationPtr animation)
{
    if (auto* control = dynamic_cast<IAnimationPlaybackControl*>(animation.get()))
        control->SetAnimationDriver(&AnimationDriver());
    animations.push_back(std::move(animation));
    return *this;
}

AnimationCollection& AnimationCollection::Add(std::initializer_list<AnimationPtr> several)
{
    for (const AnimationPtr& animation : several)
        Add(animation);
    return *this;
}

AnimationCollection& AnimationCollection::Wait(float duration)
{
    return Add(std::make_shared<WaitAnimation>(duration));
}

AnimationCollection& AnimationCollection::Invoke(Callback<> action)
{
    return Add(std::make_shared<FunctionCallAnimation>(std::move(action)));
}

AnimationCollection& AnimationCollection::Activate(SceneObject* object, bool value)
{
    return Invoke({object, [object, value] { object->SetActive(value); }});
}

AnimationCollection& AnimationCollection::Enable(Behaviour* component, bool value)
{
    return Invoke({component, [component, value] { component->SetEnabled(value); }});
}

AnimationCollection& AnimationCollection::Sequence(const std::function<void(AnimationCollection&)>& configure)
{
    const auto nested = std::make_shared<SequencedAnimation>();
    // Added before it is filled, so that it already has this driver to hand to its own children.
    Add(nested);
    configure(*nested);
    return *this;
}

AnimationCollection& AnimationCollection::Parallel(const std::function<void(AnimationCollection&)>& configure)
{
    const auto nested = std::make_shared<ParalleledAnimation>();
    Add(nested);
    configure(*nested);
    return *this;
}

AnimationCollection& AnimationCollection::Custom(Callback<float> customUpdate, float from, float to, float duration,
                                                 EasingFunction easing)
{
    return Add(std::make_shared<CustomAnimation>(std::move(customUpdate), from, to, duration, std::move(easing)));
}

void AnimationCollection::PlayChild(const AnimationPtr& child)
{
    const auto onComplete = [this] {
        if (!IsPlaying())
            return;
        ++completed;
        Continue();
    };
    const auto onAbort = [this, child = child.get()] {
        // A child aborted while it is still valid is neither counted nor dropped, and Continue is
        // not called for it.
        if (!IsPlaying() || child->IsValid())
            return;
        // Its target went with the screen that played the composite: nobody is left to care.
        if (IsOrphaned())
            return Abort();
        const AnimationPtr keep = shared_from_this();
        Drop(*child);
        Continue();
    };
    child->Play(Own(onComplete), Own(onAbort));
}

// Matches by address. In a sequence the next child slides into the free place: dropping B from A,
// B, C at count 1 leaves C at index 1, so the count needs no change.
void AnimationCollection::Drop(const AbstractAnimation& child)
{
    Log::Error("Removed an invalid animation from the {} Queue!", kind);
    std::erase_if(animations, [&child](const AnimationPtr& other) { return other.get() == &child; });
}

bool AnimationCollection::TryFinish()
{
    if (animations.empty()) {
        Log::Error("Aborting {} Animation -- all animations are invalid!", abortKind);
        Abort();
    } else if (completed >= std::ssize(animations)) {
        NotifyAnimationComplete();
    } else {
        return false;
    }
    return true;
}

void AnimationCollection::ForEachControl(const std::function<void(IAnimationPlaybackControl&)>& apply) const
{
    for (const AnimationPtr& child : animations) {
        if (auto* control = dynamic_cast<IAnimationPlaybackControl*>(child.get()))
            apply(*control);
    }
}

void SequencedAnimation::Reverse()
{
    AnimationCollection::Reverse();
    // The current child keeps its turn in the flipped list: of five children with one completed,
    // index 1 becomes 5 - 1 - 1 = 3. When all have completed the result would be -1, hence the
    // lower bound of 0.
    completed = std::max(static_cast<int>(animations.size()) - 1 - completed, 0);
}

AnimationPtr SequencedAnimation::GetCurrentAnimation() const
{
    return animations.at(std::min(static_cast<size_t>(completed), animations.size() - 1));
}

void SequencedAnimation::PlayQueuedAnimations()
{
    const AnimationPtr keep = shared_from_this();
    while (!TryFinish()) {
        // Held by a copy of the pointer, so that the child outlives its removal by Drop.
        const AnimationPtr child = GetCurrentAnimation();
        if (child->IsValid())
            return PlayChild(child);
        if (IsOrphaned())
            return Abort();
        Drop(*child);
    }
}

void ParalleledAnimation::PlayQueuedAnimations()
{
    {
        // While this is set, Continue does nothing, so a child that ends at once cannot finish the
        // composite in the middle of the loop.
        const QScopedValueRollback starting{isStarting, true};
        // Starts the last child first. UpdateList runs its newest entry first, so children that
        // enter it as they start are updated in the order they were added.
        for (const AnimationPtr& child : std::vector(animations.rbegin(), animations.rend())) {
            if (!IsPlaying())
                return;
            child->IsValid() ? PlayChild(child) : Drop(*child);
        }
    }
    // Needed when all the children ended or were dropped during the loop, as no later callback
    // would then check for the end.
    Continue();
}

void ParalleledAnimation::Continue()
{
    if (!isStarting && IsPlaying())
        TryFinish();
}

} // namespace Quillby
