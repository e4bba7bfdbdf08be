/*
 * Keeps the frame clock and runs each frame's work in a fixed order. Step advances the clock
 * first, then runs the due fixed steps, the posted calls and the other phases, so all of them read
 * the same times. The state sits in one Loop without locks, so it belongs to a single thread.
 */
#include "engine/async/FrameLoop.h"

#include "engine/base/Log.h"

#include <array>
#include <cmath>

namespace Quillby {
namespace {

struct Loop {
    float unscaledDelta = 0;
    float delta = 0;
    float scale = 1;
    float fixedBacklog = 0;
    double now = 0;
    double unscaledNow = 0;
    qint64 frame = 0;
    bool wantsFullRate = false;
    bool isIdle = false;
    std::vector<Callback<>> posted;
    // Sized by Destroy, which must therefore stay the last phase.
    std::array<Event<>, static_cast<size_t>(FrameLoop::Phase::Destroy) + 1> phases;
    Event<bool> pause;
    Event<bool> focus;
    Event<> quit;
};

Loop& TheLoop()
{
    // Never destroyed: its handlers hold objects that must not outlive Qt.
    static auto* loop = new Loop;
    return *loop;
}

void Run(FrameLoop::Phase phase)
{
    // A throwing handler ends this phase for the frame, but not the phases after it.
    Guarded([phase] { FrameLoop::On(phase).Raise(); });
}

} // namespace

float Time::DeltaTime()
{
    return TheLoop().delta;
}
float Time::UnscaledDeltaTime()
{
    return TheLoop().unscaledDelta;
}
double Time::Now()
{
    return TheLoop().now;
}
double Time::UnscaledNow()
{
    return TheLoop().unscaledNow;
}
qint64 Time::FrameCount()
{
    return TheLoop().frame;
}
float Time::TimeScale()
{
    return TheLoop().scale;
}
void Time::SetTimeScale(float scale)
{
    // At 0 the scaled clock stands still and no fixed step comes due. A new scale counts from the
    // next Step.
    TheLoop().scale = std::max(scale, 0.0F);
}

bool Time::IsFrameDue(float framesPerSecond)
{
    constexpr double GRID = SLOW_RATE;
    if (framesPerSecond <= 0 || framesPerSecond > GRID)
        AskFullRate();
    if (framesPerSecond <= 0)
        return true;
    const auto frameAt = [rate = static_cast<double>(framesPerSecond)](double time) {
        return rate > GRID ? std::floor(time * rate) : std::floor(std::floor(time * GRID) * rate / GRID);
    };
    return frameAt(Now()) != frameAt(Now() - DeltaTime());
}

void Time::AskFullRate()
{
    TheLoop().wantsFullRate = true;
}

bool Time::WantsFullRate()
{
    return TheLoop().wantsFullRate;
}

bool Time::IsIdle()
{
    return TheLoop().isIdle;
}

void FrameLoop::SetIdle(bool idle)
{
    TheLoop().isIdle = idle;
}

Event<>& FrameLoop::On(Phase phase)
{
    return TheLoop().phases.at(static_cast<size_t>(phase));
}
Event<bool>& FrameLoop::OnPause()
{
    return TheLoop().pause;
}
Event<bool>& FrameLoop::OnFocus()
{
    return TheLoop().focus;
}
Event<>& FrameLoop::OnQuit()
{
    return TheLoop().quit;
}

void FrameLoop::Step(float seconds)
{
    // After a stall, play goes on from where it was; only the unscaled clock keeps the whole gap.
    constexpr float LONGEST_SCALED_FRAME = 1.0F / 3;

    Loop& loop = TheLoop();
    ++loop.frame;
    loop.wantsFullRate = false;
    loop.unscaledDelta = seconds;
    // A stall of 2 seconds at scale 0.5 gives about 0.167, hence 8 fixed steps from an empty
    // backlog, with about 0.007 carried over.
    loop.delta = std::min(seconds, LONGEST_SCALED_FRAME) * loop.scale;
    loop.unscaledNow += seconds;
    loop.now += loop.delta;

    // Taken before the fixed steps, so whatever they or the posted calls post waits for the next
    // frame, and the list stays unchanged while it is walked.
    const std::vector<Callback<>> posted = std::exchange(loop.posted, {});
    for (loop.fixedBacklog += loop.delta; loop.fixedBacklog >= Time::FIXED_DELTA_TIME;) {
        loop.fixedBacklog -= Time::FIXED_DELTA_TIME;
        Run(Phase::FixedUpdate);
    }
    for (const Callback<>& call : posted)
        Guarded(call);
    // FixedUpdate is not listed, as it ran above.
    for (const Phase phase :
         {Phase::Start, Phase::Update, Phase::Animate, Phase::LateUpdate, Phase::EndOfFrame, Phase::Destroy})
        Run(phase);
}

void FrameLoop::Post(Owner owner, std::function<void()> action)
{
    TheLoop().posted.emplace_back(std::move(owner), std::move(action));
}

} // namespace Quillby
