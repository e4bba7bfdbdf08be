/*
 * Sets whether a button reacts, and matches its look to that. The face and the shadow are
 * optional: a button lacking either skips that step.
 */
#include "widgets/ConfirmButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "widgets/ShadowButton.h"

namespace Quillby::ConfirmButton {

void SetEnabled(Button* button, bool enabled)
{
    button->SetInteractable(enabled);
    if (Graphic* face = button->TargetGraphic())
        face->SetAlpha(enabled ? 1 : 0.5F);
    if (auto* shadow = button->GetComponent<ShadowButton>()) {
        shadow->EnableShadow(enabled);
        shadow->SetEnabled(enabled);
    }
}

} // namespace Quillby::ConfirmButton
