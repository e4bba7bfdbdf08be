/*
 * Carries a review from its definition to the celebration. The first Initialize loads the
 * configuration and passes it to the second, which loads the template and lets SetUp build the bar
 * and the chain of games. From then on events drive it: the chain's completion hides the buttons
 * and starts the celebration, and the music button switches the sound of the running game.
 */
#include "activities/review/ReviewState.h"

#include "activities/framework/BackgroundMusic.h"
#include "activities/review/ReviewActivity.h"
#include "content/model/activities/ReviewConfig.h"
#include "core/loading/OverlayGuard.h"

namespace Quillby {

Task<> ReviewState::Initialize(std::shared_ptr<ReviewDefinition> definition)
{
    reviewDefinition = definition;
    const OverlayGuard overlay{*definition};
    if (const auto config = co_await definition->LoadAsync())
        co_await Initialize(config);
    else
        Fail("The configuration " + definition->identifier + " could not be loaded.");
}

Task<> ReviewState::Initialize(std::shared_ptr<ReviewConfig> config)
{
    reviewConfig = config;
    const OverlayGuard overlay{*config};
    // The try spans SetUp as well, so a standard exception thrown while the bar or the games are
    // being made also ends in Fail.
    try {
        const auto gameTemplate = co_await LoadTemplate(TemplateKey(ActivityType::ReviewActivity));
        SetUp(gameTemplate.get());
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void ReviewState::OnDestroy()
{
    // There is no definition to release when the review was started directly from a configuration.
    if (reviewDefinition)
        reviewDefinition->Release();
}

void ReviewState::SetUp(Template* gameTemplate)
{
    CreateActivityView();
    activity = CreateChild<ReviewActivity>(gameTemplate, reviewConfig);
    // Must come before Begin, which completes at once when the chain has no steps; a later
    // subscription would miss that.
    activity->OnComplete.Subscribe(this, &ReviewState::HandleOnComplete);
    Connect(*activity);

    activityView->ShowMusicOn(BackgroundMusic::IsWanted());
    activityView->BackgroundAudioButton()->SetActive(BackgroundMusic::CanBeChosen());
    activityView->BackgroundAudioButton()->OnClick.Subscribe(this, &ReviewState::ToggleBackgroundAudio);

    activityView->SetProgressLength(activity->WordCount());
    activity->Begin();
}

void ReviewState::HandleOnComplete()
{
    activityView->HideButtons();
    Celebrate(nullptr, OnComplete);
}

void ReviewState::ToggleBackgroundAudio()
{
    activity->SetBackgroundAudioToggle(*activityView, BackgroundMusic::ToggleMuted());
}

} // namespace Quillby
