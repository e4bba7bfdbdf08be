/*
 * Turns four pointer events into shadow changes: down and enter hide it, up and exit show it, and
 * the latest event wins.
 */
#include "widgets/ShadowButton.h"

namespace Quillby {

void ShadowButton::Awake()
{
    const auto show = [this](bool shown) {
        return [this, shown] {
            // Read at each event, so switching the behaviour off works without unsubscribing.
            if (IsEnabled())
                EnableShadow(shown);
        };
    };
    PointerEvents& pointer = Object()->Pointer();
    pointer.OnDown.Subscribe(this, show(false));
    pointer.OnUp.Subscribe(this, show(true));
    pointer.OnEnter.Subscribe(this, show(false));
    pointer.OnExit.Subscribe(this, show(true));
}

void ShadowButton::EnableShadow(bool enable)
{
    if (shadow)
        shadow->SetShown(enable);
}

} // namespace Quillby
