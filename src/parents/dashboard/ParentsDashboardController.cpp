/*
 * Runs the dashboard as two independent layers: the open tab lives in `tabState`, and a dialog
 * over it lives in `subState`, so a dialog can come and go while the tab stays. Tab buttons lead
 * to the GoTo methods, which highlight the button and replace the tab's controller. The tabs
 * report wishes through events, which are either answered here with another tab or dialog, or
 * passed on through `OnBack` and `OnLearnerProgress`. Creating and editing learners are coroutines
 * that check the connection before they touch the current dialog. `Initialize` must come first,
 * since the tabs need `dashboardView`.
 */
#include "parents/dashboard/ParentsDashboardController.h"

#include "content/ContentManager.h"
#include "core/connectivity/NetworkManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/base/Log.h"
#include "learners/account/AccountManager.h"
#include "parents/ParentsDefines.h"
#include "parents/account/ParentsDashboardAccountController.h"
#include "parents/content/ParentsDashboardContentController.h"
#include "parents/dashboard/ParentsDashboardHomeController.h"
#include "parents/dashboard/ParentsDashboardSettingsController.h"
#include "parents/dashboard/ParentsDashboardView.h"
#include "parents/help/ParentsDashboardHelpController.h"
#include "parents/profiles/ParentsDashboardProfilesController.h"
#include "screens/account/LogoutController.h"
#include "screens/profiles/AddProfileController.h"
#include "screens/profiles/EditProfileController.h"
#include "screens/profiles/NewLearner.h"
#include "screens/profiles/StartingCourseSelectionController.h"
#include "toolkit/audio/AudioSystem.h"
#include "toolkit/audio/AudioSystemExtension.h"

namespace Quillby {

namespace {

/// Tells the grown-up when the backend cannot be reached.
Task<bool> RequireConnection()
{
    // Returns true when the caller may go on. Offline it shows the message itself, so a caller
    // only has to stop.
    NetworkManager& network = Singleton::Get().Network();
    const bool isOffline = co_await network.IsOffline();
    if (isOffline)
        network.DisplayLostConnectionModal();
    co_return !isOffline;
}

// Called with the answer of the course selection: true goes to the ABC world, false to the
// Moonbeam world.
void ContinueToWorld(bool isAbc)
{
    const ContentManager& content = Singleton::Get().Content();
    Router& router = Singleton::Get().Router();
    if (isAbc)
        router.GoToWorld(content.GetDefinitionByType<AbcDefinition>());
    else
        router.GoToWorld(content.GetDefinitionByType<MoonbeamDefinition>());
}

} // namespace

void ParentsDashboardController::Initialize(DashboardSubStates firstTab)
{
    dashboardView = CreateChild<ParentsDashboardView>(ParentsDefines::Resources::PARENTS_DASHBOARD_VIEW);
    dashboardView->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    // Takes a member function or a lambda alike, and subscribes it with this controller as the
    // receiver.
    const auto bind = [this](const ParentsDashboardTabButton* tab, auto open) {
        tab->GetButton()->OnClick.Subscribe(this, open);
    };
    bind(dashboardView->HomeButton(), &ParentsDashboardController::GoToHome);
    bind(dashboardView->AccountButton(), &ParentsDashboardController::GoToAccount);
    bind(dashboardView->ProfilesButton(), &ParentsDashboardController::GoToProfiles);
    bind(dashboardView->HelpButton(), &ParentsDashboardController::GoToHelp);
    bind(dashboardView->SettingsButton(), &ParentsDashboardController::GoToSettings);
    bind(dashboardView->ContentButton(), &ParentsDashboardController::GoToContent);

    // A school user loses the buttons here, and `OpenFirstTab` has to keep the same rule, or a
    // hidden tab could be the one that opens.
    const bool isSchoolUser = Singleton::Get().Account().IsSchoolUser();
    dashboardView->HomeButton()->Object()->SetActive(!isSchoolUser);
    dashboardView->AccountButton()->Object()->SetActive(!isSchoolUser);
    // Comes last because opening a tab highlights its button, which needs `dashboardView` to be
    // set.
    OpenFirstTab(firstTab);
}

void ParentsDashboardController::OpenFirstTab(DashboardSubStates tab)
{
    const bool isSchoolUser = Singleton::Get().Account().IsSchoolUser();
    switch (tab) {
    case DashboardSubStates::Profiles: return GoToProfiles();
    case DashboardSubStates::Help: return GoToHelp();
    case DashboardSubStates::Settings: return GoToSettings();
    case DashboardSubStates::Content: return GoToContent();
    // Account and Home are hidden from a school user, so both fall back to Profiles. A school user
    // who asks for Account lands on Profiles, and a family user gets Account.
    case DashboardSubStates::Account: return isSchoolUser ? GoToProfiles() : GoToAccount();
    // Home, and any value without a case of its own, ends here.
    default: return isSchoolUser ? GoToProfiles() : GoToHome();
    }
}

template <class Controller>
Controller* ParentsDashboardController::OpenTab(const ParentsDashboardTabButton* tab)
{
    // Highlighting one tab also clears the others, so the row and the content in `tabState` change
    // together.
    dashboardView->SetTabHighlighted(tab);
    return OverwriteChild<Controller>(tabState);
}

void ParentsDashboardController::GoToHome()
{
    auto* home = OpenTab<ParentsDashboardHomeController>(dashboardView->HomeButton());
    // The Home tab cannot open its neighbour, so its contact button comes back here and switches
    // to Help.
    home->OnContactUs.Subscribe(this, &ParentsDashboardController::GoToHelp);
}

void ParentsDashboardController::GoToAccount()
{
    OpenTab<ParentsDashboardAccountController>(dashboardView->AccountButton());
}

void ParentsDashboardController::GoToProfiles()
{
    auto* profiles = OpenTab<ParentsDashboardProfilesController>(dashboardView->ProfilesButton());
    profiles->OnCreate.Subscribe(this, &ParentsDashboardController::GoToAddProfile);
    profiles->OnEdit.Subscribe(this, &ParentsDashboardController::GoToEditProfile);
    // Continuing with a learner leaves the dashboard the same way as the back button. The card has
    // already activated the learner by then.
    profiles->OnContinue.Subscribe(this, [this] { OnBack.Raise(); });
    profiles->OnLearnerProgress.Subscribe(this, [this](int slot) { OnLearnerProgress.Raise(slot); });
    profiles->OnLogout.Subscribe(this, &ParentsDashboardController::Logout);
}

void ParentsDashboardController::GoToHelp()
{
    OpenTab<ParentsDashboardHelpController>(dashboardView->HelpButton());
}

void ParentsDashboardController::GoToSettings()
{
    OpenTab<ParentsDashboardSettingsController>(dashboardView->SettingsButton());
}

void ParentsDashboardController::GoToContent()
{
    OpenTab<ParentsDashboardContentController>(dashboardView->ContentButton());
}

Task<> ParentsDashboardController::GoToAddProfile()
{
    // Checked before the form is built, so when offline whatever is in `subState` stays as it is.
    if (!co_await RequireConnection())
        co_return;
    auto* form = OverwriteChild<AddProfileController>(subState);
    form->OnBack.Subscribe(this, &ParentsDashboardController::ProfileUpdated);
    // The form only delivers a profile. Choosing its course and creating the learner come in the
    // next step.
    form->OnCreated.Subscribe(this, &ParentsDashboardController::GoToSetStartingWorld);
}

// `profileIndex` is the learner's slot, as raised by the card, not the card's position on the tab.
Task<> ParentsDashboardController::GoToEditProfile(int profileIndex)
{
    if (!co_await RequireConnection())
        co_return;
    auto* form = OverwriteChild<EditProfileController>(subState, profileIndex);
    // Leaving and saving end alike: the form closes and the cards are rebuilt.
    form->OnBack.Subscribe(this, &ParentsDashboardController::ProfileUpdated);
    form->OnEdited.Subscribe(this, &ParentsDashboardController::ProfileUpdated);
}

// The profile is taken by value, so the coroutine holds its own share of it and it outlives the
// waits, even if the form that raised it is gone.
Task<> ParentsDashboardController::GoToSetStartingWorld(std::shared_ptr<Profile> profile)
{
    if (!co_await RequireConnection())
        co_return;
    // With a single course there is nothing to choose, so the selection is skipped and that course
    // is used. From two courses on, the selection is shown.
    if (Singleton::Get().Content().CourseDefinitions().size() < 2) {
        co_await CreateProfileAndContinue(profile);
        co_return;
    }
    auto* selection = OverwriteChild<StartingCourseSelectionController>(subState, profile);
    // Going back from the selection replaces it with a fresh form in the same `subState`.
    selection->OnAddProfile.Subscribe(this, &ParentsDashboardController::GoToAddProfile);
    selection->OnClose.Subscribe(this, &ParentsDashboardController::ProfileUpdated);
    selection->OnContinueToWorld.Subscribe(this, ContinueToWorld);
}

Task<> ParentsDashboardController::CreateProfileAndContinue(std::shared_ptr<Profile> profile)
{
    const auto course = Singleton::Get().Content().CourseDefinitions().at(0);
    // Has to be set before the learner is created, so that the preference is part of what is
    // handed over.
    profile->coursePreference = static_cast<int>(course->CoursePreferenceIdentifier());
    // The world opens only once creation has succeeded. On failure a warning is logged and the
    // screen stays where it is.
    if (co_await NewLearner::CreateAndActivate(profile))
        Singleton::Get().Router().GoToWorld(course);
    else
        Log::Warning("Unable to create profile.");
}

void ParentsDashboardController::ProfileUpdated()
{
    // The dialog goes first, then the Profiles tab is opened anew, because its cards are built
    // once, in its `Initialize`.
    DestroyObjectOf(subState);
    GoToProfiles();
}

void ParentsDashboardController::Logout()
{
    // A QPointer, because the dialog may stay open longer than the channel exists. The cancel
    // handler then passes on null instead of a dangling pointer.
    const QPointer channel = AudioSystem::Require().GetFreeChannel(true);
    channel->PlayOneShot(dashboardView->LogoutVO(), 1);

    auto* logout = OverwriteChild<LogoutController>(subState);
    logout->OnLoggedOut.Subscribe(this, [] { Singleton::Get().Router().GoToSchoolLogin(); });
    // Cancelling also cuts the spoken question short and leaves the Profiles tab underneath
    // untouched.
    logout->OnCancel.Subscribe(this, [this, channel] {
        AudioSystemExtension::Stop(channel.data());
        DestroyObjectOf(subState);
    });
}

} // namespace Quillby
