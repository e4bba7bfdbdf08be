/*
 * Drives timers and frame routines through simulated one-second frames and compares what their
 * callbacks wrote with an expected text. Callbacks append words to a shared trace and Seconds adds
 * a bar after each frame, so a word's place among the bars tells in which frame it ran. Reading
 * the trace also empties it.
 */
#include "toolkit/utils/Timer.h"
#include "engine/async/FrameLoop.h"
#include "engine/async/Waits.h"
#include "engine/base/Errors.h"
#include "support/LogRecorder.h"
#include "toolkit/utils/FrameCallbackService.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

class TimerTest : public testing::Test {
protected:
    Callback<> Note(const QString& word)
    {
        return {lifetime, [this, word] { trace += word; }};
    }

    /// What happens in each of that many one-second frames.
    QString Seconds(int count)
    {
        for (int i = 0; i < count; ++i) {
            FrameLoop::Step(1);
            trace += '|';
        }
        return std::exchange(trace, {});
    }

    QString trace;
    Lifetime lifetime;
};

TEST_F(TimerTest, MakesItsPasses)
{
    const LogRecorder log;
    // Time beyond a pass is dropped, not carried over: at 1.5 seconds the first pass ends in frame
    // 2 and the next counts from zero, ending in frame 4 rather than 3. A negative loop count
    // repeats without end, and the last of a fixed number of loops reports loop and then done in
    // the same frame.
    const std::vector<std::tuple<float, int, const char*>> cases{{1.5F, 0, "|done|||"},
                                                                 {1, 2, "loop|loopdone|||"},
                                                                 {1.5F, -5, "|loop||loop|"},
                                                                 {0, 3, "done||||"},
                                                                 {-1, 3, "||||"}};
    for (const auto& [duration, loops, expected] : cases) {
        Timer timer;
        timer.Start(duration, loops, Note("loop"), Note("done"));
        EXPECT_EQ(Seconds(4), expected) << duration << ", " << loops;
        timer.Stop();
    }
    EXPECT_EQ(log.Problems(), QStringList{"Timer duration should not be negative!"});
}

TEST_F(TimerTest, OneStoppedOrPausedEarlierInTheFrameDoesNotFire)
{
    Timer stopped;
    Timer paused;
    // Set up before the other two and due in the same frame, so it runs first and can still hold
    // them back.
    Timer::SetTimeout(1, {lifetime, [&] {
                              stopped.Stop();
                              paused.Pause();
                          }});
    stopped.Start(1.F, Note("stopped"));
    paused.Start(1.F, Note("paused"));
    EXPECT_EQ(Seconds(2), "||");
    paused.Resume();
    EXPECT_EQ(Seconds(1), "paused|");
}

TEST_F(TimerTest, RestartsFromItsOwnCallbackAndStopsWithItsOwner)
{
    auto owner = std::make_unique<QObject>();
    Timer timer{1};
    // The restart reuses the duration of 1 from the constructor. Its first tick comes one frame
    // later, not in the frame that restarted it.
    timer.Start({lifetime, [&] { timer.Start(-1, {owner.get(), [this] { trace += "tick"; }}, {}); }});
    EXPECT_EQ(Seconds(3), "|tick|tick|");
    owner.reset();
    EXPECT_EQ(Seconds(1), "|");
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, AStoppedRoutineIsNotResumed)
{
    const auto routine = FrameCallbackService::Instance().StartRoutine([this](QObject& owner) {
        struct Counter {
            // The trace is passed as an argument because a coroutine copies its parameters into
            // its own frame, whereas a lambda's captures end with the lambda.
            static Task<> Run(QObject&, QString* trace)
            {
                for (;; *trace += "step")
                    co_await NextFrame();
            }
        };
        return Counter::Run(owner, &trace);
    });
    EXPECT_EQ(Seconds(2), "step|step|");
    FrameCallbackService::Instance().StopRoutine(routine);
    EXPECT_EQ(Seconds(1), "|");
    EXPECT_FALSE(routine);
    // Stopping a routine that has already ended does nothing, while a handle that never referred
    // to one is an error.
    FrameCallbackService::Instance().StopRoutine(routine);
    EXPECT_THROW(FrameCallbackService::Instance().StopRoutine({}), ArgumentException);
}

} // namespace
} // namespace Quillby
