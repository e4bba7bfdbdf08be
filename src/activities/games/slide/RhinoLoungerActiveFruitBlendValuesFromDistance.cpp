#include "activities/games/slide/RhinoLoungerActiveFruitBlendValuesFromDistance.h"

namespace Quillby {

namespace {

/// Unlike Position, this follows an object that is being dragged.
Vector2 CentreOf(const SceneObject& object)
{
    return Vector2{object.WorldRect().center()};
}

float Share(float moved, float full)
{
    return qFuzzyIsNull(full) ? 0 : moved / full;
}

} // namespace

void RhinoLoungerActiveFruitBlendValuesFromDistance::SetActiveFruit(SceneObject* fruit)
{
    if (!fruit)
        return UnsetActiveFruit();
    movingTransform = fruit;
    full = -CentreOf(*referenceTransform);
    initial = lastPosition = CentreOf(*fruit);
    SetEnabled(true);
}

void RhinoLoungerActiveFruitBlendValuesFromDistance::UnsetActiveFruit()
{
    SetEnabled(false);
    movingTransform.clear();
    animator->SetFloat("x", 0);
    animator->SetFloat("y", 0);
}

void RhinoLoungerActiveFruitBlendValuesFromDistance::Update()
{
    if (!movingTransform)
        return;
    const Vector2 position = CentreOf(*movingTransform);
    if (std::exchange(lastPosition, position) == position)
        return;
    animator->SetFloat("x", Share(position.x() - initial.x(), full.x()));
    if (shouldApplyY)
        animator->SetFloat("y", Share(position.y() - initial.y(), full.y()));
}

} // namespace Quillby
