#pragma once

#include "engine/scene/PointerEvents.h"

class QEvent;
class QQuickItem;

namespace Quillby {

class SceneObject;

/// Turns Qt's mouse events, real or made from a touch, into one scene object's pointer and drag events.
class PointerTracker {
public:
    explicit PointerTracker(SceneObject& object) : object(object) {}

    /// True when the event was the tracker's to handle.
    bool Handle(QEvent& event);
    /// Watches an event on its way to `child`; true when a drag has taken it.
    bool Intercept(const QQuickItem& child, QEvent& event);
    /// Ends the press or drag under way, without a click.
    void Release();
    bool HasListeners() const;

    PointerEvents pointer;
    DragEvents drag;

private:
    void Press(const QEvent& event);
    void Move(const QEvent& event);
    void Raise(const Event<const PointerEvent&>& notice) const;

    SceneObject& object;
    PointerEvent current;
    bool isPressed = false;
    bool isDragging = false;
};

} // namespace Quillby
