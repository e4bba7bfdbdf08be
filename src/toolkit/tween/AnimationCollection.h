#pragma once

// Composite animations, and their fluent builders:
//
//     auto opening = std::make_shared<ParalleledAnimation>();
//     opening->Fade(group, 0, 1, 0.1F).Scale(card, 0, 1, 0.2F, Ease::Expo::In);
//     opening->Play();
//
// Add every child before Play, and abort a composite before playing it again. A child whose target has been destroyed
// is dropped with an error, so keep a composite in a ScopedAnimation.

#include "toolkit/tween/SimpleAnimations.h"
#include "toolkit/tween/TweenBuilders.h"

namespace Quillby {

class AnimationCollection : public AbstractAnimation, public IAnimationPlaybackControl {
public:
    bool IsValid() const override { return !animations.empty(); }
    /// Runs its own abort callback before the children stop.
    void Abort() override;
    /// Ends every pass.
    void FastForward() override;
    void Pause() override;
    void Resume() override;
    void SetAnimationDriver(IAnimationDriver* driver) override;
    /// Each child takes `duration`.
    void ScaleTime(float duration) override;
    void ChangeSpeed(float multiplier) override;
    void Reverse() override;

    const std::vector<AnimationPtr>& Animations() const { return animations; }
    int NumberOfAnimationsCompleted() const { return completed; }

    AnimationCollection& Add(AnimationPtr animation);
    AnimationCollection& Add(std::initializer_list<AnimationPtr> several);

    AnimationCollection& Wait(float duration);
    AnimationCollection& Invoke(Callback<> action);
    AnimationCollection& Activate(SceneObject* object, bool value);
    AnimationCollection& Enable(Behaviour* component, bool value);
    /// Adds a nested composite, and hands it to `configure` to be filled.
    AnimationCollection& Sequence(const std::function<void(AnimationCollection&)>& configure);
    AnimationCollection& Parallel(const std::function<void(AnimationCollection&)>& configure);
    AnimationCollection& Custom(Callback<float> customUpdate, float from = 0, float to = 1, float duration = 1,
                                EasingFunction easing = {});
    template <std::derived_from<QObject> T, class Update, class... Args>
    AnimationCollection& Custom(T* target, Update customUpdate, Args... args)
    {
        return Add(std::make_shared<CustomTargetAnimation<T>>(target, std::move(customUpdate), args...));
    }

    // The builders of TweenBuilders.h, with the same arguments.
    // clang-format off
#define QUILLBY_ADDS(Name, Builder) \
    template <class... Args> AnimationCollection& Name(Args&&... args) { return Add(Tween::Builder(std::forward<Args>(args)...)); }
    QUILLBY_ADDS(Move, Move) QUILLBY_ADDS(MoveLocal, MoveLocal) QUILLBY_ADDS(MoveTo, MoveTo)
    QUILLBY_ADDS(MoveRelative, MoveRelative) QUILLBY_ADDS(MoveAnchor, MoveAnchor)
    QUILLBY_ADDS(MoveAnchorTo, MoveAnchorTo) QUILLBY_ADDS(MoveAnchorRelative, MoveAnchorRelative)
    QUILLBY_ADDS(Rotate, Rotate) QUILLBY_ADDS(RotateLocal, RotateLocal) QUILLBY_ADDS(RotateTo, RotateTo)
    QUILLBY_ADDS(RotateRelative, RotateRelative)
    QUILLBY_ADDS(Scale, Scale) QUILLBY_ADDS(ScaleTo, ScaleTo)
    QUILLBY_ADDS(ScaleX, ScaleX) QUILLBY_ADDS(ScaleY, ScaleY) QUILLBY_ADDS(ScaleZ, ScaleZ)
    QUILLBY_ADDS(Fade, Fade) QUILLBY_ADDS(FadeTo, FadeTo)
    QUILLBY_ADDS(ColorFade, ColorFade) QUILLBY_ADDS(ColorFadeTo, ColorFadeTo)
    QUILLBY_ADDS(BlendShape, Blend) QUILLBY_ADDS(BlendShapeTo, BlendTo)
#undef QUILLBY_ADDS
    // clang-format on

    protected :
    /// `kind` and `abortKind` name the composite in its errors.
    AnimationCollection(const char* kind, const char* abortKind)
    : kind(kind), abortKind(abortKind)
    {
    }

    void Begin(Callback<> onComplete, Callback<> onAbort) override;
    virtual void PlayQueuedAnimations() = 0;
    /// Goes on after a child has completed or been dropped.
    virtual void Continue() = 0;

    void PlayChild(const AnimationPtr& child);
    void Drop(const AbstractAnimation& child);
    /// Aborts when no child is left, completes when all have; false when there is more to play.
    bool TryFinish();

    std::vector<AnimationPtr> animations;
    int completed = 0;

private:
    void ForEachControl(const std::function<void(IAnimationPlaybackControl&)>& apply) const;

    const char* kind;
    const char* abortKind;
};

/// Plays its children one after another.
class SequencedAnimation final : public AnimationCollection {
public:
    SequencedAnimation() : AnimationCollection("Sequenced", "Sequenced") {}

    void Reverse() override;
    /// The sequence must not be empty.
    AnimationPtr GetCurrentAnimation() const;

protected:
    void PlayQueuedAnimations() override;
    void Continue() override { PlayQueuedAnimations(); }
};

/// Plays its children all at once.
class ParalleledAnimation final : public AnimationCollection {
public:
    ParalleledAnimation() : AnimationCollection("Paralleled", "Parallelled") {}

protected:
    void PlayQueuedAnimations() override;
    void Continue() override;

private:
    bool isStarting = false;
};

} // namespace Quillby
