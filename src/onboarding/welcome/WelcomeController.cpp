/*
 * Drives the welcome carousel and the ways out of it. Arrows, swipes, answers and the ends of the
 * first two videos all arrive at ShowPage, which keeps currentPage, the scroller, the players and
 * the buttons in step. Choices that need a connection pass through RaiseIfOnline and leave as
 * events; the guest path instead creates what it needs and goes to the home screen itself.
 * Initialize creates the view before binding anything, because the binding methods read it.
 */
#include "onboarding/welcome/WelcomeController.h"

#include "core/analytics/AnalyticsClient.h"
#include "core/connectivity/NetworkManager.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "core/tasks/SessionTasks.h"
#include "learners/account/AccountManager.h"
#include "learners/progress/ProfileExtension.h"
#include "onboarding/OnboardingDefines.h"
#include "onboarding/welcome/WelcomeView.h"

namespace Quillby {
namespace {

/// Makes whatever an earlier, interrupted try has not made.
Task<bool> EnsureGuestWithLearner()
{
    AccountManager& account = Singleton::Get().Account();
    // Each step is skipped if its result exists. If an earlier try made the guest but failed at
    // the learner, HasUser is true and the count is 0, so only the learner is created now.
    if (!account.HasUser() && !co_await CreateGuestTask::Execute())
        co_return false;
    if (account.ProfileStore().GetProfilesCount() > 0)
        co_return true;
    co_return co_await CreateProfileTask::Execute(ProfileExtension::GuestProfile());
}

} // namespace

void WelcomeController::Initialize()
{
    view = CreateChild<WelcomeView>(OnboardingDefines::Resources::WELCOME_VIEW);
    view->InitializingContainer()->SetActive(false);
    view->ContinueText()->SetText(LocalisationDefines::Get(Keys::WelcomeView::ContinueButton));
    BindWaysOn();
    BindPages();
    UpdateButtons();
}

void WelcomeController::BindWaysOn()
{
    view->ReturnButton()->OnClick.Subscribe(this, [this] { OnReturnClicked.Raise(); });
    view->GuestButton()->OnClick.Subscribe(this, &WelcomeController::StartAsGuest);
    RaiseWhenOnline(view->LoginButton(), OnLogin);
    RaiseWhenOnline(view->ExistingCustomerButton(), OnLogin);
    RaiseWhenOnline(view->CreateAccountButton(), OnAccountCreate);
    RaiseWhenOnline(view->ContinueButton(), OnContinue);
    RaiseWhenOnline(view->TryTheAppButton(), OnContinue);
    if (view->CleverLoginButton())
        RaiseWhenOnline(view->CleverLoginButton(), OnCleverLogin);
}

void WelcomeController::BindPages()
{
    view->ScrollBehaviour()->Initialize();
    connect(view->ScrollBehaviour(), &WorldScrollBehaviour::pageChanged, this, &WelcomeController::FollowScroller);

    view->LeftButton()->OnClick.Subscribe(this, [this] { MoveCarousel(-1); });
    view->RightButton()->OnClick.Subscribe(this, [this] { MoveCarousel(+1); });
    view->NotAnExistingCustomerButton()->OnClick.Subscribe(this, [this] {
        Singleton::Get().Analytics().LogEvent(AnalyticsClient::Events::ClickedNo);
        ShowPage(Introduction);
    });
    view->MBMButton()->OnClick.Subscribe(this, [this] { ChooseCourse(view->MBMVideo()); });
    view->ABCButton()->OnClick.Subscribe(this, [this] { ChooseCourse(view->ABCVideo()); });

    // Moving on is relative to currentPage, so a player must not run on after its page is left;
    // ShowPage stops it.
    PlayerOf(Introduction)->OnEndReached.Subscribe(this, [this] { MoveCarousel(+1); });
    PlayerOf(CoursePreview)->OnEndReached.Subscribe(this, [this] { MoveCarousel(+1); });
    PlayerOf(Closing)->OnEndReached.Subscribe(this, [this] { view->TryTheAppButton()->SetActive(true); });
}

void WelcomeController::RaiseWhenOnline(Button* button, Event<>& event)
{
    // The event is a member of this controller, so the captured reference stays valid after this
    // method returns.
    button->OnClick.Subscribe(this, [this, &event] { RaiseIfOnline(&event); });
}

Task<> WelcomeController::RaiseIfOnline(Event<>* event)
{
    NetworkManager& network = Singleton::Get().Network();
    if (co_await network.IsOffline())
        network.DisplayLostConnectionModal();
    else
        event->Raise();
}

Task<> WelcomeController::StartAsGuest()
{
    view->InitializingContainer()->SetActive(true);
    if (!co_await EnsureGuestWithLearner()) {
        view->InitializingContainer()->SetActive(false);
        co_return;
    }
    ProfileStore& learners = Singleton::Get().Account().ProfileStore();
    // An active learner is kept. Otherwise index 0 can be activated, since a true result above
    // means that a learner exists.
    if (!learners.ActiveProfile())
        learners.ActivateProfile(0);
    Singleton::Get().Router().GoToHome();
}

void WelcomeController::ChooseCourse(const QUrl& preview)
{
    PlayerOf(CoursePreview)->SetClip(preview);
    ShowPage(CoursePreview);
}

/// A swipe may do what the arrows could: go one page, and never past an unanswered question.
void WelcomeController::FollowScroller()
{
    const int page = view->ScrollBehaviour()->CurrentPage();
    // With page 0 current, a swipe to 1 is clamped to 0, and ShowPage sends the scroller back.
    // With 1 current, a swipe to 3 is clamped to 2.
    if (page != currentPage)
        ShowPage(std::clamp(page, currentPage - 1, CanMoveOn() ? currentPage + 1 : currentPage));
}

void WelcomeController::ShowPage(int page)
{
    // currentPage changes before the scroller moves, so a pageChanged from that move finds the two
    // equal and FollowScroller does nothing.
    const int pageLeft = std::exchange(currentPage, std::clamp<int>(page, AccountQuestion, Closing));
    view->ScrollBehaviour()->GoToPage(currentPage, false);
    // Checked only after GoToPage: a refused swipe must still be undone, but the video must not
    // restart.
    if (currentPage == pageLeft)
        return;

    if (VideoPlayer* player = PlayerOf(pageLeft))
        player->Stop();
    UpdateButtons();
    if (VideoPlayer* player = PlayerOf(currentPage))
        player->Play();
}

void WelcomeController::UpdateButtons()
{
    view->LeftButton()->SetActive(currentPage != AccountQuestion);
    view->RightButton()->SetActive(CanMoveOn());
    // Hidden on each page change; the end of the closing video shows it.
    view->TryTheAppButton()->SetActive(false);
}

VideoPlayer* WelcomeController::PlayerOf(int page) const
{
    // Pages 1, 3 and 4 map to players 0, 1 and 2, so the view's list needs at least three entries.
    switch (page) {
    case Introduction: return view->VideoPlayers().at(0);
    case CoursePreview: return view->VideoPlayers().at(1);
    case Closing: return view->VideoPlayers().at(2);
    default: return nullptr;
    }
}

} // namespace Quillby
