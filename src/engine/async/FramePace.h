#pragma once

// How often the frame loop runs in real time. At the full rate while anything moves at it, and for a while after a
// touch; on the grid of slow motion (Time::IsFrameDue) while nothing but slow motion runs, which draws the same frames
// for half the work. While slow it runs a few frames at the full rate now and then, to see whether that is still so.

namespace Quillby {

class FramePace {
public:
    /// The grid of slow motion; a full rate at or under it never slows.
    static constexpr int SLOW_RATE = 30;

    explicit FramePace(int fullRate = 60) : fullRate(fullRate) { Wake(); }

    void SetFullRate(int framesPerSecond) { fullRate = framesPerSecond; }
    bool IsSlow() const { return isSlow; }

    /// After each frame: whether slow motion moved on in it, whether anything else changed or asked for the full rate,
    /// and its length in seconds.
    void AfterFrame(bool isOnGrid, bool isBusy, float seconds);
    /// A touch, a key or the pointer: the full rate at once, and for a while after.
    void Wake();

    /// Milliseconds to the next frame, given the loop's clock and its time scale. Slow frames fall just after each
    /// line of the grid, so that every one of them shows a new frame of slow motion.
    int Interval(double now, float timeScale) const;

private:
    void Hurry(int quietFrames);

    int fullRate;
    bool isSlow = false;
    /// Frames off the grid that changed nothing, and how many of them it takes to slow.
    int quietFrames = 0;
    int quietFramesToSlow = 0;
    float slowSeconds = 0;
};

} // namespace Quillby
