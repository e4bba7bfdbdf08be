/*
 * Turns the mouse events of one scene object into press, click and drag notices. Handle takes
 * events sent to the object itself, while Intercept watches those bound for its children so that a
 * drag can begin on them. Both record the press through Press and feed Move, which decides when a
 * drag begins; Release closes whatever is under way.
 */
#include "engine/scene/PointerTracker.h"

#include "engine/base/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"

#include <QMouseEvent>

namespace Quillby {
namespace {

/// In world units. Generous, because a small child's finger slips during a tap.
constexpr float DRAG_THRESHOLD = 14;

Vector2 WorldPosition(const QEvent& event)
{
    return Camera::WindowToWorld(static_cast<const QSinglePointEvent&>(event).scenePosition());
}

} // namespace

bool PointerTracker::Handle(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        Press(event);
        isPressed = true;
        Raise(pointer.OnDown);
        break;
    case QEvent::MouseButtonDblClick: break;
    case QEvent::MouseMove: Move(event); break;
    case QEvent::MouseButtonRelease: {
        // Decided before Release, which clears both flags, yet raised after it, so that OnUp comes
        // before OnClick.
        current.position = WorldPosition(event);
        // Something may have opened over the object, or hidden it, while it was held.
        const bool isClick =
            isPressed && !isDragging && object.isVisible() && object.ContainsWorldPoint(current.position);
        Release();
        if (isClick)
            Raise(pointer.OnClick);
        break;
    }
    case QEvent::HoverEnter: Raise(pointer.OnEnter); break;
    case QEvent::HoverLeave: Raise(pointer.OnExit); break;
    case QEvent::Wheel:
        if (!object.BlocksInput())
            return false;
        break;
    default: return false;
    }
    event.accept();
    return true;
}

bool PointerTracker::Intercept(const QQuickItem& child, QEvent& event)
{
    // Only notes where the press began; isPressed stays false, so a press on a child raises no
    // OnDown here.
    if (event.type() == QEvent::MouseButtonPress)
        Press(event);
    if (event.type() != QEvent::MouseMove || child.keepMouseGrab())
        return false;
    // A draggable scene object nearer to the child has the first claim on the drag.
    for (const QQuickItem* item = &child; item && item != &object; item = item->parentItem()) {
        if (item->filtersChildMouseEvents() && qobject_cast<const SceneObject*>(item))
            return false;
    }
    Move(event);
    return isDragging;
}

void PointerTracker::Release()
{
    object.setKeepMouseGrab(false);
    // Each flag is cleared before its notice, so a handler that calls Release again raises nothing
    // twice.
    if (std::exchange(isPressed, false))
        Raise(pointer.OnUp);
    if (std::exchange(isDragging, false))
        Raise(drag.OnEnd);
}

bool PointerTracker::HasListeners() const
{
    return object.filtersChildMouseEvents() || pointer.OnDown.HasSubscribers() || pointer.OnClick.HasSubscribers();
}

void PointerTracker::Press(const QEvent& event)
{
    current = {.position = WorldPosition(event), .pressPosition = WorldPosition(event)};
}

void PointerTracker::Move(const QEvent& event)
{
    // After a touch, Qt sends a move without a button to where the mouse was last.
    if (!static_cast<const QSinglePointEvent&>(event).buttons().testFlag(Qt::LeftButton))
        return;
    const Vector2 position = WorldPosition(event);
    if (!isDragging) {
        // A slip of 10 across and 9 down is about 13.5 units and stays a tap; 10 and 10 is about
        // 14.1 and begins a drag.
        if (!object.filtersChildMouseEvents() || (position - current.pressPosition).length() < DRAG_THRESHOLD)
            return;
        // Takes the pointer from the child that had it, and keeps a surrounding item from taking
        // it in turn.
        object.grabMouse();
        object.setKeepMouseGrab(true);
        isDragging = true;
        Raise(drag.OnBegin);
    }
    // Moves below the threshold leave current alone, so the first OnDrag, which directly follows
    // OnBegin, carries the whole distance from the press.
    current.delta = position - current.position;
    current.position = position;
    Raise(drag.OnDrag);
}

void PointerTracker::Raise(const Event<const PointerEvent&>& notice) const
{
    // Subscribers get a copy, so one that causes a Release or a new press does not change what the
    // others see.
    if (!object.IsBeingDestroyed())
        Guarded([&] { notice.Raise(PointerEvent{current}); });
}

} // namespace Quillby
