#pragma once

// What advances the timed animations once a frame.

#include "engine/async/FrameLoop.h"

namespace Quillby {

class TimedAnimation;

/// An animation stands for its own frame step.
using UpdateFunction = std::shared_ptr<TimedAnimation>;

class IAnimationDriver {
public:
    virtual ~IAnimationDriver() = default;
    virtual void Add(const UpdateFunction& updateFunction) = 0;
    virtual void Remove(const UpdateFunction& updateFunction) = 0;
};

/// Runs its entries newest first. One added during a run waits for the next; one removed is skipped at once.
class UpdateList {
public:
    /// Throws when it is there already.
    void Add(const UpdateFunction& function);
    /// Throws when it is not there.
    void Remove(const UpdateFunction& function);
    bool Contains(const UpdateFunction& function) const;
    void Run(float deltaTime);

private:
    struct Entry {
        UpdateFunction function;
        bool isDead = false;
    };

    std::vector<Entry> updateFunctions;
    bool isUpdating = false;
};

template <float (*frameTime)()>
class BaseAnimationDriver final : public IAnimationDriver {
public:
    static BaseAnimationDriver& Instance()
    {
        static auto* instance = new BaseAnimationDriver;
        return *instance;
    }

    void Add(const UpdateFunction& updateFunction) override { updateList.Add(updateFunction); }
    void Remove(const UpdateFunction& updateFunction) override { updateList.Remove(updateFunction); }

private:
    BaseAnimationDriver()
    {
        FrameLoop::On(FrameLoop::Phase::Update).Subscribe(Owner::App(), [this] { updateList.Run(frameTime()); });
    }

    UpdateList updateList;
};

using UnscaledAnimationDriver = BaseAnimationDriver<Time::UnscaledDeltaTime>;
using ScaledAnimationDriver = BaseAnimationDriver<Time::DeltaTime>;

} // namespace Quillby
