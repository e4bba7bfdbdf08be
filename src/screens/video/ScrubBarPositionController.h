#pragma once

#include "screens/video/VideoPlayerView.h"
#include "toolkit/tween/AbstractAnimation.h"
#include "toolkit/utils/Timer.h"

namespace Quillby {

/// Slides the scrub bar, which carries it, between the view's two markers.
class ScrubBarPositionController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::VideoPlayerView* videoPlayerView MEMBER videoPlayerView REQUIRED)
    Q_PROPERTY(float transitionDuration MEMBER transitionDuration)
    Q_PROPERTY(float hideTime MEMBER hideTime)

public:
    using Behaviour::Behaviour;

    /// A bar that is on its way out comes back in the time that it has been going.
    void ShowScrubBar();
    void HideScrubBar();
    /// Hides the bar after `hideTime`, counted afresh.
    void StartScrubBarHideTimer();
    void StopTimer() { scrubBarHideTimer.Stop(); }

private:
    enum class BarState { Showing, OnScreen, Hiding, OffScreen };

    void Slide(const SceneObject& marker, float duration, BarState moving, BarState arrived);

    VideoPlayerView* videoPlayerView = nullptr;
    float transitionDuration = 1;
    float hideTime = 3;
    BarState barState = BarState::OffScreen;
    ScopedAnimation scrubBarAnimation;
    Timer scrubBarHideTimer;
    Timer transitionTimer;
};

} // namespace Quillby
