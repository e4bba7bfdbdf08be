/*
 * Lets an object interact unless a group among itself and its ancestors is switched off.
 */
#include "engine/ui/CanvasGroup.h"

namespace Quillby {

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
        // An inner group that is on cannot undo an outer one that is off.
        if (const auto* group = qobject_cast<const CanvasGroup*>(holder); group && !group->interactable)
            return false;
    }
    return true;
}

void CanvasGroup::SetInteractable(bool value)
{
    if (std::exchange(interactable, value) != value)
        Q_EMIT interactableChanged();
}

} // namespace Quillby
