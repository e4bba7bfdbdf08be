/*
 * Keeps the latest pointer and touch state in file-level variables, which Observe updates from the
 * window's events. The state is written before OnActivity is raised, so its subscribers read the
 * new positions.
 */
#include "engine/scene/Input.h"

#include "engine/scene/Camera.h"

#include <QKeyEvent>

namespace Quillby::Input {
namespace {

Vector2 pointerPosition;
bool isPointerDown = false;
QList<Vector2> touches;

void ObserveTouch(const QTouchEvent& event)
{
    // Rebuilt from scratch for each event; lifted fingers are left out, and a cancelled touch
    // leaves none.
    touches.clear();
    for (const QEventPoint& point : event.points()) {
        if (point.state() != QEventPoint::Released && event.type() != QEvent::TouchCancel)
            touches << Camera::WindowToWorld(point.scenePosition());
    }
    isPointerDown = !touches.isEmpty();
    // The first finger acts as the pointer. When the last one lifts, the pointer stays where it
    // was.
    pointerPosition = touches.value(0, pointerPosition);
}

} // namespace

Vector2 PointerPosition()
{
    return pointerPosition;
}
bool IsPointerDown()
{
    return isPointerDown;
}
const QList<Vector2>& Touches()
{
    return touches;
}

Event<const KeyPress&>& OnKeyPress()
{
    static Event<const KeyPress&> event;
    return event;
}

Event<>& OnActivity()
{
    static Event<> event;
    return event;
}

void Observe(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(event);
        pointerPosition = Camera::WindowToWorld(mouse.scenePosition());
        // buttons() holds what is still down after the event, so releasing the left button gives
        // false.
        isPointerDown = mouse.buttons().testFlag(Qt::LeftButton);
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: ObserveTouch(static_cast<const QTouchEvent&>(event)); break;
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        OnKeyPress().Raise({static_cast<Qt::Key>(key.key()), key.modifiers(), key.text()});
        break;
    }
    // Leaves without raising OnActivity.
    default: return;
    }
    OnActivity().Raise();
}

} // namespace Quillby::Input
