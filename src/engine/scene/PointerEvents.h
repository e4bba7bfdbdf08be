#pragma once

// What a scene object hears of the mouse, or of the first finger down.

#include "engine/async/Event.h"
#include "engine/base/Types.h"

namespace Quillby {

/// Positions and movements are in world units, y up.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    /// The movement since the previous notice of this drag.
    Vector2 delta;
};

struct PointerEvents {
    Event<const PointerEvent&> OnDown;
    /// Follows every OnDown, also when a drag or a scroll view takes the pointer away.
    Event<const PointerEvent&> OnUp;
    Event<const PointerEvent&> OnClick;
    Event<const PointerEvent&> OnEnter;
    Event<const PointerEvent&> OnExit;
};

/// A drag may start on the object or on any descendant that is not itself draggable; that one then gets no click.
struct DragEvents {
    Event<const PointerEvent&> OnBegin;
    Event<const PointerEvent&> OnDrag;
    /// Follows every OnBegin, however the drag ends.
    Event<const PointerEvent&> OnEnd;
};

} // namespace Quillby
