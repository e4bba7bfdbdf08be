/*
 * Turns pointer drags into displacement of the button. Picking up records which point was gripped,
 * carrying keeps that point under the pointer, and letting go starts the glide home before any
 * drop handler runs.
 */
#include "engine/ui/Draggable.h"

#include "engine/scene/Camera.h"
#include "engine/ui/Displacement.h"

namespace Quillby {

Draggable::Draggable(QQuickItem* parent) : Button(parent)
{
    // Any change of interactability ends a carry, without raising OnDropped.
    connect(this, &Selectable::interactableChanged, this, &Draggable::LetGo);
    Displacement& displacement = Displacement::Of(*this);
    displacement.OnMoved.Subscribe(this, [this, &displacement] {
        // The order stays lifted through the glide home and falls back only when the offset is
        // exactly zero, which the glide's last step sets.
        const int order = displacement.Offset().isNull() ? 0 : LIFTED_SORTING_ORDER;
        if (SortingOrder() != order)
            SetSortingOrder(order);
    });
}

void Draggable::componentComplete()
{
    Button::componentComplete();
    ListenForDrags();
    connect(this, &Draggable::canDragChanged, this, &Draggable::ListenForDrags);
}

/// Only when needed: to a plain button, a finger that slips is still a tap.
void Draggable::ListenForDrags()
{
    // While `canDrag` is off the flag stays untouched, so turning it on later still subscribes,
    // but only once. Nothing unsubscribes, hence the check in PickUp.
    if (!canDrag || std::exchange(isListening, true))
        return;
    Drag().OnBegin.Subscribe(this, &Draggable::PickUp);
    Drag().OnDrag.Subscribe(this, &Draggable::Carry);
    Drag().OnEnd.Subscribe(this, &Draggable::Drop);
}

void Draggable::PickUp(const PointerEvent& pointer)
{
    if (!canDrag || !CanInteract())
        return;
    // Taken from where the press began, not from where the drag was noticed, so the item does not
    // slip under the pointer.
    grip = mapFromScene(Camera::WorldToWindow(pointer.pressPosition));
    dragging = true;
    Q_EMIT draggingChanged();
    OnPickedUp.Raise();
}

void Draggable::Carry(const PointerEvent& pointer)
{
    if (!dragging)
        return;
    Displacement& displacement = Displacement::Of(*this);
    displacement.JumpTo(displacement.OffsetToReach(Camera::WorldToWindow(pointer.position), grip));
    OnCarried.Raise(pointer.position);
}

void Draggable::Drop(const PointerEvent& pointer)
{
    // The glide home has already begun here, so a handler's own JumpTo or GlideTo replaces it.
    if (LetGo())
        OnDropped.Raise(pointer.position);
}

bool Draggable::LetGo()
{
    if (!std::exchange(dragging, false))
        return false;
    Displacement::Of(*this).GlideTo({}, {});
    Q_EMIT draggingChanged();
    return true;
}

} // namespace Quillby
