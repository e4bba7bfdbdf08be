/*
 * Runs free play as a cycle: the shelves are built, a click on an item takes them down, the item
 * plays in their place, and going back builds them again. The tab and the scroll offset are kept
 * here because the view that showed them is destroyed each time. Before the shelves go, a click
 * must pass a check that the device is online or already has the item; a download starts only
 * afterwards.
 */
#include "screens/freeplay/FreePlayState.h"

#include "activities/host/ActivityState.h"
#include "content/downloads/DownloadContent.h"
#include "content/downloads/DownloadTasks.h"
#include "core/analytics/AnalyticsClient.h"
#include "core/connectivity/NetworkManager.h"
#include "core/loading/OverlayGuard.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/base/Log.h"
#include "learners/account/AccountManager.h"
#include "screens/book/BookState.h"
#include "screens/freeplay/FreePlayDefines.h"
#include "screens/freeplay/FreePlayView.h"
#include "screens/rewards/RewardsState.h"
#include "screens/video/VideoPlayerState.h"

#include <QScopedValueRollback>

namespace Quillby {

void FreePlayState::Initialize(Args args)
{
    courses = std::move(args.courseDefinitions);
    tab = args.tab;
    profile = Singleton::Get().Account().ProfileStore().ActiveProfile();
    LoadFreePlay();
}

void FreePlayState::LoadFreePlay()
{
    const OverlayGuard overlay;
    Resources::UnloadUnusedAssets();
    freePlayView = CreateChild<FreePlayView>(FreePlayDefines::Resources::FREE_PLAY_VIEW);
    freePlayView->BackButton()->OnClick.Subscribe(this, [] { Singleton::Get().Router().GoToHome(); });

    for (FreePlayTabButton* button : freePlayView->TabButtons()) {
        FreePlayContentView* contents = button->TabContentsContainer();
        button->TabButton()->OnClick.Subscribe(this, [this, button] { SwitchTab(button); });
        contents->OnItemClicked.Subscribe(this, &FreePlayState::HandleIsOnlineCheckAndLoadContent);
        button->PopulateTab(courses, profile);
        // Reopens the tab that was last active. The offset comes after PopulateTab, as it needs
        // the rows; on the first load it is still 0.
        if (button->TabType() == tab) {
            SwitchTab(button);
            contents->SetScrollOffset(scrollOffset);
        }
    }
}

void FreePlayState::SwitchTab(FreePlayTabButton* button)
{
    // On a new view the current tab is null, so the first switch always goes through.
    if (button == currentActiveTab)
        return;
    button->ActivateTab();
    if (currentActiveTab)
        currentActiveTab->DeactivateTab();
    currentActiveTab = button;
    tab = button->TabType();
    Singleton::Get().Analytics().LogEvent(Router::VisitEvent(tab));
}

Task<> FreePlayState::HandleIsOnlineCheckAndLoadContent(Item item)
{
    // Drops clicks made while an earlier one is still being checked. The rollback clears the flag
    // on every way out, an exception included.
    if (isLoadingContent)
        co_return;
    const QScopedValueRollback loading{isLoadingContent, true};

    NetworkManager& network = Singleton::Get().Network();
    // The device is asked only if the network check says no.
    if (co_await network.IsOnlineNow() || co_await HasDownloadedItem(item))
        OpenContent(item);
    else
        network.DisplayLostConnectionModal({}, {}, {this, [this, item] { OpenContent(item); }});
}

Task<> FreePlayState::OpenContent(Item item)
{
    // A late call, such as from the lost connection dialog after another item was opened, finds no
    // view and ends here.
    if (!freePlayView)
        co_return;
    const OverlayGuard overlay;
    // Read before the view is destroyed, since the offset lives in its row container. Clearing the
    // tab also keeps SwitchTab from using a button of the old view.
    scrollOffset = std::exchange(currentActiveTab, nullptr)->TabContentsContainer()->ScrollOffset();
    DestroyObjectOf(std::exchange(freePlayView, nullptr));
    Resources::UnloadUnusedAssets();

    if (co_await HasDownloadedItem(item)) {
        Log::Info("Content is already downloaded.");
    } else if (!co_await DownloadOperationProvidersTask::Execute({item})) {
        // Without the download there is nothing to play, so the shelves come back at the saved
        // place.
        LoadFreePlay();
        co_return;
    }
    PlayAs<ActivityState, ActivityDefinition>(item);
    PlayAs<BookState, BookDefinition>(item);
    PlayAs<VideoPlayerState, VideoDefinition>(item);
    PlayAs<RewardsState, RewardDefinition>(item);
}

template <class ContentState, class Definition>
void FreePlayState::PlayAs(const Item& item)
{
    const auto definition = std::dynamic_pointer_cast<Definition>(item);
    if (!definition)
        return;
    auto* state = CreateChild<ContentState>(definition);
    contentObject = state->Object();
    state->OnBack.Subscribe(this, &FreePlayState::HandleBack);
    // Compiled only for states that have an OnComplete; the others end through OnBack alone.
    if constexpr (requires { state->OnComplete; })
        state->OnComplete.Subscribe(this, &FreePlayState::HandleBack);
}

void FreePlayState::HandleBack()
{
    // An item may end in the very frame in which it is left.
    if (!contentObject)
        return;
    Destroy(std::exchange(contentObject, nullptr));
    LoadFreePlay();
}

} // namespace Quillby
