/*
 * Turns presses, drags and arrow keys into a value, which SetValueWithoutNotify rounds and clamps
 * on every path.
 */
#include "engine/ui/Slider.h"

#include "engine/base/Log.h"
#include "engine/scene/Camera.h"

namespace Quillby {
namespace {

constexpr float KEY_STEPS = 20;

} // namespace

Slider::Slider(QQuickItem* parent) : Selectable(parent)
{
    Pointer().OnDown.Subscribe(this, &Slider::Follow);
    Drag().OnDrag.Subscribe(this, &Slider::Follow);
}

void Slider::SetMinValue(float limit)
{
    // Setting the value again fits it to the new limit: raising the minimum to 3 turns a value of
    // 1 into 3 and raises OnValueChanged.
    minValue = limit;
    SetValue(value);
}

void Slider::SetMaxValue(float limit)
{
    maxValue = limit;
    SetValue(value);
}

void Slider::SetValue(float wanted)
{
    const float before = value;
    SetValueWithoutNotify(wanted);
    if (value != before)
        OnValueChanged.Raise(value);
}

// Leaves out OnValueChanged only; valueChanged is emitted even for an equal value, since the
// limits and normalizedValue share that signal. With the limits reversed, the value is the
// minimum.
void Slider::SetValueWithoutNotify(float wanted)
{
    // A template may give the value before the range.
    if (isComponentComplete())
        wanted = std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, std::max(minValue, maxValue));
    value = wanted;
    Q_EMIT valueChanged();
}

float Slider::NormalizedValue() const
{
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

void Slider::componentComplete()
{
    Selectable::componentComplete();
    SetValueWithoutNotify(value);
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    // The arrows are taken even when the slider cannot act on them.
    event->setAccepted(event->key() == Qt::Key_Left || event->key() == Qt::Key_Right);
    if (!event->isAccepted() || !CanInteract() || !IsReachable())
        return;
    // Whole numbers need a step of at least 1: in a range of 0 to 10, a half step left from 3
    // would give 2.5 and round back to 3.
    const float step = std::max((maxValue - minValue) / KEY_STEPS, wholeNumbers ? 1.0F : 0.0F);
    Guarded([&] { SetValue(value + (event->key() == Qt::Key_Left ? -step : step)); });
}

void Slider::Follow(const PointerEvent& pointer)
{
    const qreal travel = width() - 2 * inset;
    if (!CanInteract() || travel <= 0)
        return;
    // With a width of 220 and an inset of 10, x = 60 lies 50 along a travel of 200, a quarter of
    // the range. Positions past the sides are clamped by SetValue.
    const qreal along = mapFromScene(Camera::WorldToWindow(pointer.position)).x() - inset;
    SetValue(std::lerp(minValue, maxValue, static_cast<float>(along / travel)));
}

} // namespace Quillby
