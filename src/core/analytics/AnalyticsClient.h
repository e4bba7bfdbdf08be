/*
 * Gives the app one object for events, login and logout. Events go straight to the services, while
 * login and logout only change the shared user record, whose change event then reaches each
 * service that has been initialized. InitializeAsync makes those subscriptions, so it has to run
 * before changes are followed.
 */
#pragma once

#include "core/analytics/AnalyticsService.h"
#include "core/analytics/AnalyticsUserData.h"

#include <array>

namespace Quillby {

/// The one entry point for analytics. It hands each event to the engagement service and then to the attribution
/// service.
class AnalyticsClient {
public:
    // The services compare these texts exactly with their lists of ignored events, and send them
    // on unchanged as event names.
    struct Events {
        // Both services ignore this one, so it appears only in the app's log.
        static constexpr auto AppLaunch = "AppLaunch";
        static constexpr auto LessonCompleted = "LessonCompleted";
        static constexpr auto StepCompleted = "StepCompleted";
        static constexpr auto CourseCompleted = "CourseCompleted";
        static constexpr auto FirstZELLesson = "FirstZELLesson";
        static constexpr auto LastZELLesson = "LastZELLesson";
        static constexpr auto ZELUnlockClicked = "ZELUnlockClicked";
        static constexpr auto EarnedReward = "EarnedReward";
        static constexpr auto AddAnotherChild = "AddAnotherChild";
        static constexpr auto RegisteredAccount = "RegisteredAccount";
        static constexpr auto ReviewUs = "ReviewUs";
        static constexpr auto ClickedNo = "ClickedNo";
        static constexpr auto VisitedGameRoom = "VisitedGameRoom";
        static constexpr auto VisitedMusicRoom = "VisitedMusicRoom";
        static constexpr auto VisitedLibrary = "VisitedLibrary";
        static constexpr auto VisitedRewards = "VisitedRewards";
        static constexpr auto OpenedBridgelet = "OpenedBridgelet";
        // NudgelyAnalyticsService logs this itself on the first launch, without passing through
        // the client.
        static constexpr auto ShowNudgelyWelcome = "ShowNudgelyWelcome";
    };

    struct Properties {
        static constexpr auto Identity = "Identity";
        static constexpr auto RegistrationSource = "RegistrationSource";
        static constexpr auto Email = "Email";
    };

    AnalyticsClient();

    /// Starts the services in order. The failure of one ends the whole with that failure.
    Task<> InitializeAsync();
    void LogEvent(const QString& eventName, const QVariantMap& parameters = {});

    // A null user throws ArgumentException; signing out goes through HandleLogout.
    void HandleLogin(const User* user) { userData.SetUserProfileProperties(user); }
    void HandleLogout() { userData.ClearUser(); }

private:
    // Declared before the services, so it is destroyed after them: they keep a plain pointer to
    // it.
    AnalyticsUserData userData;
    std::array<std::unique_ptr<AnalyticsService>, 2> services;
};

} // namespace Quillby
