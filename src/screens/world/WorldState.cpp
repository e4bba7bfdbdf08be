/*
 * Runs a course's screen as a chain of coroutines and event handlers. A tapped item passes through
 * HandleIsOnlineCheck and HandleContentClicked to Host, whose handlers lead to HandleContentClosed
 * and from there back to LoadWorld, sometimes by way of the reward progress view. The bool handed
 * along that path decides where the map reopens: true on what comes next, false on what was played
 * last. The playlist lives in a shared service, so it is cleared whenever the map loads and again
 * when this screen is destroyed.
 */
#include "screens/world/WorldState.h"

#include "activities/host/ActivityState.h"
#include "activities/review/ReviewState.h"
#include "content/ContentManager.h"
#include "content/PlaylistManager.h"
#include "content/downloads/DownloadContent.h"
#include "content/downloads/DownloadTasks.h"
#include "content/model/media/VideoConfig.h"
#include "core/connectivity/NetworkManager.h"
#include "core/loading/OverlayGuard.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "learners/account/AccountManager.h"
#include "learners/assignments/AssignmentManager.h"
#include "learners/progress/ProfileExtension.h"
#include "screens/account/LogoutController.h"
#include "screens/book/BookState.h"
#include "screens/rewards/RewardProgressView.h"
#include "screens/rewards/RewardsDefines.h"
#include "screens/video/VideoPlayerState.h"
#include "screens/world/ContentCompletion.h"
#include "screens/world/WorldController.h"

#include <QScopedValueRollback>

namespace Quillby {

namespace {

PlaylistManager& Playlist()
{
    return Singleton::Get().Playlist();
}

} // namespace

void WorldState::Initialize(const Args& args)
{
    course = args.course;
    worldStartPage = args.worldStartPage;
    if (!args.autoLaunchActivityData)
        return LoadWorld(args.shouldUseLatestUnlock);

    // An automatic launch skips LoadWorld, so the playlist and the profile that LoadWorld would
    // have set up are prepared here. Host needs the profile as soon as the item starts.
    Playlist().SetPlaylist(nullptr);
    profile = Singleton::Get().Account().ProfileStore().ActiveProfile();
    HandleIsOnlineCheck(args.autoLaunchActivityData->first, args.autoLaunchActivityData->second);
}

void WorldState::OnDestroy()
{
    Playlist().SetPlaylist(nullptr);
}

void WorldState::LoadWorld(bool shouldUseLatestUnlock)
{
    Playlist().SetPlaylist(nullptr);
    UnloadWorld();
    profile = Singleton::Get().Account().ProfileStore().ActiveProfile();

    worldController = CreateChild<WorldController>(WorldController::Args{
        .course = course,
        .profile = profile,
        .lastPlayed = ProfileExtension::GetLastPlayed(*profile, *course),
        .shouldUseLatestUnlockedContent = shouldUseLatestUnlock,
        .worldStartPage = worldStartPage,
    });
    worldController->OnPageContentClicked.Subscribe(this, &WorldState::HandleIsOnlineCheck);
    worldController->OnIntroVideoClicked.Subscribe(this, &WorldState::HandleIntroVideoClicked);
    worldController->OnLogout.Subscribe(this, &WorldState::Logout);
    worldController->OnParentsArea.Subscribe(this, &WorldState::GoToParentsArea);
    // Reset only after GetLastPlayed has been read for the new map. Each record therefore steers
    // one reopening, until Host writes the next.
    profile->ResetLastPlayedActivity();
}

void WorldState::UnloadWorld()
{
    DestroyObjectOf(std::exchange(worldController, nullptr));
    Destroy(std::exchange(contentObject, nullptr));
    Resources::UnloadUnusedAssets();
}

Task<> WorldState::HandleIsOnlineCheck(Lesson lesson, Item item)
{
    // The playlist that came with this tap is held back until the launch, so that a tap which is ignored or abandoned
    // leaves none behind.
    const Lesson playlist = Playlist().GetPlaylist();
    Playlist().SetPlaylist(nullptr);
    if (isLoadingContent)
        co_return;
    // The rollback clears the flag however the coroutine ends, so an exception cannot leave the
    // map deaf to taps.
    const QScopedValueRollback loading{isLoadingContent, true};
    // Holds its own copies of the lesson, item and playlist, because the lost connection modal may
    // run it long after this coroutine has finished.
    const Action launch = [this, lesson, item, playlist] {
        Playlist().SetPlaylist(playlist);
        HandleContentClicked(lesson, item);
    };

    NetworkManager& network = Singleton::Get().Network();
    // The download check runs only when offline: a lesson already on the device can be played
    // without a connection.
    if (co_await network.IsOnlineNow() || co_await DownloadLessonContent::HasDownloadedLesson(*lesson)) {
        launch();
        co_return;
    }
    // After an automatic launch no map has been built yet, so one is loaded to stand behind the
    // modal.
    if (!worldController)
        LoadWorld(true);
    network.DisplayLostConnectionModal({}, {}, {this, launch});
}

Task<> WorldState::HandleContentClicked(Lesson lesson, Item item)
{
    const OverlayGuard overlay{*lesson};
    // The map goes before the download starts, so every failure from here on has to call
    // LoadWorld, or the learner is left with an empty screen.
    UnloadWorld();

    if (co_await DownloadLessonContent::HasDownloadedLesson(*lesson)) {
        Log::Info("Lesson is already downloaded.");
    } else if (!co_await DownloadOperationProvidersTask::Execute(
                   DownloadLessonContent::GetLessonDefinitions(*lesson))) {
        LoadWorld(true);
        co_return;
    }

    try {
        // Last is judged by pointer, so the item must be the very object the lesson holds, and the
        // list must not be empty. For a playlist, the lesson here is the playlist itself.
        co_await CreateContentState(item, item == lesson->orderedPlayableContent.back());
    } catch (const std::exception& error) {
        Log::Error("Unable to play {}: {}", item->identifier, error.what());
        DownloadOperationProvidersTask::ShowLoadingErrorModal();
        LoadWorld(false);
    }
}

// Only a video is awaited, since its payload is loaded before a screen is chosen. Exceptions
// thrown here or in CreateVideoState end up in HandleContentClicked, which shows the error and
// brings the map back.
Task<> WorldState::CreateContentState(Item item, bool isLastInLesson)
{
    if (const auto activity = std::dynamic_pointer_cast<ActivityDefinition>(item))
        Host<ActivityState>(activity, isLastInLesson);
    else if (const auto review = std::dynamic_pointer_cast<ReviewDefinition>(item))
        Host<ReviewState>(review, isLastInLesson);
    else if (const auto book = std::dynamic_pointer_cast<BookDefinition>(item))
        Host<BookState>(book, isLastInLesson);
    else if (const auto video = std::dynamic_pointer_cast<VideoDefinition>(item))
        co_await CreateVideoState(video, isLastInLesson);
    else
        throw InvalidOperationException("no screen plays this kind of item");
}

Task<> WorldState::CreateVideoState(std::shared_ptr<VideoDefinition> video, bool isLastInLesson)
{
    const auto config = co_await video->LoadAsync();
    video->Release();
    if (!config)
        throw InvalidOperationException("its payload did not load");

    // A video without a clip counts as watched, so that it cannot hold up its lesson.
    if (config->videoClip.isEmpty())
        HandleContentClosed(video, true, false);
    else
        Host<VideoPlayerState>(video, isLastInLesson);
}

// Starts the screen for one item and ties each way it can end to a next step. The item is noted as
// last played at the start, not at the end, so the map can reopen on it even when the learner
// leaves early.
template <class ContentState, class Definition>
void WorldState::Host(const std::shared_ptr<Definition>& definition, bool isLastInLesson)
{
    auto* state = CreateChild<ContentState>(definition);
    contentObject = state->Object();
    isPlaying = true;
    profile->SetLastPlayedActivity(definition->identifier);

    const auto endsWith = [this](Event<>& event, Action step) {
        event.Subscribe(this, [this, step = std::move(step)] {
            // The first event to arrive clears the flag and later ones do nothing: if OnBack is
            // followed by OnComplete, only the OnBack step runs.
            if (std::exchange(isPlaying, false))
                step();
        });
    };
    endsWith(state->OnBack, [=, this] { HandleContentClosed(definition, false, false); });
    // Finishing the last item of a lesson moves the map on to what comes next, while finishing an
    // earlier one returns to the item just played.
    endsWith(state->OnComplete, [=, this] { HandleContentClosed(definition, true, isLastInLesson); });
    if constexpr (requires { state->OnCompletedPlaylistContent; })
        endsWith(state->OnCompletedPlaylistContent, [=, this] { HandlePlaylistContentComplete(definition); });
}

Task<> WorldState::HandleContentClosed(Item content, bool wasCompleted, bool shouldUseLatestUnlock)
{
    // A teacher sets items wherever the learner is, so the map comes back on the lesson of one that was set, where the
    // learner's own progress would lead elsewhere.
    if (Singleton::Get().AssignmentManager().HasOpenItem(content->identifier))
        shouldUseLatestUnlock = false;
    if (!wasCompleted) {
        // Leaving early records nothing and shows neither reward progress nor a certificate.
        LoadWorld(shouldUseLatestUnlock);
    } else if (ProfileExtension::IsContentComplete(*profile, *content)) {
        // A school learner's assignment progress is still reported, before any certificate shows.
        LoadWorld(shouldUseLatestUnlock);
        co_await HandleContentCompleted(content);
        ShowCertificateIfLast(content);
    } else {
        // On a first completion the order is reversed: the finished item stays on screen until the
        // completion has been handled, and only then is reward progress worked out.
        co_await HandleContentCompleted(content);
        if (const auto progress = RewardProgress::GetRewardProgress(*course, *profile, *content))
            ShowRewardProgress(*progress, content, shouldUseLatestUnlock);
        else
            ReturnAfterCompletion(content, shouldUseLatestUnlock);
    }
}

void WorldState::ShowRewardProgress(const RewardProgress& progress, const Item& content, bool shouldUseLatestUnlock)
{
    UnloadWorld();
    const auto* view = CreateChild<RewardProgressView>(RewardsDefines::Resources::PROGRESS_VIEW, progress);
    // The handler copies the item and the flag, as it runs after this call and its references have
    // ended.
    view->ContinueButton()->OnClick.Subscribe(this,
                                              [=, this] { ReturnAfterCompletion(content, shouldUseLatestUnlock); });
    view->RewardsButton()->OnClick.Subscribe(this, [this] {
        Singleton& services = Singleton::Get();
        std::vector<Router::Course> courses{course};
        if (auto bonus = services.Content().GetDefinitionByType<BonusDefinition>())
            courses.push_back(std::move(bonus));
        services.Router().GoToFreePlay(std::move(courses), FreePlayTab::Rewards);
    });
}

Task<> WorldState::HandlePlaylistContentComplete(Item content)
{
    co_await HandleContentCompleted(content);
    // The next item goes straight to HandleContentClicked, which leaves the playlist in place;
    // HandleIsOnlineCheck would clear it first. After the last item, HandleContentClosed takes
    // over and the map returns.
    if (const Item next = Playlist().GetNextContent(*content))
        HandleContentClicked(Playlist().GetPlaylist(), next);
    else
        HandleContentClosed(content, true, false);
}

Task<> WorldState::HandleContentCompleted(const Item& content)
{
    // The item is passed by reference, which holds because the callers await this from coroutines
    // that own a copy.
    return ContentCompletion::HandleContentCompleted(course, profile, content);
}

void WorldState::ReturnAfterCompletion(const Item& content, bool shouldUseLatestUnlock)
{
    // The map has to be loaded first, as the certificate is shown by the controller that LoadWorld
    // creates.
    LoadWorld(shouldUseLatestUnlock);
    ShowCertificateIfLast(content);
}

void WorldState::ShowCertificateIfLast(const Item& content)
{
    // The map stays open to touch while a replayed item is reported, and a tap there meanwhile may have launched
    // another item in its place.
    if (worldController && ProfileExtension::IsActivityLastInLesson(*profile, *content, *course))
        worldController->ShowCertificate();
}

Task<> WorldState::HandleIntroVideoClicked()
{
    if (isLoadingContent)
        co_return;
    // Shares its flag with HandleIsOnlineCheck, so a tap on an item is ignored while the intro
    // video is loading, and the other way round.
    const QScopedValueRollback loading{isLoadingContent, true};

    const auto video = course->GetVideoDefinition(course->introVideoID);
    const auto config = co_await video->LoadAsync();
    video->Release();
    if (config && !config->videoClip.isEmpty())
        co_await Singleton::Get().Router().CreateVideoState(video, {});
    else
        Singleton::Get().Network().DisplayLostConnectionModal({}, {}, {this, [this] { HandleIntroVideoClicked(); }});
}

void WorldState::Logout(AudioSource* audioChannel)
{
    auto* logout = OverwriteChild<LogoutController>(subState);
    logout->OnLoggedOut.Subscribe(this, [] { Singleton::Get().Router().GoToSchoolLogin(); });
    // The channel is held weakly, because it may be destroyed while the logout question is open.
    // Cancelling also cuts off the question if it is still being spoken.
    logout->OnCancel.Subscribe(this, [this, channel = QPointer(audioChannel)] {
        if (channel)
            channel->Stop();
        DestroyObjectOf(subState);
    });
}

void WorldState::GoToParentsArea() const
{
    Action onBack;
    // Captures the course and page rather than this screen, so going back does not depend on it
    // still existing. For other users onBack stays empty.
    if (Singleton::Get().Account().IsSchoolUser())
        onBack = [course = course, page = worldStartPage] { Singleton::Get().Router().GoToWorld(course, page, true); };
    Singleton::Get().Router().GoToParents(DashboardSubStates::Profiles, onBack);
}

} // namespace Quillby
