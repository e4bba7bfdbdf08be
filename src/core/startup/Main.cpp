#include "core/startup/Main.h"

#include "content/ContentManager.h"
#include "core/analytics/AnalyticsClient.h"
#include "core/connectivity/NetworkManager.h"
#include "core/deeplink/CustomDeepLinkManager.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/router/Router.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/AssetStoreInitializer.h"
#include "core/startup/BootstrapController.h"
#include "core/startup/FirstScreen.h"
#include "core/startup/Singleton.h"
#include "core/tasks/EndedSessionTasks.h"
#include "core/tasks/ProfileTasks.h"
#include "core/tasks/SessionTasks.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/async/Waits.h"
#include "engine/base/Log.h"
#include "engine/device/CrashReports.h"
#include "learners/account/UserActivityChecker.h"
#include "learners/assignments/AssignmentManager.h"

namespace Quillby {
namespace {

/// For a step that the app can do without.
Task<> LoggingFailure(Task<> step)
{
    try {
        co_await step;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

/// Reading the logout flag clears it.
LaunchFacts TakeLaunchFacts()
{
    AccountManager& account = Singleton::Get().Account();
    return {
        .userStatus = account.GetUserStatus(),
        .learnerCount = account.ProfileStore().GetProfilesCount(),
        .hasProgress = std::ranges::any_of(account.ProfileStore().Profiles(),
                                           [](const auto& learner) { return learner && !learner->activities.empty(); }),
        .hasLogoutFlag = UserActivityChecker::HasLogoutFlag(),
    };
}

} // namespace

void Main::Start()
{
    CrashReports::SetMetadata("IsDevelopment", "false");
    Initialize();
}

Task<> Main::Initialize()
{
    Engine::Instance().SetTargetFrameRate(60);
    // Before the bar, which has texts of its own.
    LocalisationDefines::Initialise();
    auto* bar = CreateChild<BootstrapController>();
    const Singleton& services = Singleton::Get();
    co_await WaitForEndOfFrame();

    bar->SetProgress(0.1F);
    services.Network().InitializeAsync(Object());
    services.AssignmentManager().InitializeAsync(Object());
    bar->SetProgress(0.2F);
    co_await LoggingFailure(AssetStoreInitializer::InitializeAsync());
    bar->SetProgress(0.35F);
    co_await services.Account().InitializeAsync();
    EndedSessionTasks::SendWhenOnline();
    bar->SetProgress(0.6F);
    co_await services.Content().InitializeAsync();
    bar->SetProgress(0.7F);
    co_await LoggingFailure(services.Analytics().InitializeAsync());
    bar->SetProgress(0.9F);
    co_await services.Settings().InitializeAsync();
    bar->SetProgress(0.95F);
    services.Router().Initialize(Object());
    CustomDeepLinkManager::Initialize();
    bar->CompleteProgress();
    ReleaseStartUpArt(bar);

    using DeepLinkResultExtensions::WasStateChanged;
    if (WasStateChanged(co_await CustomDeepLinkManager::TryProcessDeferredDeepLink()))
        co_return;
    if (WasStateChanged(co_await CustomDeepLinkManager::TryHandleLaunchDeepLink()))
        co_return;
    co_await LaunchStateFlow();
}

/// The caches keep the start-up view's pictures until something sweeps them, which nothing else does before the first
/// screen is left. Its drawing nodes go with the frame after it, so the sweep waits for that.
Task<> Main::ReleaseStartUpArt(QPointer<BootstrapController> bar)
{
    co_await WaitUntil(Object(), [bar] { return !bar; });
    co_await NextFrame();
    Resources::UnloadUnusedAssets();
}

Task<> Main::LaunchStateFlow()
{
    Router& router = Singleton::Get().Router();
    const FirstScreen first = ChooseFirstScreen(TakeLaunchFacts());
    const AccountManager& account = Singleton::Get().Account();
    // A session kept from an earlier start ends when it is left idle, as one that has just begun does.
    if (first != FirstScreen::SignOut && account.HasUser() && account.IsSchoolUser())
        UserActivityChecker::Initialize();
    switch (first) {
    case FirstScreen::SignOut:
        LogoutRequest::Execute();
        // The learners that could not be kept for the backend stay, and so does the account.
        if (account.HasUser()) {
            router.GoToWelcomeBack();
            break;
        }
        [[fallthrough]];
    case FirstScreen::EnvironmentSelect: router.GoToEnvironmentSelect(); break;
    case FirstScreen::WelcomeBack: router.GoToWelcomeBack(); break;
    case FirstScreen::Course:
        co_await UpdateCoursePreference();
        router.ActivateProfileAndRedirect(0);
        break;
    }
}

/// A failed upload shows its dialog, and the launch goes on behind that.
Task<> Main::UpdateCoursePreference()
{
    const auto learner = Router::ActivateProfile(0);
    const auto& courses = Singleton::Get().Content().CourseDefinitions();
    const int preference = static_cast<int>(AdvanceCoursePreference(*learner, courses));
    if (std::exchange(learner->coursePreference, preference) == preference)
        co_return;
    Singleton::Get().Account().ProfileStore().Save();
    co_await UpdateProfileTask::Execute(learner);
}

} // namespace Quillby
