/*
 * Plays the intro and then waits; a skip does not cancel the wait, but TryContinue makes the later
 * Continue do nothing.
 */
#include "activities/host/GameCompleteView.h"

#include "engine/async/Waits.h"

namespace Quillby {

Task<> GameCompleteView::Initialize()
{
    if (SkipButton())
        SkipButton()->OnClick.Subscribe(this, &GameCompleteView::Continue);
    PlayIntro(gameCompleteAnimator);
    co_await WaitForSeconds(ScreenDuration());
    Continue();
}

void GameCompleteView::Continue()
{
    if (TryContinue())
        OnComplete.Raise();
}

} // namespace Quillby
