/*
 * Plays served videos in the player state and checks its controls, the events it reports and the
 * app settings it gives back. The fixture serves a playable, a corrupt and an empty bundle. Open
 * replaces the current state, records its events by name and returns once the video is playing or
 * something has been reported. The tests then tap, press and drag at places taken from the view's
 * own controls.
 */
#include "screens/video/VideoPlayerState.h"

#include "content/PlaylistManager.h"
#include "content/model/catalogue/LessonDefinition.h"
#include "core/modal/ModalController.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/Engine.h"
#include "engine/device/DataFolder.h"
#include "engine/device/DeviceScreen.h"
#include "engine/scene/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "screens/video/VideoPlayerView.h"
#include "support/BundleServer.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "support/TestMedia.h"
#include "toolkit/localisation/Localiser.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using namespace Driver;

struct VideoPlayerStateTest : testing::Test {
    VideoPlayerStateTest()
    {
        const QByteArray payload = R"({"videoClip": "video.mp4"})";
        // The first bundle holds a real film, the second has a file of that name that cannot be
        // decoded, and the third has a payload that names no clip.
        server.Add("good",
                   {{"payload.json", payload}, {"video.mp4", *DataFolder::Read(TestMedia::Video().toLocalFile())}});
        server.Add("corrupt", {{"payload.json", payload}, {"video.mp4", "not a film"}});
        server.Add("empty", {{"payload.json", "{}"}});
        server.OpenStore();
    }

    // Can be called again within a test. The old state is destroyed and given a step to go before
    // the events are cleared, so nothing it reports on the way out counts for the new one.
    void Open(const QString& identifier)
    {
        DestroyObjectOf(state);
        Step();
        events.clear();
        const auto definition = std::make_shared<VideoDefinition>();
        definition->identifier = identifier;
        state = SceneObjectExtensions::CreateChild<VideoPlayerState>(Scene::Stage(), definition);
        state->OnBack.Subscribe(state, [this] { events << "back"; });
        state->OnComplete.Subscribe(state, [this] { events << "complete"; });
        state->OnCompletedPlaylistContent.Subscribe(state, [this] { events << "playlist"; });
        // A video that cannot be played never starts, so an event ends the wait as well. The
        // player may not exist yet, hence the null check.
        ASSERT_TRUE(StepUntil([this] { return !events.isEmpty() || (Player() && Player()->IsPlaying()); }));
        Advance(0.5F);
    }

    static VideoPlayer* Player() { return Find<VideoPlayer>(); }
    // Dereferences what it finds, so it may be called only while a view exists; Player returns
    // null instead.
    static VideoPlayerView& View() { return *Find<VideoPlayerView>(); }
    static void TapPicture() { Tap(Vector2(0, 0)); }

    // A point at mid-height on the bar, with 0 at its left end and 1 at its right. The bar's place
    // is read afresh on each call, so it holds after a resize too.
    static Vector2 AlongBar(float share)
    {
        const QRectF bar = View().ScrubBar()->WorldRect();
        return Vector2(QPointF(bar.left() + share * bar.width(), bar.center().y()));
    }

    BundleServer server;
    QPointer<VideoPlayerState> state;
    QStringList events;
    LogRecorder log;
};

TEST_F(VideoPlayerStateTest, PlaysToItsEndAndGivesBackTheAppsSettings)
{
    // A rate other than the 25 used during playback, so that its return at the end can be told
    // from a rate that was never changed.
    Engine::Instance().SetTargetFrameRate(60);
    Open("good");
    EXPECT_EQ(Engine::Instance().TargetFrameRate(), 25);
    EXPECT_EQ(DeviceScreen::SleepTimeout(), DeviceScreen::NEVER_SLEEP);

    // With the half second in Open, 1.8 seconds have been played and the clip must still be
    // running; it has to end within the next second.
    Advance(1.3F);
    EXPECT_TRUE(events.isEmpty());
    Advance(1);
    EXPECT_EQ(events, QStringList{"complete"});

    DestroyObjectOf(state);
    Step();
    EXPECT_EQ(Engine::Instance().TargetFrameRate(), 60);
    EXPECT_EQ(DeviceScreen::SleepTimeout(), DeviceScreen::SYSTEM_SLEEP_SETTING);
    EXPECT_EQ(log.Problems(), QStringList());
}

TEST_F(VideoPlayerStateTest, ATapPausesWithTheBarAtHandButALongPressOnlyBringsInTheControls)
{
    Open("good");
    EXPECT_FALSE(IsOnScreen(View().ScrubBar()));
    Press({0, 0});
    // Held long enough to count as a long press, so the release must not pause.
    Advance(0.5F);
    Release({0, 0});
    EXPECT_TRUE(Player()->IsPlaying());
    EXPECT_TRUE(IsOnScreen(View().ScrubBar()));

    TapPicture();
    Advance(0.5F);
    EXPECT_FALSE(Player()->IsPlaying());
    EXPECT_TRUE(IsOnScreen(View().PlayButtonImage()));
    Screenshot("video-paused");

    Advance(4);
    EXPECT_FALSE(IsOnScreen(View().SkipButton()));
    EXPECT_TRUE(IsOnScreen(View().ScrubBar())) << "A paused video keeps its bar to be dragged";
    // The drag has to begin on the thumb, wherever the video was paused.
    const float thumb = View().ScrubBar()->NormalizedValue();
    Drag(AlongBar(thumb), AlongBar(0.4F));
    Advance(4);
    EXPECT_NEAR(View().ScrubBar()->NormalizedValue(), 0.4F, 0.05F);
    EXPECT_FALSE(Player()->IsPlaying());
    EXPECT_TRUE(IsOnScreen(View().ScrubBar()));

    TapPicture();
    Advance(0.5F);
    EXPECT_TRUE(Player()->IsPlaying());
    EXPECT_TRUE(IsOnScreen(View().SkipButton()));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(VideoPlayerStateTest, TheControlsStayWholeOnScreenWhenTheWindowChanges)
{
    Open("good");
    // The press is held through both sizes, so the controls stay on screen while they are
    // measured.
    Press({0, 0});
    Advance(0.5F);
    for (const QSize size : {QSize{1280, 800}, {1024, 768}}) {
        Resize(size);
        Step(2);
        // World coordinates have their origin in the middle of the window, so it reaches half its
        // size to either side.
        const Vector2 world = Camera::Size();
        const QRectF window(-world.x() / 2, -world.y() / 2, world.x(), world.y());
        for (const SceneObject* control : QList<const SceneObject*>{View().ScrubBar(), View().SkipButton()})
            EXPECT_TRUE(window.contains(control->WorldRect()))
                << control->objectName().toStdString() << " at " << size.width();
    }
    Release({0, 0});
}

TEST_F(VideoPlayerStateTest, ScrubbingSeeksKeepsThePauseAndCanFinishTheVideo)
{
    Open("good");
    // Paused first, so the frame cannot run on between the drag and the check.
    TapPicture();
    Advance(0.5F);
    Drag(AlongBar(0.2F), AlongBar(0.5F));
    Advance(0.5F);
    EXPECT_EQ(Player()->Frame(), 24);

    TapPicture();
    Press(AlongBar(0.5F));
    // Longer than the whole clip, so the frame would have moved and the video ended if holding the
    // bar did not halt it. Letting go resumes, because the video was playing before the press.
    Advance(5);
    EXPECT_EQ(Player()->Frame(), 24);
    Release(AlongBar(0.5F));
    EXPECT_TRUE(Player()->IsPlaying());

    Drag(AlongBar(0.5F), AlongBar(1));
    // No time is advanced after the drag: reaching the end of the bar completes the video at once.
    EXPECT_EQ(events, QStringList{"complete"});
}

TEST_F(VideoPlayerStateTest, SkippingCompletesOnceAndBackDoesNot)
{
    Open("good");
    Tap(View().BackButton());
    EXPECT_EQ(events, QStringList{"back"});

    // With a playlist set, finishing is reported through OnCompletedPlaylistContent in place of
    // OnComplete.
    Singleton::Get().Playlist().SetPlaylist(std::make_shared<LessonDefinition>());
    Open("good");
    Tap(View().SkipButton());
    // A second tap, a tap on the picture and three more seconds must not report the end again.
    Tap(View().SkipButton());
    TapPicture();
    Advance(3);
    EXPECT_EQ(events, QStringList{"playlist"});
}

TEST_F(VideoPlayerStateTest, APressWhereTheSkipButtonWasSkipsOnceItHasSlidAway)
{
    Open("good");
    // Noted while the button is still on screen, because it is tapped there after it has gone.
    const Vector2 skipPlace = CentreOf(View().SkipButton());
    TapPicture();
    Advance(4);
    ASSERT_FALSE(IsOnScreen(View().SkipButton()));
    EXPECT_TRUE(events.isEmpty());
    Tap(skipPlace);
    EXPECT_EQ(events, QStringList{"complete"});
}

TEST_F(VideoPlayerStateTest, WhatCannotBePlayedGoesBackWithoutCountingAsWatched)
{
    // The corrupt video is explained in a dialog, which needs its texts and a router to appear in.
    Localiser::Initialise("Localisation/", "en-US");
    Singleton::Get().Router().Initialize(Scene::CreateObject("Root"));
    // Only the clip that arrives but cannot be decoded brings up a dialog. It comes last because
    // nothing here closes that dialog, and the other cases check that none is found.
    for (const auto& [identifier, isExplained] : {std::pair("empty", false), {"unknown", false}, {"corrupt", true}}) {
        Open(identifier);
        EXPECT_EQ(events, QStringList{"back"}) << identifier;
        EXPECT_EQ(!FindAll<ModalController>().isEmpty(), isExplained) << identifier;
    }
    EXPECT_TRUE(log.Contains("Cannot play the video"));
}

} // namespace
} // namespace Quillby
