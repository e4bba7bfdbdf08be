/*
 * Builds waits out of frame loop callbacks: one completes a task from a posted callback, and the
 * timed and conditional waits repeat it, testing a clock or a condition between frames.
 */
#include "engine/async/Waits.h"

#include "engine/async/FrameLoop.h"

namespace Quillby {
namespace {

Task<> WaitOn(double (*clock)(), float seconds)
{
    const double end = clock() + seconds;
    // Tested after the await, so even zero or negative seconds take one frame.
    do {
        co_await NextFrame();
    } while (clock() < end);
}

} // namespace

Task<> NextFrame()
{
    const TaskSource<> source;
    FrameLoop::Post(Owner::App(), [source] { source.SetResult(); });
    return source.GetTask();
}

Task<> WaitForEndOfFrame()
{
    const TaskSource<> source;
    const Lifetime waiting;
    FrameLoop::On(FrameLoop::Phase::EndOfFrame).Subscribe(waiting, [source] { source.SetResult(); });
    co_await source.GetTask();
}

Task<> WaitForSeconds(float seconds)
{
    return WaitOn(Time::Now, seconds);
}

Task<> Delay(float seconds)
{
    return WaitOn(Time::UnscaledNow, seconds);
}

Task<> WaitUntil(Owner owner, std::function<bool()> condition)
{
    while (owner.IsAlive()) {
        if (condition())
            co_return;
        co_await NextFrame();
    }
    throw TaskCancelled{};
}

} // namespace Quillby
