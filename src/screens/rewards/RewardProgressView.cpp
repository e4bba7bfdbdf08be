/*
 * Plays the end of a unit as a chain of steps. Initialize stores the progress, prepares buttons
 * and pieces, reports, and starts the bar's animation. When the bar is full, HandleBarFilled
 * updates the count and reveals the piece that LayPieces picked out, if there is one.
 * ShowNavigation comes last on either path and makes the buttons usable, so breaking the chain
 * would leave a panel that its buttons cannot close.
 */
#include "screens/rewards/RewardProgressView.h"

#include "core/analytics/AnalyticsClient.h"
#include "core/startup/Singleton.h"
#include "engine/base/Log.h"
#include "toolkit/hierarchy/SceneObjectExtensions.h"
#include "toolkit/tween/AnimationCollection.h"

namespace Quillby {

namespace {

constexpr float STARS_SCALE = 0.015F;

} // namespace

void RewardProgressView::Initialize(const RewardProgress& progress)
{
    // Stored first, because the steps below read it from the member.
    rewardProgress = progress;
    SetUpButtons();
    // The gifts repeat when there are more rewards than pictures: with four pictures, 6 unlocked
    // rewards give index 2. The list must not be empty, as its size is the divisor.
    puzzleGiftImage->SetSprite(puzzleGifts.at(progress.PreviousUnlockedCount() % puzzleGifts.size()));
    LayPieces();
    Report();
    FillBar();
}

void RewardProgressView::SetUpButtons()
{
    for (Button* button : {continueButton, rewardsButton}) {
        button->OnClick.Subscribe(this, [this] { DestroyObjectOf(this); });
    }
    const bool isUnlocked = rewardProgress->IsUnlocked();
    rewardsButton->SetActive(isUnlocked);
    // The stars go on the button that matters now: the rewards button after an unlocking,
    // otherwise the continue button.
    buttonStars =
        SceneObjectExtensions::CreateChild<SceneObject>(isUnlocked ? rewardsButton : continueButton, starsTemplate);
    buttonStars->SetLocalScale({STARS_SCALE, STARS_SCALE, STARS_SCALE});
    buttonStars->SetActive(false);
    navigationCanvasGroup->SetInteractable(false);
}

void RewardProgressView::LayPieces()
{
    const RewardDefinition& reward = rewardProgress->RewardDefinition();
    const int steps = reward.progressCount;
    // Takes the group that divides the steps with the smaller remainder, and five on a tie: 8
    // steps leave 0 against 3 and get four pieces, 5 leave 1 against 0 and get five, 20 leave 0
    // either way and get five.
    const bool hasFour = steps % 4 < steps % 5;
    fourPieceGroup->SetActive(hasFour);
    fivePieceGroup->SetActive(!hasFour);

    // Counted in parts of a piece, `steps` to the piece, so that "exactly" is not left to rounding.
    const QList<RewardProgressElement*>& pieces = hasFour ? fourPieceRewardElements : fivePieceRewardElements;
    // With 8 steps, four pieces and 6 units done this is 24, against 8, 16, 24 and 32 needed: two
    // pieces show, the third is revealed and the fourth stays hidden. With 5 units it is 20, and
    // no piece is revealed.
    const qsizetype filled =
        pieces.size() * (rewardProgress->IsUnlocked() ? steps : rewardProgress->CurrentNormalizedProgress());
    for (qsizetype index = 0; index < pieces.size(); ++index) {
        const qsizetype needed = (index + 1) * steps;
        // A piece completed by this very unit is unlocked but starts hidden, so that RevealReward
        // has something to fade in.
        pieces[index]->SetIcon(reward.thumbnailIcon, filled >= needed, filled > needed);
        if (filled == needed)
            latestRevealedElement = pieces[index];
    }
}

void RewardProgressView::Report() const
{
    const RewardDefinition& reward = rewardProgress->RewardDefinition();
    // The event is sent for an unlocking alone, while the log line below is written either way.
    if (rewardProgress->IsUnlocked()) {
        Singleton::Get().Analytics().LogEvent(
            AnalyticsClient::Events::EarnedReward,
            {{"Identifier", reward.identifier}, {"UnlockRequirement", reward.unlockRequirement}});
    }
    Log::Info("RewardProgressView:\nIsUnlocked {0}\nIdentifier {1}\nUnlockRequirement {2}\n"
              "CurrentNormalizedProgress {3}\nNormalizedUnlockRequirement {4}",
              rewardProgress->IsUnlocked(), reward.identifier, reward.unlockRequirement,
              rewardProgress->CurrentNormalizedProgress(), rewardProgress->NormalizedUnlockRequirement());
}

void RewardProgressView::ShowCount(int count)
{
    progressText->SetText(Format(PROGRESS_TEXT_FORMAT, count, rewardProgress->NormalizedUnlockRequirement()));
}

void RewardProgressView::FillBar()
{
    for (CanvasGroup* group : {navigationCanvasGroup, progressCanvasGroup, progressBarCanvasGroup})
        group->SetAlpha(0);
    progressBar->SetFillAmount(0);
    // Starts one unit back, so that the number steps up when the bar is full, say from 4 to 5.
    ShowCount(std::max(rewardProgress->CurrentNormalizedProgress() - 1, 0));

    auto filling = std::make_shared<SequencedAnimation>();
    filling->Fade(progressCanvasGroup, 0, 1, progressElementsFadeInDuration, Ease::Cubic::Out)
        .Fade(progressBarCanvasGroup, 0, 1, progressBarFadeDuration, Ease::Expo::Out)
        .Custom({this, [this](float amount) { progressBar->SetFillAmount(amount); }}, 0,
                rewardProgress->PercentageComplete(), progressBarScaleDuration, Ease::Circ::Out)
        .Invoke({this, [this] { HandleBarFilled(); }})
        .Wait(progressBarHideDelay)
        .Fade(progressBarCanvasGroup, 1, 0, progressBarFadeDuration, Ease::Expo::Out);
    progressAnimation = filling;
    filling->Play();
}

void RewardProgressView::HandleBarFilled()
{
    ShowCount(rewardProgress->CurrentNormalizedProgress());
    if (latestRevealedElement)
        latestRevealedElement->RevealReward({this, [this] { ShowNavigation(); }});
    else
        ShowNavigation();
}

void RewardProgressView::ShowNavigation()
{
    // Runs when the fade has ended, so a button cannot be pressed while it is still half visible.
    const auto open = [this] {
        navigationCanvasGroup->SetInteractable(true);
        buttonStars->SetActive(true);
    };
    navigationFadeAnimation = Tween::Fade(navigationCanvasGroup, 0, 1, progressElementsFadeInDuration, Ease::Sine::Out);
    navigationFadeAnimation->Play({this, open});
}

} // namespace Quillby
