/*
 * Drives the bar over a game: the cover fades, the star container slides in, and stars are lit as
 * progress is reported. Awake prepares the slide and FadeIn plays it as the last part of its
 * sequence, so Awake must have run by then. SetProgressLength creates the stars that ShowProgress
 * later switches; progress shown before that has no stars to light.
 */
#include "activities/host/ActivityView.h"

#include "engine/async/FrameLoop.h"
#include "toolkit/hierarchy/SceneObjectExtensions.h"
#include "toolkit/tween/AnimationCollection.h"
#include "widgets/ToggleButton.h"

namespace Quillby {

namespace {
constexpr float FADE_SECONDS = 0.5F;
constexpr float SLIDE_SECONDS = 0.5F;
} // namespace

void ActivityView::Awake()
{
    const Vector2 shown = progressBarContainer->AnchoredPosition();
    // With y at 20 and a height of 100, the hidden y is -120; x does not change.
    const Vector2 hidden{shown.x(), -shown.y() - progressBarContainer->Size().y()};
    inAnimation = Tween::MoveAnchor(progressBarContainer, hidden, shown, SLIDE_SECONDS, Ease::Quart::Out);
    // Moved out at once, as the slide itself starts only after the cover has gone.
    progressBarContainer->SetAnchoredPosition(hidden);
}

void ActivityView::FadeIn()
{
    const auto sequence = std::make_shared<SequencedAnimation>();
    sequence->Fade(fadeCanvasGroup, 1, 0, FADE_SECONDS, Ease::Sine::In)
        .Activate(fadeCanvasGroup, false)
        .Add(inAnimation);
    fadeAnimation = sequence;
    fadeAnimation->Play();
}

void ActivityView::SetProgressLength(int length)
{
    // The list is emptied before the old stars are destroyed, so it never holds pointers to them.
    // A length of 0 leaves no stars.
    for (const ProgressStarView* star : std::exchange(progressStarViews, {}))
        DestroyObjectOf(star);
    for (int i = 0; i < length; ++i)
        progressStarViews << SceneObjectExtensions::CreateChild<ProgressStarView>(starRow, "Phonics/ProgressStarView");
    ShowProgress(0);
}

void ActivityView::SetProgressTarget(int progress)
{
    // At the next frame rather than during the game's own report; of two reports in one frame the later shows.
    FrameLoop::Post(this, [this, progress] { ShowProgress(progress); });
}

int ActivityView::LitStarCount() const
{
    // Counts what is shown now, so a target still posted for the next frame is not included.
    const auto isLit = [](const ProgressStarView* star) { return star->LitStar()->ActiveSelf(); };
    return static_cast<int>(std::ranges::count_if(progressStarViews, isLit));
}

void ActivityView::ShowProgress(int progress)
{
    for (int i = 0; i < progressStarViews.size(); ++i) {
        // With five stars and a progress of 2, stars 0 and 1 are lit and 2 to 4 are not. A
        // progress beyond the length lights them all.
        progressStarViews[i]->LitStar()->SetActive(i < progress);
        progressStarViews[i]->NonLitStar()->SetActive(i >= progress);
    }
}

void ActivityView::ShowMusicOn(bool isOn)
{
    if (auto* toggle = backgroundAudioButton->GetComponent<ToggleButton>())
        toggle->ActivateButton(isOn);
}

void ActivityView::HideButtons()
{
    for (Button* button : {backButton, helpButton, backgroundAudioButton})
        button->SetActive(false);
}

} // namespace Quillby
