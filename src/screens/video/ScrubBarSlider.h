#pragma once

#include "engine/ui/Slider.h"

namespace Quillby {

/// A slider over a video's frames that tells when a drag begins and ends.
class ScrubBarSlider : public Slider {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Carries the frame.
    using ScrubEventDelegate = Event<int>;

    explicit ScrubBarSlider(QQuickItem* parent = nullptr);

    bool IsScrubbing() const { return isScrubbing; }
    /// Raises nothing.
    void SetScrubAmount(int frame) { SetValueWithoutNotify(static_cast<float>(frame)); }

    ScrubEventDelegate OnScrubStarted;
    ScrubEventDelegate OnScrubbing;
    ScrubEventDelegate OnScrubEnded;

private:
    int Frame() const { return static_cast<int>(Value()); }

    bool isScrubbing = false;
};

} // namespace Quillby
