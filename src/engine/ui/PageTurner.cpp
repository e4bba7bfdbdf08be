/*
 * Runs a turn as a coroutine that curls the book's paper a little further each frame, then lays
 * the book flat and reports completion.
 */
#include "engine/ui/PageTurner.h"

#include "engine/async/FrameLoop.h"
#include "engine/async/Waits.h"

#include <QEasingCurve>

namespace Quillby {

bool PageTurner::FlipForward(Callback<> onComplete)
{
    const int paper = book->CurrentPaper();
    if (isTurning || !book->CanFlip(paper))
        return false;
    Turn(paper, true, std::move(onComplete));
    book->SetCurrentPaper(paper + 1);
    return true;
}

bool PageTurner::FlipBack(Callback<> onComplete)
{
    // On the cover this is -1, which CanFlip refuses because the book's range never starts below
    // 0.
    const int paper = book->CurrentPaper() - 1;
    if (isTurning || !book->CanFlip(paper))
        return false;
    Turn(paper, false, std::move(onComplete));
    return true;
}

Task<> PageTurner::Turn(int paper, bool isForward, Callback<> onComplete)
{
    isTurning = true;
    const QEasingCurve easing{QEasingCurve::InOutSine};
    float elapsed = 0;
    do {
        const auto progress = static_cast<float>(easing.valueForProgress(elapsed / flipTime));
        book->Curl(paper, isForward ? progress : 1 - progress);
        Time::AskFullRate();
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    } while (elapsed < flipTime);
    // Cleared before onComplete, so that the callback can start the next flip. LayFlat deals by
    // the current paper, so a backward turn has to set that first.
    isTurning = false;
    if (!isForward)
        book->SetCurrentPaper(paper);
    book->LayFlat();
    onComplete();
}

} // namespace Quillby
