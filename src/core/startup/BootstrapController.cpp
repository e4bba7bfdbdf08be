/*
 * Drives the start-up view: an endless-looking wait is shown by the dots, while the bar is
 * animated towards each target that SetProgress gets. The field progress holds the last target and
 * not the width on screen. CompleteProgress ends it all, and the object is gone once its exit
 * animation has played.
 */
#include "core/startup/BootstrapController.h"

#include "core/CoreDefines.h"
#include "core/loading/Percentage.h"
#include "core/startup/BootstrapView.h"
#include "toolkit/tween/AnimationCollection.h"

namespace Quillby {
namespace {

constexpr float MAX_PROGRESS = 1;
constexpr float DURATION = 0.5F;
constexpr float BEAT = 0.25F;

} // namespace

void BootstrapController::Initialize()
{
    bootstrapView = CreateChild<BootstrapView>(CoreDefines::Resources::BOOTSTRAP_VIEW);
    // Read before SetFillAmount(0), which shrinks the bar and would leave zero as the full width.
    maxBarWidth = bootstrapView->ProgressBar()->width();
    SetFillAmount(0);

    auto dots = std::make_shared<SequencedAnimation>();
    for (const char* text : {".", "..", "..."})
        dots->Wait(BEAT).Invoke({this, [this, text] { SetLoadingDots(text); }});
    dotsAnimation = dots;
    dotsAnimation->Play(-1);
}

void BootstrapController::SetProgress(float target)
{
    if (qFuzzyCompare(progress, MAX_PROGRESS))
        return;
    // The next animation starts from the old target, even if the bar has not reached it yet.
    const float from = std::exchange(progress, target);
    // A step to 0.6 takes 0.3 seconds wherever it starts. Only the step to the end is timed by the
    // distance left: from 0.75 it takes 0.125 seconds.
    const float duration = DURATION * (qFuzzyCompare(target, MAX_PROGRESS) ? 1 - from : target);

    auto fill = std::make_shared<SequencedAnimation>();
    fill->Custom({this, [this](float fraction) { SetFillAmount(fraction); }}, from, target, duration);
    progressAnimation = fill;
    progressAnimation->Play();
}

void BootstrapController::CompleteProgress()
{
    // From here on SetProgress returns at once, so a late call cannot replace the exit animation.
    progress = MAX_PROGRESS;
    SetFillAmount(progress);

    SceneObject* container = bootstrapView->ProgressBarContainer();
    const Vector2 from = container->AnchoredPosition();
    // Mirrors the container's offset and adds its height: at y 40 with a height of 20 it moves to
    // -60.
    const Vector2 to(from.x(), -from.y() - container->Size().y());
    CanvasGroup* group = bootstrapView->CanvasGroup();

    auto exit = std::make_shared<SequencedAnimation>();
    // Input reaches what lies below before the fade begins.
    exit->Wait(BEAT).Invoke({group, [group] { group->SetBlocksRaycasts(false); }});
    exit->Parallel([&](AnimationCollection& together) {
        together.Fade(group, 1.F, 0.F, DURATION).MoveAnchor(container, from, to, 1.F, Ease::Quart::Out);
    });
    progressAnimation = exit;
    progressAnimation->Play({this, [this] { DestroyObjectOf(this); }});
}

void BootstrapController::SetFillAmount(float fraction)
{
    bootstrapView->ProgressBar()->setWidth(maxBarWidth * fraction);
    bootstrapView->ProgressValue()->SetText(Percentage(fraction));
}

void BootstrapController::SetLoadingDots(const QString& dots)
{
    bootstrapView->LoadingDots()->SetText(dots);
}

} // namespace Quillby
