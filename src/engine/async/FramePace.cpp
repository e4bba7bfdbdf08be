#include "engine/async/FramePace.h"

#include <cmath>

namespace Quillby {
namespace {

/// Off-grid frames of the full rate, about a second's worth, that must change nothing after a touch before it slows.
constexpr int SETTLING_FRAMES = 30;
/// How often a slow loop looks again at the full rate, and for how many off-grid frames.
constexpr float LOOK_SECONDS = 1;
constexpr int LOOKING_FRAMES = 3;
/// Unchanged slow frames, half a second's worth, after which an idle loop runs still.
constexpr int STILL_FRAMES = 15;

} // namespace

void FramePace::AfterFrame(bool isOnGrid, bool isBusy, bool hasChanged, float seconds)
{
    aloneSeconds += seconds;
    if (fullRate <= Time::SLOW_RATE)
        return Hurry(SETTLING_FRAMES);
    if (isBusy)
        return Hurry(SETTLING_FRAMES);
    if (isStill) {
        // Whatever changes now has just begun, and may move at any rate.
        if (hasChanged)
            Hurry(LOOKING_FRAMES);
        return;
    }
    if (isSlow) {
        unchangedFrames = hasChanged ? 0 : unchangedFrames + 1;
        if (IsIdle() && unchangedFrames >= STILL_FRAMES) {
            isStill = true;
            return;
        }
        if ((slowSeconds += seconds) >= LOOK_SECONDS)
            Hurry(LOOKING_FRAMES);
        return;
    }
    if (!isOnGrid && ++quietFrames >= quietFramesToSlow) {
        isSlow = true;
        slowSeconds = 0;
    }
}

void FramePace::SetFullRate(int framesPerSecond)
{
    fullRate = framesPerSecond;
    Hurry(SETTLING_FRAMES);
}

void FramePace::Wake()
{
    aloneSeconds = 0;
    Hurry(SETTLING_FRAMES);
}

void FramePace::Hurry(int quietFramesNeeded)
{
    isSlow = false;
    isStill = false;
    unchangedFrames = 0;
    quietFrames = 0;
    quietFramesToSlow = quietFramesNeeded;
}

int FramePace::Interval(double now, float timeScale) const
{
    const int rate = isStill ? STILL_RATE : isSlow ? Time::SLOW_RATE : fullRate;
    if (!isSlow || timeScale <= 0)
        return 1000 / rate;
    // A line of the still grid is one of the slow grid's too.
    const double toNextLine = (std::floor(now * rate) + 1) / rate - now;
    // A millisecond past the line, so that a timer that fires early still crosses it.
    return static_cast<int>(std::ceil(toNextLine / timeScale * 1000)) + 1;
}

} // namespace Quillby
