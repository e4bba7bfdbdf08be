#pragma once

#include "engine/async/FrameLoop.h"

// How often the frame loop runs in real time. At the full rate while anything moves at it, and for a while after a
// touch; on the grid of slow motion (Time::IsFrameDue) while nothing but slow motion runs, which draws the same frames
// for half the work. While slow it runs a few frames at the full rate now and then, to see whether that is still so.
// It also tells when the app has been left alone long enough for ambient motion to stop (Time::IsIdle); once nothing
// changes then, it runs still slower, and looks at the full rate as soon as anything does.

namespace Quillby {

class FramePace {
public:
    /// While idle and unchanged: enough for the app's own work to go on, and to notice what starts.
    static constexpr int STILL_RATE = 10;

    /// How long after the latest touch, key or pointer move ambient motion stops. Whoever has not touched the window
    /// for this long is not watching it closely, and every frame of motion that nobody watches is work for nothing.
    static constexpr float IDLE_SECONDS = 20;

    explicit FramePace(int fullRate = 60) : fullRate(fullRate) { Wake(); }

    /// At or under the grid of slow motion (Time::SLOW_RATE), it never slows. A new rate is taken at once, but is no
    /// touch: the time alone goes on.
    void SetFullRate(int framesPerSecond);
    /// Slow, or still slower.
    bool IsSlow() const { return isSlow; }
    bool IsStill() const { return isStill; }
    bool IsIdle() const { return aloneSeconds >= IDLE_SECONDS; }

    /// After each frame: whether slow motion moved on in it, whether anything else changed or asked for the full rate,
    /// whether anything at all changed, and its length in seconds.
    void AfterFrame(bool isOnGrid, bool isBusy, bool hasChanged, float seconds);
    /// A touch, a key or the pointer: the full rate at once, and for a while after; no longer idle.
    void Wake();

    /// Milliseconds to the next frame, given the loop's clock and its time scale. Slow frames fall just after each
    /// line of the grid, so that every one of them shows a new frame of slow motion.
    int Interval(double now, float timeScale) const;

private:
    void Hurry(int quietFrames);

    int fullRate;
    bool isSlow = false;
    bool isStill = false;
    /// Slow frames in a row that changed nothing.
    int unchangedFrames = 0;
    /// Frames off the grid that changed nothing, and how many of them it takes to slow.
    int quietFrames = 0;
    int quietFramesToSlow = 0;
    float slowSeconds = 0;
    float aloneSeconds = 0;
};

} // namespace Quillby
