/*
 * Fires the blink trigger after a random delay between minDelay and maxDelay, then starts waiting
 * again.
 */
#include "screens/widgets/characters/BlinkBehaviour.h"

#include "engine/base/RandomSource.h"

namespace Quillby {

void BlinkBehaviour::WaitToBlink()
{
    const auto blink = [this] {
        animator->SetTrigger(BLINK);
        WaitToBlink();
    };
    blinkTimer.Start(RandomSource::Range(minDelay, maxDelay), {this, blink});
}

} // namespace Quillby
