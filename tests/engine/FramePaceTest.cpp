#include "engine/async/FramePace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace Quillby {
namespace {

/// Runs the loop as the engine's timer would, at the intervals that the pace asks for. `moves` says whether something
/// moving at the full rate changes the frame that ends at a time; the engine can tell only off the grid. `slowMoves`
/// says the same of slow motion, which changes only frames on the grid.
struct Loop {
    FramePace pace;
    double now = 0;
    std::function<bool(double)> moves = [](double) { return false; };
    std::function<bool(double)> slowMoves = [](double) { return false; };

    /// Seconds of frames; how many of them were slow.
    int Run(double seconds)
    {
        int slowFrames = 0;
        for (const double end = now + seconds; now < end;) {
            const double before = now;
            now += pace.Interval(now, 1) / 1000.0;
            const bool isOnGrid = std::floor(now * FramePace::SLOW_RATE) != std::floor(before * FramePace::SLOW_RATE);
            slowFrames += pace.IsSlow() ? 1 : 0;
            const bool hasChanged = moves(now) || (isOnGrid && slowMoves(now));
            pace.AfterFrame(isOnGrid, !isOnGrid && moves(now), hasChanged, static_cast<float>(now - before));
        }
        return slowFrames;
    }
};

TEST(FramePace, SlowsOnlyAfterASecondWithNothingButSlowMotion)
{
    Loop loop;
    EXPECT_EQ(loop.Run(0.8), 0);
    loop.Run(0.3);
    EXPECT_TRUE(loop.pace.IsSlow());
    // Every slow frame crosses a line of the grid, and only one.
    const double start = loop.now;
    const int frames = loop.Run(3);
    EXPECT_NEAR(frames, 3 * FramePace::SLOW_RATE, 6) << "with a look at the full rate each second";
    EXPECT_GE(loop.now - start, 3);
}

TEST(FramePace, KeepsTheFullRateWhileAnythingMovesAtIt)
{
    Loop loop;
    loop.moves = [](double) { return true; };
    EXPECT_EQ(loop.Run(5), 0);

    FramePace slowScreen(FramePace::SLOW_RATE);
    for (int frame = 0; frame < 300; ++frame)
        slowScreen.AfterFrame(frame % 2 == 0, false, false, 1.0F / FramePace::SLOW_RATE);
    EXPECT_FALSE(slowScreen.IsSlow()) << "a full rate no faster than the grid";
}

TEST(FramePace, GoesBackToTheFullRateAtATouchAndWithinASecondOfMotionThatStartsUnseen)
{
    Loop loop;
    loop.Run(2);
    ASSERT_TRUE(loop.pace.IsSlow());
    loop.pace.Wake();
    EXPECT_FALSE(loop.pace.IsSlow());
    EXPECT_EQ(loop.Run(0.8), 0);

    loop.Run(2);
    ASSERT_TRUE(loop.pace.IsSlow());
    const double start = loop.now;
    loop.moves = [start](double time) { return time > start; };
    loop.Run(1.2);
    EXPECT_FALSE(loop.pace.IsSlow());
    EXPECT_EQ(loop.Run(2), 0);
}

TEST(FramePace, IsIdleOnceLeftAloneForLongWhateverMoves)
{
    Loop loop;
    loop.moves = [](double time) { return time < 5; };
    loop.Run(FramePace::IDLE_SECONDS - 1);
    EXPECT_FALSE(loop.pace.IsIdle());
    loop.Run(1.5);
    EXPECT_TRUE(loop.pace.IsIdle()) << "motion is not a touch";
    loop.pace.Wake();
    EXPECT_FALSE(loop.pace.IsIdle());
    loop.Run(FramePace::IDLE_SECONDS - 1);
    EXPECT_FALSE(loop.pace.IsIdle());
}

TEST(FramePace, RunsStillWhileIdleAndUnchangedAndAtTheFullRateAsSoonAsAnythingChanges)
{
    Loop loop;
    loop.slowMoves = [](double time) { return time < FramePace::IDLE_SECONDS + 2; };
    loop.Run(FramePace::IDLE_SECONDS + 2);
    EXPECT_FALSE(loop.pace.IsStill()) << "while slow motion goes on";
    loop.Run(1);
    EXPECT_TRUE(loop.pace.IsStill());
    EXPECT_NEAR(loop.Run(3), 3 * FramePace::STILL_RATE, 2) << "with no look at the full rate";

    const double start = loop.now;
    loop.moves = [start](double time) { return time > start; };
    loop.Run(0.15);
    EXPECT_FALSE(loop.pace.IsSlow());
}

TEST(FramePace, WaitsForTheNextLineOfTheGridOnTheScaledClock)
{
    FramePace pace;
    EXPECT_EQ(pace.Interval(0.01, 1), 16);
    for (int frame = 0; frame < 200; ++frame)
        pace.AfterFrame(frame % 2 == 0, false, true, 1.0F / 60);
    ASSERT_TRUE(pace.IsSlow());
    EXPECT_EQ(pace.Interval(0.01, 1), 25);
    EXPECT_EQ(pace.Interval(0.01, 0.5F), 48);
    EXPECT_EQ(pace.Interval(0.01, 0), 33);
}

} // namespace
} // namespace Quillby
