/*
 * Each click flips the state, updates the toggle button and then raises OnClick, so listeners find
 * the button already changed.
 */
#include "widgets/ButtonSingleToggleController.h"

namespace Quillby {

void ButtonSingleToggleController::Awake()
{
    toggleButton->GetButton()->OnClick.Subscribe(this, &ButtonSingleToggleController::SwitchButton);
}

void ButtonSingleToggleController::SwitchButton()
{
    isActive = !isActive;
    toggleButton->ActivateButton(isActive);
    OnClick.Raise(isActive);
}

} // namespace Quillby
