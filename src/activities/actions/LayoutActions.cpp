/*
 * Actions that do their work on entry: they read the camera, the pointer or the scene, then change
 * an object, raise an event or store a result in a machine variable. Only the pointer action can
 * stay active and repeat its reading.
 */
#include "activities/actions/LayoutActions.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Input.h"

namespace Quillby::StateMachineExtentions {

void SetSortingOrderLayer::OnEnter()
{
    if (target)
        target->SetSortingOrder(sortingOrderLayer);
}

void CheckAspectRatio::OnEnter()
{
    Raise(Camera::Aspect() >= threshold ? widescreen : tablet);
}

void ScaleObjectIfWideScreen::OnEnter()
{
    // Both factors default to 0, which collapses the object, so a side that should keep its size
    // needs 1.
    const float factor = Camera::Aspect() > scaleTreshhold ? overThresholdScale : underThresholdScale;
    if (objectToScale)
        objectToScale->SetLocalScale(objectToScale->LocalScale() * factor);
}

void GetSiblingIndex::OnEnter()
{
    if (Target())
        Variable(storeResult).Set(Target()->SiblingIndex());
}

void GetInitialPosition::OnEnter()
{
    // A sibling index of 2 picks the root's child at index 2; an index past the last child stores
    // null.
    if (Target() && initialPositionRoot)
        Variable(storeResult).Set(initialPositionRoot->Children().value(Target()->SiblingIndex()));
}

void GetRectDistance::OnEnter()
{
    if (Target() && target)
        Variable(storeResult).Set(ShownPosition(*Target(), true).distanceToPoint(ShownPosition(*target, true)));
}

void GetDistanceToVector::OnEnter()
{
    if (Target())
        Variable(storeResult).Set(ShownPosition(*Target(), false).distanceToPoint(target));
}

void GetMousePosition::OnEnter()
{
    // The first reading is taken at once, so the variable is set even when the action does not
    // hold.
    OnUpdate(0);
    if (everyFrame)
        Hold();
}

void GetMousePosition::OnUpdate(float /*deltaTime*/)
{
    const Vector2 fraction = Camera::WorldToViewport(Input::PointerPosition());
    // A view of 16 by 9 units at 100 pixels per unit is 1600 by 900 pixels, so the fraction (0.5,
    // 0.5) becomes (800, 450).
    const Vector2 pixels = Camera::Size() * static_cast<float>(Camera::PixelsPerUnit());
    Variable(mousePosition).Set(Vector3(normalize ? fraction : fraction * pixels));
}

} // namespace Quillby::StateMachineExtentions
