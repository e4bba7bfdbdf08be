/*
 * Plays a generated clip and checks that frame number, picture on screen and sound agree, and that
 * the end is announced once. The clip is silent in its first second and sounds after that, so
 * listening tells where the sound track stands. As the ear moves time on while it listens, the
 * frames expected later include those spans.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/device/DataFolder.h"
#include "engine/scene/Camera.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "support/TestMedia.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

struct VideoPlayerTest : testing::Test {
    VideoPlayerTest()
    {
        player->SetClip(TestMedia::Video());
        player->OnEndReached.Subscribe(player, [this] { ++ends; });
    }

    // Checks the player's own count and the pixel at the middle of the screen, since either could
    // be right without the other. One channel is enough, as the frames are grey.
    void ExpectShows(int frame) const
    {
        const QImage screen = Camera::Capture();
        EXPECT_EQ(player->Frame(), frame);
        EXPECT_NEAR(qGreen(screen.pixel(screen.rect().center())), TestMedia::GreyOfFrame(frame), 2)
            << "frame " << frame;
    }

    VideoPlayer* player = Driver::Load("VideoImage { id: image; anchors.fill: parent; VideoPlayer { target: image } }")
                              ->GetComponent<VideoPlayer>();
    TestMedia::Ear ear;
    int ends = 0;
};

TEST_F(VideoPlayerTest, PictureAndSoundRunInStepToOneEndNotice)
{
    EXPECT_EQ(player->FrameCount(), 50);
    EXPECT_EQ(player->FrameRate(), 25);
    player->Play();

    EXPECT_LT(ear.Loudness(0.95F), 0.02F);
    // At 25 frames a second, 0.95 seconds is 23.75 frames, so frame 23 shows. After 0.1 more it is
    // 26.25, hence frame 26 below.
    ExpectShows(23);
    EXPECT_GT(ear.Loudness(0.1F), 0.1F);

    player->Pause();
    EXPECT_EQ(ear.Loudness(1), 0);
    ExpectShows(26);

    player->Play();
    Driver::Advance(0.9F);
    // Playback has reached 1.95 of the clip's 2 seconds, just short of the end.
    EXPECT_EQ(ends, 0);
    Driver::Advance(1);
    EXPECT_EQ(ends, 1);
    ExpectShows(49);

    player->Play();
    // Playing after the end starts over from the first frame.
    ExpectShows(0);
}

TEST_F(VideoPlayerTest, ASeekLandsOnItsExactFrameAndTakesTheSoundAlong)
{
    // Covers a long way back, single steps back, the very start and a jump forward.
    for (const int frame : {47, 13, 12, 11, 0, 35}) {
        player->SetFrame(frame);
        ExpectShows(frame);
    }
    player->Play();
    EXPECT_GT(ear.Loudness(), 0.1F);

    // Frame 20 lies at 0.8 seconds. The next 0.15 stays before the sound at 1 second, and the 0.1
    // after that crosses into it.
    player->SetFrame(20);
    EXPECT_LT(ear.Loudness(0.15F), 0.02F);
    EXPECT_GT(ear.Loudness(0.1F), 0.1F);
}

TEST_F(VideoPlayerTest, ABrokenClipIsLoggedOnceAndEnds)
{
    // Read before the loop gives the player another clip.
    const QByteArray whole = *DataFolder::Read(player->Clip().toLocalFile());
    const QString path = DataFolder::File("broken.mp4");
    for (const QByteArray& contents :
         {QByteArray(), QByteArray(5000, 'x'), whole.left(200), whole.left(whole.size() / 2)}) {
        SCOPED_TRACE(contents.size());
        const LogRecorder log;
        DataFolder::Write(path, contents);
        ends = 0;
        player->SetClip(QUrl::fromLocalFile(path));
        player->Play();

        EXPECT_TRUE(Driver::StepUntil(
            [this] {
                // Asks for the picture on each step, as a visible image would, so a broken clip is
                // also met on that way.
                player->Target()->CurrentPicture();
                return ends == 1;
            },
            2));
        EXPECT_EQ(log.Problems().filter("broken.mp4").size(), 1);
    }
}

} // namespace
} // namespace Quillby
