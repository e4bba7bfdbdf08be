#pragma once

// A countdown ticked once a frame, on unscaled time unless told otherwise.
//
// A Timer is a handle: copies share one countdown, which runs on when the last handle is dropped. Callbacks name their
// owner, `timer.Start(2.F, {this, [this] { Hide(); }})`, and a timer whose owner is gone stops.

#include "engine/async/Event.h"

namespace Quillby {

class Timer {
public:
    /// A negative duration is logged, and such a timer ends at its first tick without a callback.
    explicit Timer(float duration = 0);

    static Timer SetTimeout(float duration, Callback<> onComplete);

    /// Begins a pass afresh. The loop count and its callback stay as they were.
    void Start(Callback<> onComplete = {});
    void Start(float duration, Callback<> onComplete = {});
    /// Makes `loopCount` passes, each followed by `onLoopComplete`; -1 for no end.
    void Start(int loopCount, Callback<> onLoopComplete, Callback<> onComplete);
    void Start(float duration, int loopCount, Callback<> onLoopComplete, Callback<> onComplete = {});
    /// Calls nothing.
    void Stop();
    void Pause();
    void Resume();
    /// Restores the remaining time, and nothing else.
    void Reset();

    int LoopCount() const;
    void SetLoopCount(int count);
    float Duration() const;
    void SetDuration(float seconds);
    bool UseScaledTime() const;
    void SetUseScaledTime(bool scaled);
    float TimeRemaining() const;
    float TimeElapsed() const { return Duration() - TimeRemaining(); }
    bool IsPaused() const;
    bool IsLooping() const { return LoopCount() != 0; }
    bool IsRunning() const { return TimeRemaining() > 0 && !IsPaused(); }

private:
    struct State;

    void Tick();
    void Finish();
    void SetUpdating(bool updating);

    std::shared_ptr<State> state;
};

} // namespace Quillby
