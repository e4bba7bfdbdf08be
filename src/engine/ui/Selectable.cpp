#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Quillby {

Selectable::Selectable(QQuickItem* parent) : SceneObject(parent)
{
    setActiveFocusOnTab(true);
    Pointer().OnDown.Subscribe(this, [this] { SetPressed(CanInteract()); });
    Pointer().OnUp.Subscribe(this, [this] { SetPressed(false); });
    Pointer().OnEnter.Subscribe(this, [this] { SetHovered(true); });
    Pointer().OnExit.Subscribe(this, [this] { SetHovered(false); });
}

void Selectable::SetInteractable(bool value)
{
    if (std::exchange(interactable, value) != value)
        Q_EMIT interactableChanged();
}

bool Selectable::CanInteract() const
{
    return interactable && !IsBeingDestroyed() && CanvasGroup::AllowsInteraction(*this);
}

void Selectable::SetPressed(bool value)
{
    if (std::exchange(pressed, value) != value)
        Q_EMIT pressedChanged();
}

void Selectable::SetHovered(bool value)
{
    if (std::exchange(hovered, value) != value)
        Q_EMIT hoveredChanged();
}

} // namespace Quillby
