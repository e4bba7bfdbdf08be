#pragma once

// What a coroutine can await of the frame loop.

#include "engine/async/Event.h"
#include "engine/async/Task.h"

namespace Quillby {

Task<> NextFrame();
/// The end of the current frame, before objects are destroyed; between frames, the end of the next.
Task<> WaitForEndOfFrame();
/// On the scaled clock.
Task<> WaitForSeconds(float seconds);
/// On the unscaled clock.
Task<> Delay(float seconds);
/// Tests `condition` now and then once a frame. Once `owner` is gone it is not tested again, and the wait is cancelled.
Task<> WaitUntil(Owner owner, std::function<bool()> condition);

} // namespace Quillby
