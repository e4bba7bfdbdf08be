/*
 * Each Initialize obtains a configuration and a template in its own way and then meets the others
 * in SetUp, which builds the bar, creates the game, connects it and begins it. Exceptions on the
 * way, those of SetUp included, are turned into Fail. When the game completes, HandleOnComplete
 * chooses the closing screen and, by whether a playlist is current, the event that the owner will
 * hear.
 */
#include "activities/host/ActivityState.h"

#include "activities/framework/BackgroundMusic.h"
#include "activities/host/GameCompleteView.h"
#include "content/ContentManager.h"
#include "content/PlaylistManager.h"
#include "core/loading/OverlayGuard.h"
#include "core/startup/Singleton.h"
#include "engine/base/Errors.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

Task<> ActivityState::Initialize(std::shared_ptr<ActivityDefinition> definition)
{
    // Lives in the coroutine's frame, so it spans both awaits and is released when the coroutine
    // ends, after a failure too.
    const OverlayGuard overlay{*definition};
    try {
        const bool isReview = definition->activityType == ActivityType::ReviewActivity;
        activityDefinition = isReview ? GetAlternativeGame(definition) : definition;
        activityConfig = co_await activityDefinition->LoadAsync();
        if (!activityConfig)
            throw Exception("The configuration " + activityDefinition->identifier + " could not be loaded.");
        // Held here until SetUp has returned, since SetUp receives only a plain pointer.
        const auto gameTemplate = co_await LoadTemplate(activityDefinition->TemplateKey());
        SetUp(gameTemplate.get());
    } catch (const std::exception& error) {
        // C++ allows no co_await inside a handler, so Fail is left to run on its own; it takes the
        // text as a QString and does not depend on the exception afterwards.
        Fail(error.what());
    }
}

Task<> ActivityState::Initialize(std::shared_ptr<ActivityConfig> config)
{
    activityConfig = config;
    const OverlayGuard overlay{*config};
    try {
        const auto gameTemplate = co_await LoadTemplate(TemplateKey(config->activityType, config->activitySubType));
        SetUp(gameTemplate.get());
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void ActivityState::Initialize(const ActivityStateHardcodedArgs& hardcodedArgs)
{
    activityConfig = hardcodedArgs.ActivityConfig;
    try {
        SetUp(hardcodedArgs.AbstractActivity);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void ActivityState::OnDestroy()
{
    // Null when the activity was started from a configuration or from hardcoded arguments.
    if (activityDefinition)
        activityDefinition->Release();
}

std::shared_ptr<ActivityDefinition> ActivityState::GetAlternativeGame(std::shared_ptr<ActivityDefinition> definition)
{
    const ContentManager& content = Singleton::Get().Content();
    std::shared_ptr<CourseDefinition> course;
    if (definition->parentUnitIdentifier.contains("ABC_"))
        course = content.GetDefinitionByType<AbcDefinition>();
    else
        course = content.GetDefinitionByType<MoonbeamDefinition>();
    if (!course)
        throw Exception("No course holds " + definition->identifier + ".");

    std::vector<std::shared_ptr<ActivityDefinition>> candidates;
    // Gathers from all lessons of the unit. With two lessons of three activities, one review in
    // each, four candidates remain and one is drawn at random; with none, the definition itself is
    // returned.
    for (const auto& lesson : course->GetUnitDefinition(definition->parentUnitIdentifier)->lessons) {
        std::ranges::copy_if(lesson->activities, std::back_inserter(candidates),
                             [](const auto& other) { return other->activityType != ActivityType::ReviewActivity; });
    }
    return candidates.empty() ? definition : CollectionExtensions::Random(candidates);
}

void ActivityState::SetUp(Template* gameTemplate)
{
    if (!activityConfig)
        throw ArgumentNullException("activityConfig");
    // The bar comes before the game, because Connect subscribes it to the game's progress and
    // passes on its help button.
    CreateActivityView();
    activityView->BackgroundAudioButton()->OnClick.Subscribe(this, &ActivityState::ToggleBackgroundAudio);
    activityView->SetProgressLength(activityConfig->wordCount);

    activity = CreateChild<AbstractActivity>(gameTemplate, activityConfig);
    activity->OnComplete.Subscribe(this, &ActivityState::HandleOnComplete);
    Connect(*activity);
    // Begun only after the subscriptions, so that a report made during Begin is not missed.
    activity->Begin();
    SetBackgroundAudioButton();
}

void ActivityState::SetBackgroundAudioButton()
{
    // The button stays only if this game has background audio and the choice is open to the user;
    // otherwise it is hidden.
    if (activity->BackgroundAudio() && BackgroundMusic::CanBeChosen())
        activityView->ShowMusicOn(BackgroundMusic::IsWanted());
    else
        activityView->BackgroundAudioButton()->SetActive(false);
}

void ActivityState::ToggleBackgroundAudio()
{
    // The bar's button can be clicked while no game exists, for instance after its creation
    // failed.
    if (!activity)
        return;
    const bool isMuted = BackgroundMusic::ToggleMuted();
    BackgroundMusic::SetMuted(*activity, isMuted);
    activityView->ShowMusicOn(!isMuted);
}

void ActivityState::HandleOnComplete()
{
    // A second report of completion must not open a second closing screen.
    activity->OnComplete.Unsubscribe(this);
    activityView->HideButtons();

    const auto& playlist = Singleton::Get().Playlist().GetPlaylist();
    // In a playlist of A, B and C, finishing B gives true and the short screen follows; finishing
    // C gives false and leads to the celebration. A missing or empty playlist also gives false.
    const bool hasMoreToPlay = playlist && !playlist->orderedPlayableContent.empty() &&
                               playlist->orderedPlayableContent.back()->identifier != activityConfig->name;
    if (hasMoreToPlay) {
        CreateChild<GameCompleteView>("Phonics/GameCompleteView")->OnComplete.Subscribe(this, [this] {
            OnCompletedPlaylistContent.Raise();
        });
        return;
    }
    activity->Object()->SetActive(false);
    Celebrate(activityConfig.get(), playlist ? OnCompletedPlaylistContent : OnComplete);
}

} // namespace Quillby
