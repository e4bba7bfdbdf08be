/*
 * Slides the bar between two markers and tracks in barState where it is or is heading. Requests
 * that barState already satisfies are dropped, and Slide starts every movement.
 */
#include "screens/video/ScrubBarPositionController.h"

#include "toolkit/tween/TweenBuilders.h"

namespace Quillby {

void ScrubBarPositionController::ShowScrubBar()
{
    if (barState == BarState::Showing || barState == BarState::OnScreen)
        return;
    // A bar that has been hiding for 0.3 s needs only 0.3 s to return; from rest it takes the full
    // transitionDuration.
    const float duration = barState == BarState::Hiding ? transitionTimer.TimeElapsed() : transitionDuration;
    Slide(*videoPlayerView->ScrubBarOnScreenPos(), duration, BarState::Showing, BarState::OnScreen);
}

void ScrubBarPositionController::HideScrubBar()
{
    if (barState == BarState::Showing || barState == BarState::OnScreen)
        Slide(*videoPlayerView->ScrubBarOffScreenPos(), transitionDuration, BarState::Hiding, BarState::OffScreen);
}

void ScrubBarPositionController::StartScrubBarHideTimer()
{
    scrubBarHideTimer.Start(hideTime, {this, [this] { HideScrubBar(); }});
}

void ScrubBarPositionController::Slide(const SceneObject& marker, float duration, BarState moving, BarState arrived)
{
    barState = moving;
    transitionTimer.Start(duration);
    scrubBarAnimation = Tween::MoveTo(Object(), marker.Position(), duration);
    scrubBarAnimation->Play({this, [this, arrived] { barState = arrived; }});
}

} // namespace Quillby
