/*
 * Keeps one toggle button on by its index. Awake shows the initial choice before it subscribes to
 * clicks, and each click passes through SwitchButton.
 */
#include "widgets/ButtonMultiToggleController.h"

namespace Quillby {

void ButtonMultiToggleController::Awake()
{
    SwitchButton(currentActiveButton);
    // The index is captured by value, so it stands for the button's place at Awake.
    for (int i = 0; i < toggleButtons.size(); ++i)
        toggleButtons[i]->GetButton()->OnClick.Subscribe(this, [this, i] { SwitchButton(i); });
}

void ButtonMultiToggleController::SwitchButton(int buttonIndex)
{
    currentActiveButton = buttonIndex;
    for (int i = 0; i < toggleButtons.size(); ++i)
        toggleButtons[i]->ActivateButton(i == buttonIndex);
}

void ButtonMultiToggleController::SwitchAll(bool isActive)
{
    for (ToggleButton* toggle : std::as_const(toggleButtons))
        toggle->ActivateButton(isActive);
}

} // namespace Quillby
