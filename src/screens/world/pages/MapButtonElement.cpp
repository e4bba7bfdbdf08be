#include "screens/world/pages/MapButtonElement.h"

#include "engine/animation/Animator.h"

namespace Quillby {

void MapButtonElement::Awake()
{
    button->SetInteractable(unlocked);
    // On the touch itself rather than its release, so that the answer comes at once.
    button->Pointer().OnDown.Subscribe(this, [this] {
        if (!unlocked)
            Q_EMIT refused();
    });
}

void MapButtonElement::SetUnlocked(bool value)
{
    unlocked = value;
    button->SetInteractable(value);
    Q_EMIT unlockedChanged();
}

void MapButtonElement::SetAnimatorBool(const QString& parameter, bool value)
{
    if (animator)
        animator->SetBool(parameter, value);
}

void MapButtonElement::SetAnimatorTrigger(const QString& trigger)
{
    if (animator)
        animator->SetTrigger(trigger);
}

} // namespace Quillby
