/*
 * Drives coroutines, timed waits and events by hand, without a scene. A TaskSource stands for a
 * reply that arrives when the test says so, and FrameLoop::Step passes the frames. The small
 * coroutines write to a list that the test owns, so it shows who was resumed, released or handed
 * an exception, and in which order.
 */
#include "engine/async/FrameLoop.h"
#include "engine/async/Waits.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "support/Printers.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

Task<int> Upload(Task<> reply, QStringList* trace)
{
    co_await reply;
    *trace << "saved";
    co_return 7;
}

Task<> FailLater()
{
    // Fails a frame later, so that the caller has had the chance to await the task, or not to.
    co_await NextFrame();
    throw Exception("broken");
}

struct Screen : QObject {
    Task<> Run(Task<> reply, QStringList* trace)
    {
        const auto overlay = qScopeGuard([trace] { *trace << "released"; });
        *trace << QString::number(co_await Upload(reply, trace));
    }
};

Task<> Watch(Task<> task, QStringList* trace)
{
    try {
        co_await task;
    } catch (const std::exception& error) {
        *trace << error.what();
    }
}

TEST(Task, ResumesItsAwaiterWithTheResult)
{
    QStringList trace;
    const TaskSource<> reply;
    Screen screen;
    const Task<> task = screen.Run(reply.GetTask(), &trace);
    EXPECT_FALSE(task.IsDone());
    reply.SetResult();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(trace, (QStringList{"saved", "7", "released"}));
}

TEST(Task, EndsWithItsOwnerWhileWhatItAwaitedRunsOn)
{
    QStringList trace;
    const TaskSource<> reply;
    auto screen = std::make_unique<Screen>();
    Watch(screen->Run(reply.GetTask(), &trace), &trace);
    // Run is a member of the screen and is released with it, whereas Upload is a free function and
    // goes on to write "saved". Its result has no taker any more. Watch learns of the loss as an
    // exception, and only after that.
    screen.reset();
    reply.SetResult();
    FrameLoop::Step(0);
    EXPECT_EQ(trace, (QStringList{"released", "saved", "The task's owner is gone"}));
}

TEST(Task, LogsOnlyTheExceptionThatNobodyAwaits)
{
    QStringList logged;
    QStringList caught;
    // Declared after the lists, so it ends the subscription before they go.
    const Lifetime listening;
    Log::OnMessage().Subscribe(listening, [&](const LogMessage& message) { logged << message.text; });
    FailLater();
    Watch(FailLater(), &caught);
    FrameLoop::Step(0);
    EXPECT_EQ(logged, QStringList{"broken"});
    EXPECT_EQ(caught, QStringList{"broken"});
}

TEST(Waits, FollowTheirClocks)
{
    // The time scale is shared by everything that runs, so it is set back to 1 below. At 0 the
    // scaled wait gains nothing from the first two steps, while the unscaled one passes 0.1 at
    // 0.12.
    Time::SetTimeScale(0);
    const Task<> scaled = WaitForSeconds(0.1F);
    const Task<> unscaled = Delay(0.1F);
    const Task<> endOfFrame = WaitForEndOfFrame();
    FrameLoop::Step(0.06F);
    EXPECT_TRUE(endOfFrame.IsDone());
    EXPECT_FALSE(unscaled.IsDone());
    FrameLoop::Step(0.06F);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    Time::SetTimeScale(1);
    FrameLoop::Step(0.11F);
    EXPECT_TRUE(scaled.IsDone());
}

TEST(Event, WalksASnapshotAndSkipsOwnersThatWentMeanwhile)
{
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<QObject>();
    const QObject survivor;
    QStringList trace;
    event->Subscribe(&survivor, [&] {
        event->Subscribe(&survivor, [&] { trace << "late"; });
        doomed.reset();
        // Deletes the event while it is still being raised. The walk has to go on over its own
        // copy of the handlers: it reaches the third, skips the one whose owner has gone and does
        // not see the one just added.
        event.reset();
    });
    event->Subscribe(doomed.get(), [&] { trace << "doomed"; });
    event->Subscribe(&survivor, [&](int value) { trace << QString::number(value); });
    event->Raise(3);
    EXPECT_EQ(trace, QStringList{"3"});
}

} // namespace
} // namespace Quillby
