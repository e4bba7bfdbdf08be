#pragma once

// The state of the pointer and the keyboard, whichever object they go to.

#include "engine/async/Event.h"
#include "engine/base/Types.h"

class QEvent;

namespace Quillby {

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    /// What the key types, if anything.
    QString text;
};

namespace Input {

/// In the world.
Vector2 PointerPosition();
bool IsPointerDown();
/// Where each finger on the screen is, in the world.
const QList<Vector2>& Touches();
inline int TouchCount()
{
    return static_cast<int>(Touches().size());
}

Event<const KeyPress&>& OnKeyPress();
/// Any key press, pointer press or movement, or touch.
Event<>& OnActivity();

/// The engine passes every event of the window through here.
void Observe(const QEvent& event);

} // namespace Input
} // namespace Quillby
