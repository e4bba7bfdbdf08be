/*
 * Counts a duration down by the frame's time at each OnUpdate and calls back when passes end.
 * Copies of a Timer share one State, and the subscribed lambda holds a copy too, so a ticking
 * timer lives on without outside handles. Start stores the callbacks, refills the time and
 * resumes; Tick then repeats the pass or goes to Finish. Being subscribed and having a `ticking`
 * value go together, and SetUpdating alone changes them.
 */
#include "toolkit/utils/Timer.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "toolkit/utils/FrameCallbackService.h"

namespace Quillby {

struct Timer::State {
    int loopCount = 0;
    float duration = 0;
    float timeRemaining = 0;
    bool useScaledTime = false;
    bool isPaused = false;
    /// Present while the timer ticks. It owns the tick, so a timer stopped earlier in a frame is not ticked in it.
    std::optional<Lifetime> ticking;
    Callback<> onLoopComplete;
    Callback<> onComplete;
};

Timer::Timer(float duration) : state(std::make_shared<State>())
{
    SetDuration(duration);
    Reset();
}

Timer Timer::SetTimeout(float duration, Callback<> onComplete)
{
    Timer timer{duration};
    timer.Start(std::move(onComplete));
    return timer;
}

void Timer::Start(Callback<> onComplete)
{
    state->onComplete = std::move(onComplete);
    Reset();
    Resume();
}

void Timer::Start(float duration, Callback<> onComplete)
{
    SetDuration(duration);
    Start(std::move(onComplete));
}

void Timer::Start(int loopCount, Callback<> onLoopComplete, Callback<> onComplete)
{
    Start(Duration(), loopCount, std::move(onLoopComplete), std::move(onComplete));
}

void Timer::Start(float duration, int loopCount, Callback<> onLoopComplete, Callback<> onComplete)
{
    // The loop settings go in first, because the Start called below begins the run and leaves them
    // untouched.
    SetLoopCount(loopCount);
    state->onLoopComplete = std::move(onLoopComplete);
    Start(duration, std::move(onComplete));
}

void Timer::Stop()
{
    // Zeroing both makes IsRunning and IsLooping false at once.
    state->timeRemaining = 0;
    state->loopCount = 0;
    SetUpdating(false);
}

void Timer::Pause()
{
    // The remaining time and loop count are kept, so Resume goes on from the same point.
    state->isPaused = true;
    SetUpdating(false);
}

void Timer::Resume()
{
    state->isPaused = false;
    SetUpdating(true);
}

void Timer::Reset()
{
    state->timeRemaining = state->duration;
}
int Timer::LoopCount() const
{
    return state->loopCount;
}
void Timer::SetLoopCount(int count)
{
    // Clamping keeps an endless timer endless: Tick lowers -1 to -2, which comes back as -1.
    state->loopCount = std::max(count, -1);
}
float Timer::Duration() const
{
    return state->duration;
}

void Timer::SetDuration(float seconds)
{
    if (seconds < 0)
        Log::Error("Timer duration should not be negative!");
    state->duration = seconds;
}

bool Timer::UseScaledTime() const
{
    return state->useScaledTime;
}
void Timer::SetUseScaledTime(bool scaled)
{
    state->useScaledTime = scaled;
}
float Timer::TimeRemaining() const
{
    return state->timeRemaining;
}
bool Timer::IsPaused() const
{
    return state->isPaused;
}

void Timer::Tick()
{
    // Checked before time is taken, so the death of either callback's owner ends the run without
    // onComplete.
    if (state->onComplete.IsOrphaned() || state->onLoopComplete.IsOrphaned())
        return Stop();
    // A duration of 0 completes here, at the first tick, and not inside Start.
    if (state->timeRemaining <= 0)
        return state->duration < 0 ? Stop() : Finish();

    state->timeRemaining -= state->useScaledTime ? Time::DeltaTime() : Time::UnscaledDeltaTime();
    if (state->timeRemaining > 0)
        return;
    // Any overshoot is dropped; the next pass gets the whole duration.
    state->timeRemaining = 0;
    if (state->loopCount == 0)
        return Finish();

    // Lowered before the callback, which therefore sees the passes still to come and may change
    // them. With a count of 2, the first pass leaves 1 and resets; the second leaves 0 and
    // finishes.
    SetLoopCount(state->loopCount - 1);
    state->onLoopComplete();
    if (state->loopCount != 0)
        Reset();
    else if (state->ticking) // Unless the loop callback has stopped the timer.
        Finish();
}

void Timer::Finish()
{
    // Stopped first, so that a callback which starts the timer again is not undone.
    Stop();
    state->onComplete();
}

void Timer::SetUpdating(bool updating)
{
    // Starting a timer that already ticks must not subscribe it twice.
    if (updating == state->ticking.has_value())
        return;
    Event<>& onUpdate = FrameCallbackService::Instance().OnUpdate;
    if (updating) {
        onUpdate.Subscribe(state->ticking.emplace(), [self = *this]() mutable { self.Tick(); });
    } else {
        // The owner is copied while the Lifetime exists, as Unsubscribe needs it after the reset.
        const Owner owner = *state->ticking;
        state->ticking.reset();
        onUpdate.Unsubscribe(owner);
    }
}

} // namespace Quillby
