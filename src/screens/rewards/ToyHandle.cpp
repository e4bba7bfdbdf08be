/*
 * Runs a handle as a small state machine: pointer events begin and end a hold, and Update moves
 * the pull each frame as the state demands. From Held the part goes to Springing or Flying, and
 * from either back to Home. A springing part can be caught again, a flying one cannot. Later
 * changes go through SetPull and SetState, which tell the template.
 */
#include "screens/rewards/ToyHandle.h"

#include "engine/async/FrameLoop.h"
#include "engine/scene/Input.h"

namespace Quillby {

namespace {

constexpr float TAP_DISTANCE = 24;
constexpr float FLIGHT_SPEED = 1300;
constexpr float SHORTEST_FLIGHT = 0.12F;
/// In radians a second.
constexpr qreal SPRING_RATE = 14;
/// A longer step could make the spring swing ever wider.
constexpr float LONGEST_STEP = 1.F / 30;

/// A pull is in the units of what the handle moves within, which may be drawn smaller than the world, as a toy's stage
/// is in an upright window.
QPointF Downwards(Vector2 world, const SceneObject& moved)
{
    // At a parent scale of 0.5, a world distance of 50 becomes 100. The sign of y is turned
    // because the pull counts downwards.
    const Vector3 scale = moved.Parent() ? moved.Parent()->LossyScale() : Vector3{1, 1, 1};
    return {world.x() / scale.x(), -world.y() / scale.y()};
}

} // namespace

void ToyHandle::Awake()
{
    Object()->Pointer().OnDown.Subscribe(this, &ToyHandle::Grab);
    Object()->Pointer().OnUp.Subscribe(this, &ToyHandle::LetGo);
}

void ToyHandle::Grab(const PointerEvent& event)
{
    if (state == State::Flying)
        return;
    // Taking off the present pull keeps a part caught in mid-swing from jumping: pointer 100 and
    // pull 30 give a grip of 70, and 100 - 70 is 30 again.
    grip = Downwards(event.position, *Object()) - pull;
    SetState(State::Held);
    Q_EMIT grabbed();
}

void ToyHandle::LetGo(const PointerEvent& event)
{
    if (state != State::Held)
        return;
    // Compares just the press and release points, in world units, so a drag that ends where it
    // began is a tap too.
    const bool isTap = event.position.distanceToPoint(event.pressPosition) < TAP_DISTANCE;
    if (target && (isTap || Vector2{WayToTarget()}.length() < reach)) {
        // A way of 650 takes 0.5 seconds; one of 100 would take 0.08 and is held to 0.12.
        flightLeft = std::max(Vector2{WayToTarget()}.length() / FLIGHT_SPEED, SHORTEST_FLIGHT);
        return SetState(State::Flying);
    }
    velocity = isTap ? twang : QPointF{};
    SetState(State::Springing);
    Q_EMIT released();
}

void ToyHandle::Update()
{
    if (state == State::Springing) {
        Spring();
    } else if (state == State::Flying) {
        Fly();
    } else if (state == State::Held) {
        const QPointF wanted = Downwards(Input::PointerPosition(), *Object()) - grip;
        // isNull wants both sides to be 0, so limits with no width but some height let the part
        // move along y alone.
        SetPull(limits.isNull() ? wanted
                                : QPointF{std::clamp(wanted.x(), limits.left(), limits.right()),
                                          std::clamp(wanted.y(), limits.top(), limits.bottom())});
    }
}

void ToyHandle::Spring()
{
    const qreal step = std::min(Time::DeltaTime(), LONGEST_STEP);
    // A damped spring. The velocity changes first and the pull then moves by the new value; the
    // other way round, the swing could grow.
    velocity -= (pull * SPRING_RATE + velocity * 2 * damping) * SPRING_RATE * step;
    // Both must be small, because a swinging part passes home at full speed.
    const bool hasSettled = pull.manhattanLength() < 0.5 && velocity.manhattanLength() < 8;
    SetPull(hasSettled ? QPointF{} : pull + velocity * step);
    if (hasSettled)
        SetState(State::Home);
}

void ToyHandle::Fly()
{
    // If the target is destroyed in flight, the part counts as delivered at once.
    if (target && flightLeft > Time::DeltaTime()) {
        // Covers this frame's share of the remaining way: with 0.5 seconds left, a frame of 0.1
        // takes a fifth. The way is measured afresh, so the template has to move the handle with
        // the pull.
        SetPull(pull + WayToTarget() * Time::DeltaTime() / flightLeft);
        flightLeft -= Time::DeltaTime();
        return;
    }
    SetPull({});
    SetState(State::Home);
    Q_EMIT delivered();
}

QPointF ToyHandle::WayToTarget() const
{
    return Downwards(Vector2{target->WorldRect().center() - Object()->WorldRect().center()}, *Object());
}

void ToyHandle::SetPull(QPointF value)
{
    if (std::exchange(pull, value) != value)
        Q_EMIT pullChanged();
}

void ToyHandle::SetState(State value)
{
    state = value;
    Q_EMIT stateChanged();
}

} // namespace Quillby
