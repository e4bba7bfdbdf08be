/*
 * Keeps the pressed, hovered and interactable states of a control, announcing each only when it
 * changes, and finds the next control in a given direction for moving the focus.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace Quillby {

Selectable::Selectable(QQuickItem* parent) : SceneObject(parent)
{
    setActiveFocusOnTab(true);
    // A press on a control that cannot interact does not show, while a release clears the state in
    // either case.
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

Selectable* Selectable::FindNeighbour(Vector2 direction) const
{
    Selectable* nearest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (Selectable* other : Scene::Stage()->GetComponentsInChildren<Selectable>()) {
        const Vector2 way(other->WorldRect().center() - WorldRect().center());
        // Within 45 degrees of `direction`, which must have unit length: for straight up, a way of
        // (30, 40) gives 0.8 and counts, (40, 30) gives 0.6 and does not. The control itself has a
        // zero way, gives 0 and drops out.
        const bool liesThatWay = Vector2::dotProduct(way.normalized(), direction) > M_SQRT1_2;
        if (liesThatWay && way.length() < shortest && !isAncestorOf(other) && other->activeFocusOnTab() &&
            other->CanInteract() && other->IsReachable()) {
            nearest = other;
            shortest = way.length();
        }
    }
    return nearest;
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
