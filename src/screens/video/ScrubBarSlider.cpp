/*
 * Turns slider value changes and pointer presses into scrub events carrying the frame.
 */
#include "screens/video/ScrubBarSlider.h"

namespace Quillby {

ScrubBarSlider::ScrubBarSlider(QQuickItem* parent) : Slider(parent)
{
    OnValueChanged.Subscribe(this, [this] { OnScrubbing.Raise(Frame()); });
    Pointer().OnDown.Subscribe(this, [this] {
        // Set before the event, so that listeners already see IsScrubbing() as true.
        isScrubbing = true;
        OnScrubStarted.Raise(Frame());
    });
    Pointer().OnUp.Subscribe(this, [this] {
        isScrubbing = false;
        OnScrubEnded.Raise(Frame());
    });
}

} // namespace Quillby
