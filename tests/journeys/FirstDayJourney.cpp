// The ways in, each from an empty data folder to where a child is playing.

#include "activities/framework/AbstractActivity.h"
#include "activities/host/ActivityCelebrationView.h"
#include "activities/host/ActivityView.h"
#include "content/ContentManager.h"
#include "core/startup/Singleton.h"
#include "core/tasks/ProfileTasks.h"
#include "engine/Engine.h"
#include "engine/async/FrameLoop.h"
#include "learners/account/AccountManager.h"
#include "learners/account/UserActivityChecker.h"
#include "learners/progress/ProfileExtension.h"
#include "onboarding/environment/EnvironmentSelectState.h"
#include "screens/gate/ParentsGateController.h"
#include "screens/video/VideoPlayerState.h"
#include "screens/world/WorldController.h"
#include "screens/world/pages/ContentButtonElement.h"
#include "support/Journey.h"
#include "support/pupil/PickWay.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

namespace Quillby {
namespace {

// Gathers the steps shared by the first-day tests: signing in, adding a learner, playing a game to
// its recorded end and looking at the display. The helpers are static and hold no state; what they
// act on is the running app, so they need a launch before them.
class FirstDay : public Journey {
protected:
    static AccountManager& Account() { return Singleton::Get().Account(); }

    // Needs a launched app, as the lesson comes from the loaded content. That content must hold at
    // least one lesson, because taking the front of an empty list is undefined.
    static std::shared_ptr<LessonDefinition> FirstLesson()
    {
        return Singleton::Get().Content().GetDefinitionByType<AbcDefinition>()->lessons.front();
    }

    /// In a run on a display, checks what that display really shows.
    static void LookAt(const QString& name)
    {
        Driver::Screenshot(name);
        // The offscreen platform has no display to grab from, so there the screenshot is all that
        // is done.
        if (QGuiApplication::platformName() == "offscreen")
            return;
        const QQuickWindow& window = Engine::Instance().Window();
        // Samples every second pixel in both directions and counts the distinct colours. A blank
        // display gives 1 and a failed grab gives 0, both far below the limit of 1000, while a
        // drawn scene with shaded pictures exceeds it.
        const auto showsAPicture = [&] {
            const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < shown.height(); y += 2) {
                for (int x = 0; x < shown.width(); x += 2)
                    colours << shown.pixel(x, y);
            }
            return colours.size() > 1000;
        };
        QTest::qWait(100);
        // Grabs again until the picture appears or the wait runs out, since the display may show a
        // frame later than the app draws it.
        EXPECT_TRUE(QTest::qWaitFor(showsAPicture)) << "The display is blank at " << name.toStdString();
    }

    /// Plays the game that is opening, until its completion is recorded.
    static void FinishGame(Pupil& pupil, const QString& identifier)
    {
        WaitFor<ActivityView>();
        Settle();
        LookAt("first-game");
        pupil.Play(PickWay::Spoken(), [] { return Driver::Find<ActivityCelebrationView>() != nullptr; });
        // The celebration can appear before the completion is stored, so the app is stepped on
        // until the learner's progress contains the game.
        EXPECT_TRUE(
            Driver::StepUntil([&] { return ProfileExtension::IsContentComplete(*ActiveLearner(), identifier); }));
    }

    // The same field takes a family's email address and a pupil's school username, so this serves
    // both kinds of account.
    static void SignIn(const QString& name)
    {
        Fill("EmailField", name);
        Fill("PasswordField", PASSWORD);
        Driver::PressKey(Qt::Key_Return);
    }

    static void AddLearner(const QString& name)
    {
        Fill("NameField", name);
        Tap("Add learner");
        Tap("Not yet");
        Tap("Start learning");
    }
};

TEST_F(FirstDay, AGuestFinishesAFirstGame)
{
    Launch();
    Tap("At home");
    Tap("Not yet");
    Driver::Advance(2);
    LookAt("first-welcome");
    Tap("Play as a guest");
    WaitFor("AbcCardButton");
    Driver::Advance(1);
    LookAt("first-home");
    Tap("AbcCardButton");

    // The course's intro video is watched to its end, and then whatever comes before the lesson's first game.
    WaitFor<VideoPlayerState>();
    WaitFor<WorldController>(120);
    Settle();
    LookAt("first-map");
    Pupil pupil{Pupil::Manner::Perfect};
    const QString game = FirstLesson()->activities.front()->identifier;
    Tap(FirstLesson()->identifier);
    // Goes through the lesson in playing order up to its first game. Anything before that has to
    // be a video, watched until the map returns. With two videos ahead of the game, two passes
    // watch and the third taps the game and leaves the loop while it opens.
    for (const auto& item : FirstLesson()->orderedPlayableContent) {
        Tap(item->identifier);
        if (item->identifier == game)
            break;
        WaitFor<VideoPlayerState>();
        WaitFor<WorldController>(120);
    }
    FinishGame(pupil, game);
    EXPECT_EQ(Account().GetUserStatus(), UserStatus::Guest);
    // Each activity recorded for the learner must have been accepted by the backend once: three
    // records need three answers of 201.
    EXPECT_EQ(backend.Requests("/activities.json 201").size(), ActiveLearner()->activities.size());
}

TEST_F(FirstDay, AFamilyRegistersAndFindsItsLearnersAfterARestart)
{
    EarlierRun([] {
        Launch();
        Tap("At home");
        Tap("Create an account");
        Fill("EmailField", EMAIL);
        // Return in the email field must move on to the password, and Tab from there to the copy;
        // only the Return in the last field submits the form.
        Driver::PressKey(Qt::Key_Return);
        Driver::Type(PASSWORD);
        Driver::PressKey(Qt::Key_Tab);
        Driver::Type(PASSWORD);
        Driver::PressKey(Qt::Key_Return);
        PassGate();

        AddLearner("Zoë");
        WaitFor<WorldController>(120);

        // With a single learner there would be nobody to pick from.
        const auto sibling = ProfileExtension::GuestProfile();
        sibling->name = "Leo";
        // Waits for the profile to be created, so that it exists before this run ends and the next
        // one looks for it.
        Driver::Await(CreateProfileTask::Execute(sibling));
    });

    Launch();
    WaitFor("Leo");
    Tap("Zoë");
    Settle();
    EXPECT_EQ(ActiveLearner()->name, "Zoë");
    EXPECT_EQ(Account().UserStore().User()->email, EMAIL);
}

TEST_F(FirstDay, APupilPlaysAnAssignmentAndIsSignedOutWhenIdle)
{
    GivenSchoolUser("Sam");
    Launch();
    const QString game = FirstLesson()->activities.front()->identifier;
    // Set after the launch, because the identifier comes from the loaded content, and before the
    // sign-in, so that the assignment is waiting when the pupil arrives.
    backend.SetAssignment(SCHOOL_USERNAME, {.identifiers = {game}});
    Tap("At school");
    SignIn(SCHOOL_USERNAME);

    WaitFor("Time to read!", 120);
    Pupil pupil{Pupil::Manner::Perfect};
    Tap("Let's go!");
    FinishGame(pupil, game);
    WaitFor("All done!");
    Tap("Hooray!");

    // Brackets the idle limit: after 1190 the pupil must still be signed in, and after 11 more,
    // 1201 in all besides what settling adds, signed out.
    FrameLoop::Step(1190);
    Settle();
    EXPECT_TRUE(Account().HasUser());
    FrameLoop::Step(11);
    WaitFor<EnvironmentSelectState>();
    EXPECT_FALSE(Account().HasUser());
    EXPECT_FALSE(UserActivityChecker::HasLogoutFlag()) << "It would sign out whoever comes next";
}

TEST_F(FirstDay, APupilReachesEveryItemOfAnAssignmentOnTheMapAndHearsItsEnd)
{
    GivenSchoolUser("Sam");
    Launch();
    // Both lie beyond what the pupil's own progress opens: a game after two videos, and a game of the next lesson.
    const auto& lessons = Singleton::Get().Content().GetDefinitionByType<AbcDefinition>()->lessons;
    const QString first = lessons[0]->activities.front()->identifier;
    const QString second = lessons[1]->activities.front()->identifier;
    backend.SetAssignment(SCHOOL_USERNAME, {.identifiers = {first, second}});
    Tap("At school");
    SignIn(SCHOOL_USERNAME);

    WaitFor("Time to read!", 120);
    Pupil pupil{Pupil::Manner::Perfect};
    Tap("Let's go!");
    FinishGame(pupil, first);
    WaitFor<WorldController>(60);
    Settle();
    // The element is found by the game's identifier. Completing an assigned game must mark it as
    // done and also unlock it, although the pupil skipped the videos before it.
    const auto* done = WaitFor(first)->GetComponent<ContentButtonElement>();
    EXPECT_TRUE(done->IsComplete());
    EXPECT_TRUE(done->IsUnlocked()) << "A tick stands beside a lock";

    // Opens the next lesson although the first is not finished, which works only if the assignment
    // opens the way to its items.
    Tap(lessons[1]->identifier);
    Tap(second);
    WaitFor<ActivityView>(60);
    Settle();
    // Ends the game directly instead of playing it. It is the second of two items, so completing
    // it completes the assignment and the closing message must follow.
    Driver::FindAll<AbstractActivity>().last()->Complete();
    WaitFor("All done!", 60);
    EXPECT_TRUE(ProfileExtension::IsContentComplete(*ActiveLearner(), second));
}

TEST_F(FirstDay, AnAssignmentThatArrivesAtTheGrownUpsGateCanBeTaken)
{
    GivenSchoolUser("Sam");
    Launch();
    Tap("At school");
    SignIn(SCHOOL_USERNAME);
    // Nothing is assigned yet, so the sign-in leads to the map. The assignment is set only once
    // the gate is open, and the app has to notice it without a new sign-in.
    WaitFor<WorldController>(120);
    Tap("ParentsAreaButton");
    WaitFor<ParentsGateController>();

    const QString game = FirstLesson()->activities.front()->identifier;
    backend.SetAssignment(SCHOOL_USERNAME, {.identifiers = {game}});
    WaitFor("Time to read!", 120);
    Tap("Let's go!");
    WaitFor<ActivityView>();
}

TEST_F(FirstDay, AFamilyStaysSignedInOnADeviceThatAPupilLeft)
{
    GivenSchoolUser("Sam");
    GivenFamily({{.name = "Mia"}});
    EarlierRun([] {
        Launch();
        Tap("At school");
        SignIn(SCHOOL_USERNAME);
        WaitFor<WorldController>(120);
        Tap("LogoutButton");
        Tap("Sign out");
        // Signing out leads back to the sign-in form, and Back from there to the choice of place,
        // where the family can start.
        WaitFor("EmailField");
        Tap("BackButton");

        Tap("At home");
        Tap("Yes");
        SignIn(EMAIL);
        WaitFor("Mia");
        // As long as the idle time that signs a pupil out in the test above. The family must
        // outlast it, even though a pupil used this device before.
        FrameLoop::Step(1201);
        Settle();
        // Raises the quit event so that whatever listens to it runs before the earlier run ends;
        // the next launch then starts from what is left on the device.
        FrameLoop::OnQuit().Raise();
    });

    Launch();
    EXPECT_TRUE(Account().UserLoggedIn());
}

} // namespace
} // namespace Quillby
