/*
 * Turns presses and drags into whole steps of a reel. A press decides which way a tap would go and
 * clears the swipe's count, then either the click or the drag calls Turn, which moves `position`
 * and signals it.
 */
#include "activities/games/tumbler/ReelButton.h"

namespace Quillby {

namespace {

constexpr float SWIPE_A_STEP = 90;
/// Of the height, above the middle.
constexpr float TOP_BEGINS = 0.2F;

} // namespace

ReelButton::ReelButton(QQuickItem* parent) : Button(parent)
{
    Pointer().OnDown.Subscribe(this, [this](const PointerEvent& pointer) {
        tapStep = InverseTransformPoint(Vector3{pointer.position}).y() > Size().y() * TOP_BEGINS ? -1 : 1;
        swiped = 0;
    });
    // The direction falls back to 1 after use, so a click without a press before it goes forward.
    OnClick.Subscribe(this, [this] { Turn(std::exchange(tapStep, 1)); });
    Drag().OnDrag.Subscribe(this, &ReelButton::Swipe);
    // To a small child, a finger that slips is still a tap.
    Drag().OnEnd.Subscribe(this, [this](const PointerEvent& pointer) {
        if (swiped == 0 && pointer.position.distanceToPoint(pointer.pressPosition) < SWIPE_A_STEP / 2)
            Click();
    });
}

void ReelButton::Turn(int steps)
{
    position += steps;
    Q_EMIT changed();
    Q_EMIT turned();
}

QString ReelButton::Text() const
{
    const qsizetype count = parts.size();
    // The remainder of a negative number is negative in C++, hence the second one: -1 with 4 parts
    // gives 3.
    return count == 0 ? QString{} : parts[(position % count + count) % count];
}

void ReelButton::Swipe(const PointerEvent& pointer)
{
    const int steps = qRound((pointer.position - pointer.pressPosition).y() / SWIPE_A_STEP);
    // The distance counts from the press, so only the difference is turned: at 200 the total is 2,
    // and if 1 was already made, 1 more follows. Moving back undoes steps.
    if (CanInteract() && steps != swiped)
        Turn(steps - std::exchange(swiped, steps));
}

} // namespace Quillby
