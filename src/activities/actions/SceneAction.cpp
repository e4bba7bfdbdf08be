/*
 * Works out where an object is seen, as its origin in the world or as its anchored position plus
 * its displacement.
 */
#include "activities/actions/SceneAction.h"

#include "engine/ui/Displacement.h"

namespace Quillby::StateMachineExtentions {

Vector3 ShownPosition(SceneObject& object, bool anchored)
{
    if (!anchored)
        return object.TransformPoint({});
    const QPointF offset = Displacement::Of(object).Offset();
    // The offset's y runs the opposite way to anchored positions: (10, 20) adds (10, -20).
    return Vector3(object.AnchoredPosition() + Vector2(QPointF(offset.x(), -offset.y())));
}

} // namespace Quillby::StateMachineExtentions
