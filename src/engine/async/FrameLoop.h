#pragma once

// The frame loop and its clock. The Engine steps it from a timer; tests step it by hand.
//
// A frame runs: the fixed steps that are due; posted calls and finished waits; the per-frame step; animation; the late
// step; end-of-frame waits; deferred destruction. What any of them throws is logged, and the frame goes on.

#include "engine/async/Event.h"

namespace Quillby {

namespace Time {

inline constexpr float FIXED_DELTA_TIME = 0.02F;

/// The length of the current frame in seconds, multiplied by the time scale.
float DeltaTime();
float UnscaledDeltaTime();
/// Seconds since the start, on the scaled clock.
double Now();
double UnscaledNow();
qint64 FrameCount();
float TimeScale();
void SetTimeScale(float scale);
/// The grid of slow motion, in frames a second.
inline constexpr int SLOW_RATE = 30;
/// Whether motion shown at `framesPerSecond` shows a new frame in this one; always for 0. Rates of up to SLOW_RATE are
/// counted on one grid of that many frames a second, so that all the slow motion on a screen repaints in the same
/// frames. Asking for a rate over the grid's, or for 0, asks for the full rate.
bool IsFrameDue(float framesPerSecond);
/// What moves in every frame, such as a tween, says so in each frame that it moves, so that the frame loop runs at its
/// full rate from the first of them.
void AskFullRate();
/// Whether motion in the latest frame asked for the full rate.
bool WantsFullRate();
/// Whether the app has been left alone for a long while: no touch, key or pointer. Ambient motion (slow loops, glints,
/// blinks, fidgets, nudges) then comes to a stop where it can, and goes on at the next touch; all else plays.
bool IsIdle();

} // namespace Time

namespace FrameLoop {

/// The phases of a frame, in order.
enum class Phase { FixedUpdate, Start, Update, Animate, LateUpdate, EndOfFrame, Destroy };

Event<>& On(Phase phase);
Event<bool>& OnPause();
Event<bool>& OnFocus();
Event<>& OnQuit();

void Step(float seconds);
/// The engine says when the app is left alone; tests may too.
void SetIdle(bool idle);

/// Calls `action` early in the next frame.
void Post(Owner owner, std::function<void()> action);

} // namespace FrameLoop

/// Held while something is under way outside the frame loop, such as a transfer. The tests' clock waits for it.
class PendingWork {
public:
    PendingWork() { ++count; }
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork() { --count; }

    static bool Any() { return count > 0; }

private:
    static inline int count = 0;
};

} // namespace Quillby
