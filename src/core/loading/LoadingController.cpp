/*
 * Drives one overlay view between hidden and shown. FadeOut activates the view, blocks input and
 * starts the spinner; FadeIn releases input at once and fades the view, and Rest deactivates it
 * when the fade ends. Either may interrupt the other, so both start from the current alpha.
 */
#include "core/loading/LoadingController.h"

#include "core/loading/LoadingView.h"
#include "core/loading/Percentage.h"
#include "toolkit/tween/TweenBuilders.h"

namespace Quillby {
namespace {

constexpr float FADE_DURATION = 0.5F;
constexpr float SPIN_DURATION = 0.85F;

} // namespace

void LoadingController::Initialize(const QString& viewResourcePath)
{
    loadingView = CreateChild<LoadingView>(viewResourcePath);
    ShowProgressBar(false);
    Rest();
}

void LoadingController::FadeOut()
{
    loadingView->Object()->SetActive(true);
    loadingView->CanvasGroup()->SetBlocksInput(true);
    // An overlay shown again while it fades away still spins, and a restart would make the circle
    // jump back.
    if (!loopAnimation.IsPlaying()) {
        loopAnimation = Tween::RotateLocal(loadingView->Circle(), Vector3(), Vector3(0, 0, -360), SPIN_DURATION);
        loopAnimation->Play(-1);
    }

    CanvasGroup* group = loadingView->CanvasGroup();
    // An alpha above zero means that a fade was under way, and the view goes on from there. A
    // hidden view appears at once. Replacing the old fade also keeps its Rest from hiding the view
    // again.
    if (const float alpha = group->Alpha(); alpha > 0) {
        fadeAnimation = Tween::Fade(group, alpha, 1, alpha * FADE_DURATION, Ease::Expo::Out);
        fadeAnimation->Play();
    } else {
        fadeAnimation = nullptr;
        group->SetAlpha(1);
    }
}

void LoadingController::FadeIn()
{
    // What it waited for has ended, so the first touch on what it uncovers counts, even while it fades.
    loadingView->CanvasGroup()->SetBlocksInput(false);
    const float alpha = loadingView->CanvasGroup()->Alpha();
    // The time shrinks with the alpha: from 1 the fade takes 0.5, from 0.4 only 0.2.
    fadeAnimation = Tween::Fade(loadingView->CanvasGroup(), alpha, 0, alpha * FADE_DURATION, Ease::Expo::In);
    fadeAnimation->Play({this, [this] { Rest(); }});
}

/// Overlays are never destroyed, so a hidden one must not keep the window repainting.
void LoadingController::Rest()
{
    loopAnimation = nullptr;
    loadingView->CanvasGroup()->SetAlpha(0);
    loadingView->Object()->SetActive(false);
}

void LoadingController::ShowProgressBar(bool show)
{
    if (loadingView->ProgressBar())
        loadingView->ProgressBarContainer()->SetActive(show);
}

void LoadingController::SetFillAmount(float amount)
{
    if (!loadingView->ProgressBar())
        return;
    loadingView->ProgressBar()->SetFillAmount(amount);
    loadingView->ProgressValue()->SetText(Percentage(amount));
}

} // namespace Quillby
