/*
 * Scrolls by changing the position of the content item within its parent, and reads the offset
 * back from there each time. The wheel, the keys and Reveal go through ScrollBy and SetProgress,
 * which stop at the ends, while a drag goes through Follow, which may pass them. Step runs at
 * LateUpdate: during a drag it only measures the velocity, and afterwards it coasts on it and
 * springs back from beyond an end.
 */
#include "engine/ui/ScrollView.h"

#include "engine/async/FrameLoop.h"
#include "engine/scene/Scene.h"

#include <QQuickWindow>

namespace Quillby {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float COASTING = 0.1F;
constexpr float RESTING_SPEED = 8;
/// The share of the pointer's movement that the content follows beyond an end.
constexpr float GIVE = 0.35F;
// Rates per second.
constexpr float SPRING_RATE = 14;
constexpr float VELOCITY_RATE = 16;

constexpr float LINE = 80;
constexpr float WHEEL_NOTCH = 120;
constexpr qreal REVEAL_MARGIN = 16;

} // namespace

ScrollView::ScrollView(QQuickItem* parent) : SceneObject(parent)
{
    setClip(true);
    Pointer().OnDown.Subscribe(this, [this] { velocity = {}; });
    Drag().OnBegin.Subscribe(this, [this] {
        if (content)
            dragOrigin = previousOffset = Offset();
    });
    Drag().OnDrag.Subscribe(this, &ScrollView::Follow);
    Drag().OnEnd.Subscribe(this, [this] { dragOrigin.reset(); });
    FrameLoop::On(FrameLoop::Phase::LateUpdate).Subscribe(this, &ScrollView::Step);
}

void ScrollView::Reveal(const QQuickItem& item)
{
    if (!content)
        return;
    const QQuickItem* viewport = content->parentItem();
    const QRectF rect = item.mapRectToItem(viewport, item.boundingRect()) + (QMarginsF() + REVEAL_MARGIN);
    // The move that brings one side into a viewport `room` wide, or 0 if it fits. With a room of
    // 300, 350 to 450 gives -150 and -40 to 60 gives 40. If the item is larger than the room, its
    // near edge wins: 20 to 400 gives -20, not -100.
    const auto shortfall = [](qreal from, qreal to, qreal room) { return std::max(-from, std::min(0.0, room - to)); };
    ScrollBy(Vector2(QPointF(shortfall(rect.left(), rect.right(), viewport->width()),
                             shortfall(rect.top(), rect.bottom(), viewport->height()))));
}

void ScrollView::componentComplete()
{
    SceneObject::componentComplete();
    if (!window())
        return;
    connect(window(), &QQuickWindow::activeFocusItemChanged, this, [this] {
        const QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
        if (content && content->isAncestorOf(focused))
            Reveal(*ObjectOf(focused));
    });
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    Vector2 move = Vector2(event->angleDelta()) * LINE / WHEEL_NOTCH;
    // A view that scrolls only sideways takes an upright wheel turn as a sideways one.
    if (!vertical && move.x() == 0)
        move = {move.y(), 0};
    // At an end nothing moves and the event stays unaccepted, so Qt can offer it to an item
    // further out.
    event->setAccepted(ScrollBy(move));
}

void ScrollView::keyPressEvent(QKeyEvent* event)
{
    // A page leaves one LINE of the old view in sight.
    const float page = Size().y() - LINE;
    const QHash<int, Vector2> moves{{Qt::Key_Up, {0, LINE}},     {Qt::Key_Down, {0, -LINE}},
                                    {Qt::Key_Left, {LINE, 0}},   {Qt::Key_Right, {-LINE, 0}},
                                    {Qt::Key_PageUp, {0, page}}, {Qt::Key_PageDown, {0, -page}}};
    event->setAccepted(moves.contains(event->key()) && ScrollBy(moves[event->key()]));
}

Vector2 ScrollView::Travel() const
{
    // Polishing can still change the content's size, so it comes before the size is read.
    Scene::EnsurePolished(*content);
    const QSizeF excess = (content->size() - content->parentItem()->size()).expandedTo({0, 0});
    return Vector2(QPointF(excess.width(), excess.height()));
}

float ScrollView::Progress(int axis) const
{
    const float travel = content ? Travel()[axis] : 0;
    return travel > 0 ? -Offset()[axis] / travel : 0;
}

void ScrollView::SetProgress(int axis, float progress)
{
    if (!content)
        return;
    Vector2 offset = Offset();
    // Only this axis is clamped and stopped; the other keeps its offset and its velocity. Moves is
    // not asked, so code can place the content of a passive view too.
    offset[axis] = -Travel()[axis] * std::clamp(progress, 0.0F, 1.0F);
    velocity[axis] = 0;
    content->setPosition(offset.toPointF());
}

bool ScrollView::ScrollBy(Vector2 move)
{
    bool hasMoved = false;
    for (const int axis : {0, 1}) {
        if (!Moves(axis) || Travel()[axis] == 0)
            continue;
        const float before = Progress(axis);
        // Amounts to adding `move` to the offset: with a travel of 400 and an offset of -100, a
        // move of -80 takes progress from 0.25 to 0.45, an offset of -180.
        SetProgress(axis, before - move[axis] / Travel()[axis]);
        hasMoved |= Progress(axis) != before;
    }
    return hasMoved;
}

void ScrollView::Follow(const PointerEvent& drag)
{
    if (!dragOrigin || !content)
        return;
    // Counted from the start of the drag, so that the give at an end does not add up from event to
    // event. Pointer positions are y up, hence the sign.
    const Vector2 wanted = *dragOrigin + (drag.position - drag.pressPosition) * Vector2(1, -1);
    Vector2 offset = Offset();
    for (const int axis : {0, 1}) {
        // Within the range both ends of the lerp are equal and the content follows exactly. With a
        // travel of 400, a wanted -500 gives -435.
        if (Moves(axis) && Travel()[axis] > 0)
            offset[axis] = std::lerp(std::clamp(wanted[axis], -Travel()[axis], 0.0F), wanted[axis], GIVE);
    }
    content->setPosition(offset.toPointF());
}

void ScrollView::Step()
{
    const float seconds = Time::UnscaledDeltaTime();
    if (!content || !isVisible() || seconds <= 0)
        return;
    Vector2 offset = Offset();
    if (dragOrigin) {
        const Vector2 measured = (offset - std::exchange(previousOffset, offset)) / seconds;
        // Smooths out uneven pointer events. The cap keeps a frame longer than a sixteenth of a
        // second from overshooting the measured speed.
        velocity += (measured - velocity) * std::min(1.0F, VELOCITY_RATE * seconds);
        return;
    }

    // The power makes the slowing independent of the frame rate: 1000 units a second become 100
    // after one second, and rest comes after about 2.1.
    velocity *= velocity.length() < RESTING_SPEED ? 0 : std::pow(COASTING, seconds);
    for (const int axis : {0, 1}) {
        if (!Moves(axis))
            continue;
        const float inside = std::clamp(offset[axis], -Travel()[axis], 0.0F);
        // Coasting may carry the content past an end by one step; the next frame then drops the
        // velocity and springs back.
        if (inside == offset[axis]) {
            offset[axis] += velocity[axis] * seconds;
        } else {
            velocity[axis] = 0;
            const float beyond = (offset[axis] - inside) * std::exp(-SPRING_RATE * seconds);
            offset[axis] = std::abs(beyond) < 0.5F ? inside : inside + beyond;
        }
    }
    if (offset != Offset())
        content->setPosition(offset.toPointF());
}

} // namespace Quillby
