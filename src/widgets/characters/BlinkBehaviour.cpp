#include "widgets/characters/BlinkBehaviour.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/RandomSource.h"

namespace Quillby {

void BlinkBehaviour::WaitToBlink()
{
    const auto blink = [this] {
        // Eyes left alone for a long while stay open.
        if (!Time::IsIdle())
            animator->SetTrigger(BLINK);
        WaitToBlink();
    };
    blinkTimer.Start(RandomSource::Range(minDelay, maxDelay), {this, blink});
}

} // namespace Quillby
