/*
 * Follows pupils who share a device, from signing on by form, browser or link to the end of their
 * session, with the connection lost and restored on the way. Most tests launch with a sign-on
 * link, wait for the map and then take the backend away, move time on or activate another link.
 * They check two things above all: that the next user finds nothing of the last one, and that the
 * last one's progress still reaches the backend, once. Where a session spans two starts of the
 * app, the first is played inside EarlierRun.
 */
#include "content/model/catalogue/CourseDefinition.h"
#include "core/connectivity/NetworkManager.h"
#include "core/modal/ModalController.h"
#include "core/persistence/Persistence.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "core/tasks/EndedSessionTasks.h"
#include "core/tasks/ProgressTasks.h"
#include "core/tasks/SessionTasks.h"
#include "engine/async/FrameLoop.h"
#include "engine/device/DataFolder.h"
#include "engine/device/DeepLinks.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/InputField.h"
#include "learners/account/AccountManager.h"
#include "learners/account/UserActivityChecker.h"
#include "learners/assignments/AssignmentManager.h"
#include "onboarding/environment/EnvironmentSelectState.h"
#include "onboarding/school/SchoolOnboardingState.h"
#include "screens/video/VideoPlayerState.h"
#include "screens/world/WorldState.h"
#include "support/HeldReplies.h"
#include "support/Journey.h"

namespace Quillby {
namespace {

class SchoolSignIn : public Journey {
protected:
    // Makes the pupil known to the backend before a test body runs, since most of them begin with
    // that pupil's link.
    SchoolSignIn() { GivenSchoolUser("Sam"); }

    static AccountManager& Account() { return Singleton::Get().Account(); }

    /// Signs the pupil on and finishes the course's first item while the backend cannot be reached.
    void SignOnAndFinishAnItemOffline()
    {
        Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
        WaitFor<WorldState>();
        // Signing on needs the backend, so the connection is cut only once the map is there. The
        // item is then stored on the device but not yet reported.
        GoOffline();
        const QString item = ItemsOf(AbcDefinition::NAME, 1).at(0);
        Driver::Await(AddProgressTask::Execute(std::make_shared<Activity>(item)));
    }
};

TEST_F(SchoolSignIn, AWrongPasswordIsExplainedAndTheRightOneSignsIn)
{
    Launch();
    ScreenshotEveryShape("environment-select");
    Tap("At school");
    Fill("EmailField", SCHOOL_USERNAME);
    // A username alone must not be enough to send the form.
    EXPECT_FALSE(WaitFor("LoginButton")->GetComponent<Selectable>()->IsInteractable());
    Fill("PasswordField", "not-the-password");
    ScreenshotEveryShape("school-sign-in");

    AllowFailedRequests();
    Tap("Sign in");
    WaitFor("That username and password don't match. Try again, or ask your teacher for help.");
    ScreenshotEveryShape("school-sign-in-refused");
    Tap("OK");
    // After the refusal the username is still filled in, so only the password has to be typed
    // again. Return then sends the form just as the button does.
    EXPECT_EQ(WaitFor("EmailField")->GetComponent<InputField>()->Text(), SCHOOL_USERNAME);

    Fill("PasswordField", PASSWORD);
    Driver::PressKey(Qt::Key_Return);
    WaitFor<WorldState>();
    ASSERT_TRUE(ActiveLearner());
    EXPECT_EQ(ActiveLearner()->name, "Sam");
    EXPECT_TRUE(Account().IsSchoolUser());
}

TEST_F(SchoolSignIn, AFamilyIsNotTakenForTheSchoolThatTimedOutBeforeIt)
{
    Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
    // The mark of a school must be set here, as the end of the test is about clearing it.
    Account().SetSchoolFlag(true);
    ASSERT_TRUE(ActiveLearner());

    // One long step without any activity ends the session and leads back to the first choice.
    FrameLoop::Step(1201);
    WaitFor<EnvironmentSelectState>();
    EXPECT_FALSE(Account().HasUser());
    // Choosing home must clear what the last session left, or the family would be treated as a
    // school.
    Tap("At home");
    EXPECT_FALSE(Account().IsSchoolUser());
}

TEST_F(SchoolSignIn, TheSignOnPageOpensInTheBrowserAndItsLinkSignsIn)
{
    RecordingUrlOpener browser;
    Launch();
    Tap("At school");

    GoOffline();
    // Both attempts are made offline. Each must end in the offer to try again, and no address may
    // have reached the browser.
    Tap("Sign in with Google");
    Tap("Try again");
    WaitFor("Try again");
    Driver::Advance(0.5F);
    ScreenshotEveryShape("lost-connection");
    Tap("OK");
    EXPECT_TRUE(browser.urls.isEmpty());

    GoOnline();
    Tap("Sign in with Google");
    Tap("Sign in with Clever");
    // The two addresses are compared as a list, so their order counts and nothing else may have
    // been opened, not even late from the offline attempts.
    EXPECT_EQ(browser.urls, (QStringList{backend.Url() + "/auth/google_oauth2?origin=zeb",
                                         backend.Url() + "/auth/clever?origin=zeb"}));

    // Where nothing opens it, the address is given whole, for the user to open it another way.
    browser.opens = false;
    AllowError("Nothing on this device opens");
    Tap("Sign in with Clever");
    WaitFor("This link didn't open");
    ScreenshotEveryShape("sign-on-link-not-opened");
    EXPECT_TRUE(Sees(backend.Url() + "/auth/clever?origin=zeb"));
    Tap("OK");

    // The link reaches the running app here, not its launch. The fragment at its end must not
    // spoil the sign-on.
    DeepLinks::Activate(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD) + "#_=_");
    WaitFor<WorldState>();
    ASSERT_TRUE(ActiveLearner());
    EXPECT_EQ(ActiveLearner()->name, "Sam");
}

TEST_F(SchoolSignIn, AFailedSignOnAtLaunchLeavesAWayOn)
{
    AllowError("CleverDeepLinkHandler Error: denied");
    // The reason in the link is expected in the log, while the pupil gets a plain sentence.
    Launch("zeb://login/failure?error=denied");
    EXPECT_TRUE(Sees("We couldn't sign you in"));
    ScreenshotEveryShape("sign-on-failed");
    Tap("OK");

    Tap("At school");
    EXPECT_TRUE(Account().IsSchoolUser());
    // Going back must undo the choice as well as the screen, so that a family can still be chosen.
    Tap("BackButton");
    WaitFor<EnvironmentSelectState>();
    EXPECT_FALSE(Account().IsSchoolUser());
    EXPECT_FALSE(Driver::Find<SchoolOnboardingState>());
}

TEST_F(SchoolSignIn, APupilWhoGoesOfflineSeesNoDialogAndStaysSignedIn)
{
    Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
    WaitFor<WorldState>();
    GoOffline();
    // Long enough for three rounds of polling, all of which fail. None of them may raise a dialog
    // or sign the pupil out.
    Driver::Advance(3 * AssignmentManager::POLLING_TIMER + 1);
    EXPECT_FALSE(Driver::Find<ModalController>());
    EXPECT_TRUE(Singleton::Get().Network().isLoggedIn);

    GoOnline();
    const qsizetype polled = backend.Requests("assignments.json").size();
    // One interval and a second more gives room for exactly one poll, hence `polled + 1`.
    Driver::Advance(AssignmentManager::POLLING_TIMER + 1);
    EXPECT_EQ(backend.Requests("assignments.json").size(), polled + 1) << "polling goes on through the failures";
}

TEST_F(SchoolSignIn, AnItemFinishedOfflineIsReportedUnseenAndItsAssignmentCelebratedOnceTheBackendIsBack)
{
    backend.SetAssignment(SCHOOL_USERNAME, {{ItemsOf(AbcDefinition::NAME, 1).at(0)}, "Watch one video", "You did it"});
    Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
    Tap("Let's go!");
    const QPointer<VideoPlayerState> video = WaitFor<VideoPlayerState>();
    // The connection goes while the video is playing, so its end can only be recorded on the
    // device.
    GoOffline();
    Tap("SkipButton");
    // Waits until the video is destroyed, so that the steps after it look at the map.
    ASSERT_TRUE(Driver::StepUntil([&] { return !video; }));
    WaitFor<WorldState>();
    Settle();
    // Lets a poll fail, to show that the unreported item causes no dialog either.
    Driver::Advance(AssignmentManager::POLLING_TIMER + 1);
    EXPECT_FALSE(Driver::Find<ModalController>());
    ScreenshotEveryShape("assigned-item-finished-offline");

    GoOnline();
    WaitFor("You did it");
    // The item may be reported only once, even though the first attempt came to nothing.
    EXPECT_EQ(backend.Requests("PUT").filter("assignment_activities").size(), 1);
    ScreenshotEveryShape("assignment-celebrated-late");
    Tap("Hooray!");
    WaitFor<WorldState>();
}

TEST_F(SchoolSignIn, TheNextPupilsLinkSignsTheLastPupilOutEvenWhenTheBackendCannotBeReached)
{
    backend.AddSchoolUser("kit", PASSWORD, "Kit");
    const QString next = backend.SignOnLink("kit", PASSWORD);
    Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
    WaitFor<WorldState>();

    GoOffline();
    DeepLinks::Activate(next);
    WaitFor("We couldn't sign you in. Please try again, or ask your teacher for help.");
    Settle();
    ScreenshotEveryShape("next-pupil-offline");
    // The last pupil must be gone from memory and from the device although the new sign-on failed.
    // Otherwise the next one would go on in someone else's account.
    EXPECT_FALSE(Account().HasUser());
    EXPECT_FALSE(Persistence::Exists(AccountDefines::Persist::USER_PATH));
    EXPECT_FALSE(Driver::Find<WorldState>());
    EXPECT_TRUE(Driver::Find<EnvironmentSelectState>());

    GoOnline();
    // The same link works as soon as the backend can be reached.
    DeepLinks::Activate(next);
    WaitFor<WorldState>();
    EXPECT_EQ(ActiveLearner()->name, "Kit");
}

TEST_F(SchoolSignIn, TheNextPupilsLinkLeavesTheLastPupilSignedInWhenTheirProgressCannotBeSetAside)
{
    backend.AddSchoolUser("kit", PASSWORD, "Kit");
    const QString next = backend.SignOnLink("kit", PASSWORD);
    Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
    WaitFor<WorldState>();
    const QString pupil = ActiveLearner()->name;

    // Where the folder of the ended sessions would be made.
    ASSERT_TRUE(DataFolder::Write(DataFolder::File("EndedSessions"), "taken"));
    AllowError("could not be set aside");
    DeepLinks::Activate(next);
    WaitFor("You're still signed in");
    Settle();
    // One dialog only: the failed sign-out must not be followed by a second one about the sign-on.
    EXPECT_EQ(Driver::FindAll<ModalController>().size(), 1);
    // The one request is the first pupil's own sign-on, so the new link was not tried while the
    // old session stood.
    EXPECT_EQ(backend.Requests("GET /api/v1/users/sessions/").size(), 1);
    EXPECT_TRUE(Account().HasUser());
    EXPECT_EQ(ActiveLearner()->name, pupil);
}

TEST_F(SchoolSignIn, ASessionLeftInTheBackgroundEndsAtTheNextStart)
{
    EarlierRun([this] {
        Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
        ASSERT_TRUE(Account().HasUser());
        // Tells the app that it has gone to the background. The next start has to treat the
        // session as over.
        FrameLoop::OnPause().Raise(true);
    });

    Launch();
    WaitFor<EnvironmentSelectState>();
    EXPECT_FALSE(Account().HasUser());
    // The next pupil does not wait for the backend to end the session.
    EXPECT_TRUE(Driver::StepUntil([this] { return backend.Requests("DELETE /api/v1/users/sessions/").size() == 1; }));
}

TEST_F(SchoolSignIn, ASessionLeftOpenEndsAtAnOfflineStartAndItsProgressArrivesLater)
{
    EarlierRun([this] {
        SignOnAndFinishAnItemOffline();
        // This time the app quits with an item unreported, and the next start is offline too, so
        // neither the item nor the end of the session can be sent yet.
        FrameLoop::OnQuit().Raise();
    });

    GoOffline();
    Launch();
    WaitFor<EnvironmentSelectState>();
    EXPECT_FALSE(Account().HasUser());
    EXPECT_FALSE(Account().ProfileStore().ActiveProfile());

    GoOnline();
    // Just past the wait between two attempts. The progress and the end of the session must each
    // be sent once, and sending them must not sign anyone in again.
    Driver::Advance(EndedSessionTasks::RETRY_SECONDS + 1);
    EXPECT_EQ(backend.Requests("activities.json").size(), 1);
    EXPECT_EQ(backend.Requests("DELETE /api/v1/users/sessions/").size(), 1);
    EXPECT_FALSE(Account().HasUser());
}

TEST_F(SchoolSignIn, ASessionKeptFromAnEarlierStartEndsWhenLeftIdle)
{
    // Neither pause nor quit is raised here, unlike in the two tests above, so the session is
    // still there at the next start.
    EarlierRun([this] {
        Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
        WaitFor<WorldState>();
    });

    Launch();
    ASSERT_TRUE(Account().HasUser());
    // A single step just past the idle limit, which must hold for a session restored from the
    // device as well.
    FrameLoop::Step(UserActivityChecker::DEFAULT_LOGOUT_TIME + 1);
    WaitFor<EnvironmentSelectState>();
    EXPECT_FALSE(Account().HasUser());
    // The next pupil does not wait for the backend to end the session.
    EXPECT_TRUE(Driver::StepUntil([this] { return backend.Requests("DELETE /api/v1/users/sessions/").size() == 1; }));
}

TEST_F(SchoolSignIn, OnceSignedOutNoScreenOfTheAccountStaysOrOpens)
{
    HeldReplies replies;
    Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
    WaitFor<WorldState>();
    // The id and the link are taken now, because no user is left to ask after the sign-out.
    // section('&', 1) keeps what follows the first '&', so "a&b&c" gives "b&c".
    const int id = Account().UserStore().User()->id;
    const QString link = backend.SignOnLink(SCHOOL_USERNAME, PASSWORD).section('&', 1);

    // The sign-in screen comes as the account leaves, while the backend has yet to hear of it.
    replies.Hold("profiles.json");
    Tap("LogoutButton");
    Tap("Sign out");
    WaitFor<SchoolOnboardingState>();
    // Replies are still being held, which proves that the sign-in screen did not wait for them.
    // Letting them go afterwards must not bring a screen of the account back.
    EXPECT_GT(replies.Count(), 0);
    replies.Release();

    AllowError("A screen of the account was asked for while none is stored.");
    // Asks for a tab with no account stored. The router must report it and lead to the first
    // choice instead.
    Singleton::Get().Router().GoToParents(DashboardSubStates::Profiles);
    WaitFor<EnvironmentSelectState>();

    // A sign-out that no screen asked for leaves the map as well.
    ASSERT_TRUE(Driver::Await(CleverLoginTask::Execute(id, link)));
    // The task signs in without opening a screen, so the map is opened by hand. The sign-out below
    // then comes from the request itself and not from a button.
    Singleton::Get().Router().ActivateProfileAndRedirect(0);
    WaitFor<WorldState>();
    LogoutRequest::Execute();
    WaitFor<EnvironmentSelectState>();
}

// The first run leaves an unreported item behind, and the second starts straight from another
// pupil's link, so both accounts meet in one launch.
TEST_F(SchoolSignIn, TheNextPupilsSignOnLinkLeavesTheLastPupilsProgressToReachTheBackend)
{
    EarlierRun([this] {
        SignOnAndFinishAnItemOffline();
        FrameLoop::OnPause().Raise(true);
    });

    backend.AddSchoolUser("kit", PASSWORD, "Kit");
    Launch(backend.SignOnLink("kit", PASSWORD));
    WaitFor<WorldState>();
    EXPECT_EQ(ActiveLearner()->name, "Kit");
    // Nothing of the last pupil's progress may turn up in the new account.
    EXPECT_TRUE(ActiveLearner()->activities.empty());

    Driver::Advance(EndedSessionTasks::RETRY_SECONDS + 1);
    const QStringList sent = backend.Requests("activities.json");
    ASSERT_EQ(sent.size(), 1);
    // The request must not carry the id of the pupil now signed in, since the progress belongs to
    // the one before.
    EXPECT_FALSE(sent.at(0).contains(Format("/users/{}/", Account().UserStore().User()->id)));
    EXPECT_EQ(backend.Requests("DELETE /api/v1/users/sessions/").size(), 1);
}

} // namespace
} // namespace Quillby
