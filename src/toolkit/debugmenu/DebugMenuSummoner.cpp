/*
 * Turns a key press or a touch into a summon request; a press waits in a flag until the next
 * Update takes it.
 */
#include "toolkit/debugmenu/DebugMenuSummoner.h"

#include "engine/scene/Input.h"

namespace Quillby {

void DefaultDebugMenuSummoner::Awake()
{
    Input::OnKeyPress().Subscribe(this, [this](const KeyPress& press) { keyWentDown |= press.key == ACTIVATE_KEY; });
}

void DefaultDebugMenuSummoner::Update()
{
    if (std::exchange(keyWentDown, false) || Input::TouchCount() == TOUCH_AMOUNT)
        OnSummonRequested.Raise();
}

} // namespace Quillby
