/*
 * Slides the button to its marker, counts down once it has arrived, then slides it back. Update
 * does the counting, and isShowing keeps repeated shows from restarting anything.
 */
#include "screens/video/SkipButtonPositionController.h"

#include "engine/async/FrameLoop.h"
#include "toolkit/tween/TweenBuilders.h"

namespace Quillby {

void SkipButtonPositionController::ShowSkipButton()
{
    if (std::exchange(isShowing, true))
        return;
    showingCounter = showingDuration;
    skipButtonAnimation = Tween::MoveTo(Object(), targetTransform->Position(), transitionDuration);
    skipButtonAnimation->Play();
}

void SkipButtonPositionController::HideSkipButton()
{
    isShowing = false;
    skipButtonAnimation = Tween::MoveAnchorTo(Object(), offScreenPos, transitionDuration);
    skipButtonAnimation->Play();
}

bool SkipButtonPositionController::CoversShownPlace(Vector2 point) const
{
    // Moves the button's current rectangle to the marker: with the button at x 900 and the marker
    // at 700, the rectangle shifts by -200.
    const Vector3 shift = targetTransform->Position() - Object()->Position();
    return Object()->WorldRect().translated(shift.x(), shift.y()).contains(point.toPointF());
}

void SkipButtonPositionController::Update()
{
    if (!isShowing || skipButtonAnimation.IsPlaying())
        return;
    if (showingCounter <= 0)
        HideSkipButton();
    else
        showingCounter -= Time::DeltaTime();
}

} // namespace Quillby
