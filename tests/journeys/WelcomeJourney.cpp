/*
 * Drives the welcome carousel by taps and swipes and compares it with one string from Showing(),
 * which joins the page number to the clips that are playing. The fixture's constructor launches
 * the app and passes the environment choice, so each test begins on page 0, and going offline
 * happens only after the launch.
 */
#include "engine/video/VideoPlayer.h"
#include "onboarding/environment/EnvironmentSelectState.h"
#include "onboarding/registration/RegistrationController.h"
#include "screens/world/scroller/WorldScrollBehaviour.h"
#include "support/Journey.h"

namespace Quillby {
namespace {

class Welcome : public Journey {
protected:
    Welcome()
    {
        Launch();
        Tap("At home");
        WaitFor("GuestButton");
    }

    /// The page, and the name of every clip that is playing.
    static QString Showing()
    {
        // Page 1 with its clip running gives "1 welcome-intro", and a page with nothing playing
        // gives just "2". A second clip left running would add its name and fail the comparison.
        QString showing = QString::number(Driver::Find<WorldScrollBehaviour>()->CurrentPage());
        for (const VideoPlayer* player : Driver::FindAll<VideoPlayer>()) {
            if (player->IsPlaying())
                showing += ' ' + QFileInfo(player->Clip().path()).baseName();
        }
        return showing;
    }

    static void Swipe(float direction)
    {
        // A direction of +1 drags from x = 390 to x = -390, which asks for the next page; -1 drags
        // the other way, back a page.
        Driver::Drag({direction * 390, 0}, {direction * -390, 0}, 8);
        Driver::Advance(1);
    }
};

TEST_F(Welcome, TheTourRunsFromItsFirstQuestionToTheRegistration)
{
    ScreenshotEveryShape("welcome-0");
    Tap("Not yet");
    EXPECT_TRUE(log.Contains("Analytics event: ClickedNo"));
    Driver::Advance(3);
    EXPECT_EQ(Showing(), "1 welcome-intro");
    ScreenshotEveryShape("welcome-1");

    // No tap leads here: the tour moves on from the intro to page 2 by itself.
    WaitFor("Does your child know their letter names and sounds?");
    Driver::Advance(1);
    EXPECT_EQ(Showing(), "2");
    EXPECT_FALSE(Driver::Find("RightButton"));
    ScreenshotEveryShape("welcome-2");
    Tap("Not yet");
    EXPECT_EQ(Showing(), "3 welcome-alphabet");
    // Going back and giving the other answer must change the clip of page 3: "Not yet" brought
    // welcome-alphabet, "Yes" brings welcome-reading.
    Tap("LeftButton");
    Tap("Yes");
    EXPECT_EQ(Showing(), "3 welcome-reading");

    WaitFor("Get started", 60);
    Tap("LeftButton");
    EXPECT_EQ(Showing(), "3 welcome-reading");
    Tap("RightButton");
    EXPECT_EQ(Showing(), "4 welcome-outro");
    EXPECT_FALSE(Driver::Find("TryTheAppButton"));
    WaitFor("Get started");
    Driver::Advance(0.5F);
    ScreenshotEveryShape("welcome-4");
    Tap("Get started");
    PassGate();
    WaitFor<RegistrationController>();
}

TEST_F(Welcome, ASwipeTakesTheVideosAlongAndCannotSkipAQuestion)
{
    Swipe(+1);
    EXPECT_EQ(Showing(), "0");
    Tap("Not yet");
    Driver::Advance(1);
    // From page 1 the first swipe reaches page 2, and the second stays there because its question
    // is unanswered. The two swipes back restart the intro on page 1 and then reach page 0.
    for (const auto& [direction, showing] :
         {std::pair{+1.0F, "2"}, {+1.0F, "2"}, {-1.0F, "1 welcome-intro"}, {-1.0F, "0"}}) {
        Swipe(direction);
        EXPECT_EQ(Showing(), showing);
    }
    EXPECT_FALSE(Driver::Find("LeftButton"));
}

TEST_F(Welcome, OfflineEveryWayOnIsExplainedAndTheCarouselStays)
{
    GoOffline();
    // Each way on must raise a dialog that "OK" closes, or the next tap would not get through. The
    // page is checked once, after all five.
    for (const char* way : {"Yes", "LoginButton", "CreateAccountButton", "CleverLoginButton", "GuestButton"}) {
        Tap(way);
        Tap("OK");
    }
    EXPECT_EQ(Showing(), "0");
    Tap("BackButton");
    WaitFor<EnvironmentSelectState>();
}

} // namespace
} // namespace Quillby
