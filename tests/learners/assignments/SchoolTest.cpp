/*
 * Plays a school's use of assignments against a scripted backend, with time moved on by hand
 * instead of waited for. A typical test signs a learner on, gives the backend an assignment, lets
 * a poll pass and then looks at the dialogs, at the requests the backend recorded and at the
 * reports kept with the learner. Polling rests while a dialog is open, so a test that goes on
 * polling has to get past the announcement first. The tests at the end cover the device flag,
 * stacked dialogs and the idle check that signs a learner out.
 */
#include "content/ContentManager.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/router/Router.h"
#include "core/tasks/EndedSessionTasks.h"
#include "core/web/Endpoint.h"
#include "core/web/HttpRequestExtensions.h"
#include "engine/async/FrameLoop.h"
#include "engine/audio/AudioDevice.h"
#include "learners/AccountFixture.h"
#include "learners/account/UserActivityChecker.h"
#include "learners/assignments/AssignmentManager.h"
#include "support/CourseSketch.h"

namespace Quillby {
namespace {

class SchoolTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        // The sketched unit supplies the items that the tests name: "aa" gives ABC_1_1_1 and
        // ABC_1_1_2, and "b" gives ABC_1_2_1. An identifier outside it counts as unknown to the
        // app.
        Singleton::Get().Content().SetCourseDefinitions({SketchCourse("ABCDefinition", {"aa b"})});
        Singleton::Get().Router().Initialize(root);
        assignments.InitializeAsync(root);
    }

    /// Lets one poll and the opening of its dialog pass.
    static void Poll() { Driver::Advance(AssignmentManager::POLLING_TIMER + 1); }

    /// As the course map does when the learner finishes an item.
    void Finish(const QString& identifier)
    {
        // The progress has to be through before the reward is claimed, as the claim depends on
        // whether this item finished the assignment. The second that follows lets a celebration
        // open.
        Run(assignments.UpdateAssignmentProgress(identifier));
        assignments.ClaimNextAssigmentReward();
        Driver::Advance(1);
    }

    /// Gets past an announcement without going to its item.
    void Dismiss()
    {
        assignments.DestroyModal();
        // Without this the next Poll() would pass without a request, as notifications are held
        // back while an announcement is up.
        assignments.SetAllowNotifications(true);
        Driver::Step();
    }

    // This matches any part of a visible text, so a test may give just a piece of the message.
    static bool IsShown(const QString& text) { return !Driver::VisibleTexts().filter(text).isEmpty(); }
    qsizetype PollCount() const { return backend.Requests("assignments.json").size(); }

    // Bound while the fixture is constructed, before SetUp() runs, and still used after Restart(),
    // so the manager has to remain the same object throughout a test.
    AssignmentManager& assignments = Singleton::Get().AssignmentManager();
};

TEST_F(SchoolTest, AnAssignmentIsAnnouncedOnceReportedAndCelebrated)
{
    SignOnAtSchool();
    Poll();
    EXPECT_EQ(DialogCount(), 0);
    backend.SetAssignment("kit", {{"ABC_1_1_1", "ABC_1_2_1"}, "Read <b>two</b> things", "You did it"});
    QStringList sounds;
    AudioDevice::Instance().OnClipStarted.Subscribe(screen, [&](const AudioClip& clip) { sounds << clip.Name(); });

    Poll();
    EXPECT_TRUE(IsShown("Read <b>two</b> things"));
    EXPECT_THAT(sounds, testing::Contains("new_assignment"));
    Driver::Screenshot("assignment-announced");
    // The empty poll and the announcing poll make two requests. This third wait adds none.
    Poll();
    EXPECT_EQ(PollCount(), 2) << "polling rests while the dialog is open";

    Dismiss();
    Finish("ABC_1_1_1");
    // One of two items is done, so the assignment is still open, yet it is not announced a second
    // time.
    Poll();
    EXPECT_EQ(DialogCount(), 0);

    Finish("ABC_1_2_1");
    EXPECT_TRUE(IsShown("You did it"));
    Driver::Tap(Driver::FindText(LocalisationDefines::Get(Keys::AssignmentManager::FinishedAssignmentModalButton)));
    EXPECT_TRUE(IsScreenFree());
    EXPECT_FALSE(assignments.ActiveAssignment());
    EXPECT_TRUE(assignments.AllowNotifications());
}

TEST_F(SchoolTest, AnItemThatTheAppDoesNotKnowIsPassedOverForOneItCanPlay)
{
    SignOnAtSchool();
    // Of the first assignment, which has nothing playable, and of the second, which has a playable item after it.
    backend.SetAssignment("kit", {{"unknown"}, "First"});
    backend.SetAssignment("kit", {{"unknown", "ABC_1_1_1"}, "Second"});

    Poll();
    EXPECT_TRUE(IsShown("Second"));
    EXPECT_FALSE(IsShown("First"));
    Dismiss();
    Poll();
    EXPECT_EQ(DialogCount(), 0);

    Finish("ABC_1_1_1");
    // The finished item is in the second assignment alone, so a single report goes out.
    EXPECT_EQ(backend.Requests("assignment_activities").size(), 1);
}

TEST_F(SchoolTest, AnItemCountsForEveryAssignmentAndOnlyTheAnnouncedOneIsCelebrated)
{
    SignOnAtSchool();
    backend.SetAssignment("kit", {{"ABC_1_1_1", "ABC_1_1_2"}});
    backend.SetAssignment("kit", {{"ABC_1_1_1"}});
    Poll();
    Dismiss();

    Finish("ABC_1_1_1");
    // The item is in both lists, so finishing it once sends two reports. It completes the one-item
    // assignment, which leaves the list, while the other still waits for ABC_1_1_2. No dialog
    // opens, because the completed one had not been announced.
    EXPECT_EQ(backend.Requests("assignment_activities").size(), 2);
    EXPECT_EQ(assignments.Assignments().size(), 1);
    EXPECT_EQ(DialogCount(), 0);
    EXPECT_TRUE(assignments.AllowNotifications());
}

TEST_F(SchoolTest, AReportThatDoesNotArriveIsKeptAndSentUnseenBeforeTheNextPoll)
{
    SignOnAtSchool();
    backend.SetAssignment("kit", {{"ABC_1_1_1"}, "Read one thing", "You did it"});
    Poll();
    Dismiss();

    backend.GoOffline();
    Finish("ABC_1_1_1");
    EXPECT_TRUE(IsScreenFree());
    Restart();
    // The report has to outlive the restart, so it is looked for in the learner's own data and not
    // in the manager.
    ASSERT_EQ(Learner()->assignmentReports.size(), 1);
    // The item counts as done for the learner although the backend has not heard of it yet.
    EXPECT_FALSE(assignments.HasOpenItem("ABC_1_1_1"));
    Poll();
    EXPECT_TRUE(IsScreenFree());

    backend.GoOnline();
    Poll();
    // The count covers the whole test and is still one, so the attempt made offline does not show
    // up in it.
    EXPECT_EQ(backend.Requests("PUT").filter("assignment_activities").size(), 1);
    EXPECT_THAT(Learner()->assignmentReports, testing::IsEmpty());
    EXPECT_TRUE(IsShown("You did it")) << "the late report finished the assignment";
}

TEST_F(SchoolTest, AReportThatDoesNotArriveIsSentAfterTheNextSignInOrOnceSignedOut)
{
    SignOnAtSchool();
    backend.SetAssignment("kit", {{"ABC_1_1_1", "ABC_1_1_2"}});
    Poll();
    Dismiss();
    // Counts anew at each call over all requests so far, so the expected numbers below add up: 1
    // after the restart, 2 after the logout.
    const auto reports = [&] { return backend.Requests("PUT").filter("assignment_activities").size(); };

    backend.GoOffline();
    Finish("ABC_1_1_1");
    backend.GoOnline();
    Restart();
    EXPECT_EQ(reports(), 1);
    EXPECT_THAT(Learner()->assignmentReports, testing::IsEmpty());

    backend.GoOffline();
    Finish("ABC_1_1_2");
    // The logout cannot reach the backend and says so, which leaves both the report and the end of
    // the session to be sent later.
    EXPECT_FALSE(Run(LogoutRequest::Execute()));
    backend.GoOnline();
    // One second past the retry time, a single retry has delivered the second report and ended the
    // session, with nobody signed in and nothing on screen.
    Driver::Advance(EndedSessionTasks::RETRY_SECONDS + 1);
    EXPECT_EQ(reports(), 2);
    EXPECT_EQ(backend.Requests("DELETE /api/v1/users/sessions/").size(), 1);
    EXPECT_TRUE(IsScreenFree());
}

TEST_F(SchoolTest, AFailedPollIsOnlyLoggedAndEndsTheSessionOnlyWhenRefused)
{
    SignOnAtSchool();
    backend.GoOffline();
    Poll();
    Poll();
    EXPECT_TRUE(IsScreenFree());
    EXPECT_TRUE(network.isLoggedIn);

    backend.GoOnline();
    // Counting from here leaves out whatever the earlier polls added, so the check rests on the
    // next poll alone.
    const qsizetype polled = PollCount();
    Poll();
    EXPECT_EQ(PollCount(), polled + 1) << "polling goes on through the failures";

    // Ends the session on the backend without telling the app, so the next poll is refused rather
    // than unanswered. That difference decides whether the learner stays logged in.
    Run(HttpRequestExtensions::SendAsync(Http::Delete(Endpoint::Session(account.UserStore().User()->id))));
    Poll();
    EXPECT_TRUE(IsScreenFree());
    EXPECT_FALSE(network.isLoggedIn);
}

TEST_F(SchoolTest, OneLearnersAssignmentsAreNeverAnothers)
{
    SignOnAtSchool();
    backend.SetAssignment("kit", {{"ABC_1_1_1"}});
    ASSERT_TRUE(Run(CreateProfileTask::Execute(NewLearner("Max"))));

    // The poll is started but not waited for, so that the profile can change between the request
    // and the handling of its reply.
    const Task<> poll = assignments.CheckForAssignmentNotifications();
    account.ProfileStore().ActivateProfile(1);
    Run(poll);
    EXPECT_EQ(DialogCount(), 0) << "the reply came after the learner had changed";

    account.ProfileStore().ActivateProfile(0);
    Poll();
    Dismiss();
    account.ProfileStore().ActivateProfile(1);
    // The same item, finished by the second learner, must neither be reported for the first
    // learner's assignment nor celebrated.
    Finish("ABC_1_1_1");
    EXPECT_THAT(backend.Requests("assignment_activities"), testing::IsEmpty());
    EXPECT_EQ(DialogCount(), 0);
}

TEST_F(SchoolTest, AFamilyIsPolledOnlyOnASchoolsDevice)
{
    SignUp();
    Poll();
    EXPECT_EQ(PollCount(), 0);

    // The flag takes effect on the running session: the next poll goes out without a new sign-in.
    account.SetSchoolFlag(true);
    Poll();
    EXPECT_EQ(PollCount(), 1);
}

TEST_F(SchoolTest, EachDialogsButtonClosesThatDialog)
{
    assignments.DisplayFailedLoginModal();
    assignments.DisplayFailedLoginModal();

    // Both dialogs show the same button text, so the count tells them apart: a tap that closed
    // both would leave 0 where 1 is expected.
    for (const int left : {1, 0}) {
        Driver::Advance(1);
        Driver::Tap(Driver::FindText(LocalisationDefines::Get(Keys::DeepLinkFailedModal::Confirm)));
        Driver::Advance(1);
        EXPECT_EQ(DialogCount(), left);
    }
}

TEST_F(SchoolTest, AnIdleSessionEndsOnceAndTakesItsDialogAlong)
{
    SignOnAtSchool();
    backend.SetAssignment("kit", {{"ABC_1_1_1"}});
    UserActivityChecker::Initialize(20);

    Driver::Advance(15);
    // The key press at 15 seconds starts the count of 20 again. At 30 seconds the learner has been
    // idle for 15 and stays signed in; at 40 it is 25, and the session has ended.
    Driver::PressKey(Qt::Key_A);
    Driver::Advance(15);
    EXPECT_TRUE(account.HasUser());
    EXPECT_EQ(DialogCount(), 1);

    Driver::Advance(10);
    EXPECT_FALSE(account.HasUser());
    EXPECT_EQ(backend.Requests("DELETE").size(), 1);
    EXPECT_EQ(DialogCount(), 0);
    EXPECT_TRUE(assignments.AllowNotifications()) << "for whoever signs in next";
    EXPECT_FALSE(Driver::Find("UserActivity"));
}

TEST(UserActivityCheckerTest, TheFlagIsSetWhileTheAppIsAwayAndClearedByReading)
{
    UserActivityChecker::Initialize();

    // Going away and coming back leaves no flag behind, for the focus as for the pause.
    FrameLoop::OnFocus().Raise(false);
    FrameLoop::OnFocus().Raise(true);
    FrameLoop::OnPause().Raise(true);
    FrameLoop::OnPause().Raise(false);
    EXPECT_FALSE(UserActivityChecker::HasLogoutFlag());

    // Destroying the checker has to stay last, since the departures before it need a checker that
    // still listens.
    const std::vector<Action> departures{
        [] { FrameLoop::OnFocus().Raise(false); },
        [] { FrameLoop::OnPause().Raise(true); },
        [] { FrameLoop::OnQuit().Raise(); },
        UserActivityChecker::DestroyUserActivityChecker,
    };
    for (const Action& depart : departures) {
        depart();
        Driver::Step();
        EXPECT_TRUE(UserActivityChecker::HasLogoutFlag());
        // The first reading cleared the flag. This also gives the next departure a clean start, so
        // a flag left over cannot pass for a new one.
        EXPECT_FALSE(UserActivityChecker::HasLogoutFlag());
    }
}

} // namespace
} // namespace Quillby
