#include "engine/async/FramePace.h"

#include <cmath>

namespace Quillby {
namespace {

/// Off-grid frames of the full rate, about a second's worth, that must change nothing after a touch before it slows.
constexpr int SETTLING_FRAMES = 30;
/// How often a slow loop looks again at the full rate, and for how many off-grid frames.
constexpr float LOOK_SECONDS = 1;
constexpr int LOOKING_FRAMES = 3;

} // namespace

void FramePace::AfterFrame(bool isOnGrid, bool isBusy, float seconds)
{
    if (fullRate <= SLOW_RATE)
        return Hurry(SETTLING_FRAMES);
    if (isBusy)
        return Hurry(SETTLING_FRAMES);
    if (isSlow) {
        if ((slowSeconds += seconds) >= LOOK_SECONDS)
            Hurry(LOOKING_FRAMES);
        return;
    }
    if (!isOnGrid && ++quietFrames >= quietFramesToSlow) {
        isSlow = true;
        slowSeconds = 0;
    }
}

void FramePace::Wake()
{
    Hurry(SETTLING_FRAMES);
}

void FramePace::Hurry(int quietFramesNeeded)
{
    isSlow = false;
    quietFrames = 0;
    quietFramesToSlow = quietFramesNeeded;
}

int FramePace::Interval(double now, float timeScale) const
{
    if (!isSlow || timeScale <= 0)
        return 1000 / (isSlow ? SLOW_RATE : fullRate);
    const double toNextLine = (std::floor(now * SLOW_RATE) + 1) / SLOW_RATE - now;
    // A millisecond past the line, so that a timer that fires early still crosses it.
    return static_cast<int>(std::ceil(toNextLine / timeScale * 1000)) + 1;
}

} // namespace Quillby
