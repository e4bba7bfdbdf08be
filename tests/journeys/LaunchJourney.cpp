/*
 * Checks where a launch leads for different families, and that trouble on the way does not stop
 * it: no connection, broken analytics settings, a missing video, a bad link. Whatever a launch
 * should meet is set up before it, and errors that a test provokes are allowed before they occur.
 * Screens then show the outcome, along with the learner, the logs and the backend's requests.
 */
#include "content/ContentManager.h"
#include "core/analytics/attribution/AttriboAnalyticsBehaviour.h"
#include "core/modal/ModalController.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/assets/BundleStore.h"
#include "engine/assets/Resources.h"
#include "engine/device/DataFolder.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/ServiceLog.h"
#include "learners/account/AccountManager.h"
#include "onboarding/environment/EnvironmentSelectState.h"
#include "screens/home/HomeState.h"
#include "screens/video/VideoPlayerState.h"
#include "screens/world/WorldState.h"
#include "support/Journey.h"

namespace Quillby {
namespace {

using Launching = Journey;

TEST_F(Launching, ALearnerWhoFinishedTheAlphabetMovesOnEvenOffline)
{
    GivenSignedInFamily({{.name = "Mia", .course = CoursePreference::Abc, .completed = ItemsOf("ABCDefinition")}});
    // This run moves the learner on to the next course but cannot send the change, hence the
    // message to close.
    EarlierRun([this] {
        GoOffline();
        Launch();
        Tap("OK");
        WaitFor<WorldState>();
    });

    GoOffline();
    Launch();
    // The new course was kept on the device, so this launch finds nothing to change.
    EXPECT_EQ(ActiveLearner()->coursePreference, static_cast<int>(CoursePreference::Mbm));
    EXPECT_FALSE(Driver::Find<ModalController>()) << "An unchanged preference is not sent";
}

TEST_F(Launching, AGuestIsAskedAgainAndKeepsTheirLearners)
{
    GivenGuest({{.name = "Mia"}, {.name = "Leo"}});
    Launch();
    WaitFor<EnvironmentSelectState>();
    EXPECT_EQ(ActiveLearner()->name, "Mia");
    EXPECT_EQ(Singleton::Get().Account().ProfileStore().GetProfilesCount(), 2);
}

TEST_F(Launching, BrokenAnalyticsDoNotStopIt)
{
    // The number stands where the expected error complains about the account ID. The folder is
    // added before the launch, so that its settings are there to be read.
    DataFolder::Write(DataFolder::File("Override/Core/Nudgely.json"), R"({"accountID": 5})");
    Resources::AddFolder(DataFolder::File("Override"));
    AllowError("accountID");
    Launch();
    WaitFor<EnvironmentSelectState>();
    // Shows that the broken file was really read, without which the test would prove nothing.
    EXPECT_TRUE(log.Contains("accountID"));
}

TEST_F(Launching, TheIntroVideoCountsOnlyWhenItIsNotLeft)
{
    GivenSignedInFamily({{.name = "Mia", .course = CoursePreference::Abc}});
    Launch();
    WaitFor<VideoPlayerState>();
    Tap("BackButton");
    WaitFor<HomeState>();
    EXPECT_TRUE(ActiveLearner()->activities.empty());

    // Sends the same learner through the start again, this time letting the video run out, for
    // which the longer wait allows.
    Singleton::Get().Router().ActivateProfileAndRedirect(0);
    WaitFor<VideoPlayerState>();
    WaitFor<WorldState>(120);
    EXPECT_FALSE(Driver::Find<VideoPlayerState>());
    EXPECT_EQ(backend.Requests("activities.json 20").size(), 1);
}

TEST_F(Launching, AnIntroVideoThatCannotBeLoadedIsPassedOverUnrecorded)
{
    GivenSignedInFamily({{.name = "Mia"}});
    Launch();
    // Done after the launch, so that the app starts normally and only the video is missing.
    Driver::Await(BundleStore::Instance().InitializeAsync(backend.Url() + "/nowhere/"));
    const auto alphabet = Singleton::Get().Content().GetDefinitionByType<AbcDefinition>();
    AllowError(alphabet->introVideoID);

    Singleton::Get().Router().GoToWorld(alphabet);
    WaitFor<WorldState>();
    Settle();
    EXPECT_TRUE(ActiveLearner()->activities.empty());
}

TEST_F(Launching, AMapWithoutALearnerLeadsHome)
{
    GivenSignedInFamily({});
    Launch();
    Singleton::Get().Router().GoToWorld(Singleton::Get().Content().GetDefinitionByType<AbcDefinition>());
    WaitFor<HomeState>();
}

TEST_F(Launching, AttributionLinksAreOnlyReported)
{
    // Four links: one handed over before the launch, one that starts the app and two while it
    // runs. The third carries no value and must not show up among those reported.
    AttriboAnalyticsBehaviour::HandleDeepLink({.status = AttriboSdk::DeepLinkStatus::Found, .value = "deferred"});
    Launch("zeb?af_deeplink=true&deep_link_value=launch&campaign=x");
    DeepLinks::Activate("zeb?af_deeplink=true&campaign=x");
    DeepLinks::Activate("https://links.example/zeb?af_deeplink=true&a=b&deep_link_value=running");
    WaitFor<EnvironmentSelectState>();

    QStringList values;
    for (const QJsonObject& entry : ServiceLog::Read("engagement")) {
        if (entry["details"]["name"] == "OpenedBridgelet")
            values << entry["details"]["parameters"]["deep_link_value"].toString();
    }
    EXPECT_EQ(values, (QStringList{"deferred", "launch", "running"}));
}

TEST_F(Launching, ABadSignOnLinkIsRefusedWithoutLoggingItsToken)
{
    Launch();
    AllowError("Unable to parse id from url");
    AllowFailedRequests();
    // In turn: no token, an id that is not a number, an id too large for 32 bits, and a
    // well-formed pair that must still be refused.
    for (const QString rest : {"42", "x&s3cret", "99999999999&s3cret", "42&s3cret"}) {
        DeepLinks::Activate("zeb://login/success?id=" + rest);
        Settle();
        EXPECT_TRUE(Driver::StepUntil([] { return Sees("We couldn't sign you in"); }));
        // Every message is closed, so the next round cannot be satisfied by an old one.
        while (Driver::Find<ModalController>())
            Tap("OK");
    }
    EXPECT_FALSE(Singleton::Get().Account().HasUser());
    EXPECT_FALSE(log.Contains("s3cret"));
}

} // namespace
} // namespace Quillby
