/*
 * Spreads one on/off state over a button's pictures, text and ticks. ActivateButton stores the
 * state before it draws, because ShowPictures and the lines after it read isOn, not the argument.
 */
#include "widgets/ToggleButton.h"

namespace Quillby {

void ToggleButton::Awake()
{
    // Its group may have woken first and switched it on.
    ActivateButton(isOn);
}

void ToggleButton::ActivateButton(bool isActive)
{
    SetIsOn(isActive);
    ShowPictures(image, imageOff);
    ShowPictures(vectorImage, vectorImageOff);
    if (text)
        text->SetColor(isOn ? selectedTextColor : deselectedTextColor);
    if (tickEnabled)
        tickEnabled->SetActive(isOn);
    if (tickDisabled)
        tickDisabled->SetActive(!isOn);
}

void ToggleButton::SetIsOn(bool value)
{
    // The new value is in place before the signal goes out, and setting the same value twice emits
    // once.
    if (std::exchange(isOn, value) != value)
        Q_EMIT isOnChanged();
}

void ToggleButton::ShowPictures(Graphic* on, Graphic* off) const
{
    if (on)
        on->SetColor(isOn && !off ? selectedImageColor : deselectedImageColor);
    if (!off)
        return;
    off->SetColor(deselectedImageColor);
    off->SetActive(!isOn);
    if (on)
        on->SetActive(isOn);
}

} // namespace Quillby
