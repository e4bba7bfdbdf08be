/*
 * Moves the parents' area between its screens by putting each new one into the single `subState`
 * slot and subscribing to its events. The gate takes its two outcomes as actions, so it serves
 * both the entry to the dashboard and the link out of a progress report.
 */
#include "parents/ParentsState.h"

#include "content/ContentManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "engine/device/UrlOpener.h"
#include "learners/account/AccountManager.h"
#include "learners/progress/ProfileExtension.h"
#include "parents/dashboard/ParentsDashboardController.h"
#include "parents/progress/LearnerProgressController.h"
#include "screens/gate/ParentsGateController.h"

namespace Quillby {

namespace {

void GoToHome()
{
    Singleton::Get().Router().GoToHome();
}

/// A school's learner goes straight back to their course.
void Leave()
{
    AccountManager& account = Singleton::Get().Account();
    if (account.IsSchoolUser())
        Singleton::Get().Router().ActivateProfileAndRedirect(account.ProfileStore().ActiveProfileIndex());
    else
        GoToHome();
}

} // namespace

void ParentsState::Initialize(const Args& args)
{
    // A caller's `onBack` serves twice, as the outcome of a denied gate and as the dashboard's way
    // back. Without one, a denial goes home and the dashboard uses `Leave`.
    GoToParentalGate([this, args] { GoToDashboard(args.substate, args.onBack); }, args.onBack ? args.onBack : GoToHome);
}

void ParentsState::GoToParentalGate(Action onAccepted, Action onDenied)
{
    auto* gate = OverwriteChild<ParentsGateController>(subState);
    gate->OnAccepted.Subscribe(this, std::move(onAccepted));
    gate->OnDenied.Subscribe(this, std::move(onDenied));
}

void ParentsState::GoToDashboard(DashboardSubStates tab, Action customBack)
{
    auto* dashboard = OverwriteChild<ParentsDashboardController>(subState, tab);
    dashboard->OnBack.Subscribe(this, customBack ? std::move(customBack) : Leave);
    dashboard->OnLearnerProgress.Subscribe(this, &ParentsState::GoToLearnerProgress);
}

void ParentsState::GoToLearnerProgress(int index)
{
    auto* report = OverwriteChild<LearnerProgressController>(subState, index);
    report->OnBack.Subscribe(this, [this] { GoToDashboard(DashboardSubStates::Profiles); });
    report->OnAboutClicked.Subscribe(this, [this, index] { HandleOnAboutClicked(index); });
    report->OnResetClicked.Subscribe(this, &ParentsState::HandleOnResetClicked);
}

void ParentsState::HandleOnAboutClicked(int index)
{
    // The gate takes the report's place in `subState`, so both outcomes have to build the report
    // again; acceptance then opens the page as well.
    const auto showReport = [this, index] { GoToLearnerProgress(index); };
    const auto openPage = [showReport] {
        showReport();
        UrlOpener::Open(Singleton::Get().Router().UrlConfig().learningProgramUrl);
    };
    GoToParentalGate(openPage, showReport);
}

Task<> ParentsState::HandleOnResetClicked(int index)
{
    ProfileStore& learners = Singleton::Get().Account().ProfileStore();
    // `index` must be a valid position in the list of profiles.
    const auto profile = learners.Profiles().at(index);
    for (const auto& course : Singleton::Get().Content().CourseDefinitions())
        ProfileExtension::ResetProgressOnCourse(*profile, *course);
    // One save covers all the courses, and it comes before the wait for the backend.
    learners.Save();

    // The device's copy is cleared whatever the backend answers, and that is the one the report shows.
    co_await ResetProfileProgressTask::Execute(profile);
    // Builds a new report, which replaces the one with the old progress.
    GoToLearnerProgress(index);
}

} // namespace Quillby
