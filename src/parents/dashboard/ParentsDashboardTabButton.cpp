/*
 * Draws a tab's highlight from two inputs, the active flag and the pointer, using the underline
 * and the text colour.
 */
#include "parents/dashboard/ParentsDashboardTabButton.h"

namespace Quillby {

void ParentsDashboardTabButton::Awake()
{
    // Read before anything recolours the text, as it is the colour to return to.
    defaultColor = text->Color();
    underline->SetColor(color);
    underline->SetActive(false);
    button->Pointer().OnEnter.Subscribe(this, [this] { SetHighlight(true); });
    button->Pointer().OnExit.Subscribe(this, [this] { SetHighlight(false); });
}

void ParentsDashboardTabButton::SetTabActive(bool isActive)
{
    // Set first because `SetHighlight` reads it. When the pointer leaves an active tab, true ||
    // false keeps it lit.
    isTabActive = isActive;
    SetHighlight(isActive);
}

void ParentsDashboardTabButton::SetHighlight(bool isEnabled)
{
    const bool isHighlighted = isTabActive || isEnabled;
    underline->SetActive(isHighlighted);
    text->SetColor(isHighlighted ? color : defaultColor);
}

} // namespace Quillby
