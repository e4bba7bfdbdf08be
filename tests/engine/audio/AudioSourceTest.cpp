/*
 * Plays generated clips through an AudioSource and measures them with an ear that listens for a
 * given time. Listening moves the playback on just as Driver::Advance does, so both count towards
 * the positions expected here. The fixture gives each test a fresh object, source and ear, while
 * the clips come from TestMedia or from files written to the data folder.
 */
#include "engine/audio/AudioSource.h"

#include "engine/async/FrameLoop.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundFile.h"
#include "engine/device/DataFolder.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "support/TestMedia.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

struct AudioSourceTest : testing::Test {
    SceneObject* object = Scene::CreateObject("Speaker");
    AudioSource* source = object->AddComponent<AudioSource>();
    TestMedia::Ear ear;
};

TEST_F(AudioSourceTest, AClipIsHeardForItsLengthAndAnnounced)
{
    const AudioClip clip = TestMedia::Tone("sound_s", 3.1F);
    QStringList started;
    // Pausing and resuming must not announce the clip again: the list is compared with a single
    // name at the end.
    AudioDevice::Instance().OnClipStarted.Subscribe(source, [&](const AudioClip& heard) { started << heard.Name(); });
    source->SetClip(clip);
    source->Play();

    EXPECT_GT(ear.Loudness(1), 0.1F);
    source->Pause();
    EXPECT_EQ(ear.Loudness(1), 0);
    source->UnPause();
    // One long frame, which outlasts what had been decoded ahead.
    FrameLoop::Step(2.05F);
    // One second was heard before the pause, the paused second does not count, and the long frame
    // adds 2.05, which makes 3.05. The next 0.1 passes the clip's end at 3.1.
    EXPECT_NEAR(source->Time(), 3.05F, 0.005F);
    Driver::Advance(0.1F);

    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(clip.Length(), 3.1F);
    EXPECT_EQ(started, QStringList{"sound_s"});
}

TEST_F(AudioSourceTest, ALoopGoesOnUntilThePassInWhichItIsSwitchedOff)
{
    source->SetClip(TestMedia::Tone("loop", 0.5F));
    source->SetLoop(true);
    source->Play();
    Driver::Advance(5.2F);
    // Ten whole passes of 0.5 take 5 seconds, which leaves 0.2 of the eleventh.
    EXPECT_NEAR(source->Time(), 0.2F, 0.01F);

    source->SetLoop(false);
    // The current pass still has 0.3 to go. Listening for 0.25 stays inside it, and the 0.1 after
    // that crosses its end.
    EXPECT_GT(ear.Loudness(0.25F), 0.1F);
    Driver::Advance(0.1F);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeGroupAndPositionShapeWhatIsHeard)
{
    source->PlayOneShot(TestMedia::Tone("tone", 2));
    const float full = ear.Loudness();

    AudioMixerGroup group;
    source->SetMixerGroup(&group);
    source->SetVolume(0.5F);
    group.SetVolume(0.5F);
    // The two volumes multiply: 0.5 times 0.5 leaves a quarter of the full loudness, give or take
    // 2 percent of full.
    EXPECT_NEAR(ear.Loudness(), full / 4, full / 50);

    source->SetSpatialBlend(1);
    object->SetPosition({-250, 0, 0});
    const auto [left, right] = ear.Listen(0.1F);
    EXPECT_GT(left, 2 * right);
    object->SetPosition({600, 0, 0});
    EXPECT_LT(ear.Loudness(), full / 1000);

    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AfterASilenceThatLetTheMixerGoASoundIsHeardAsBefore)
{
    source->PlayOneShot(TestMedia::Tone("tone", 0.5F));
    source->SetSpatialBlend(1);
    object->SetPosition({-250, 0, 0});
    const auto before = ear.Listen(0.2F);
    // The 0.2 already heard leaves 0.3 of the tone, so the silence lasts longer than twice the
    // release time.
    Driver::Advance(0.5F + 2 * AudioDevice::RELEASE_SECONDS);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(TestMedia::Tone("tone", 0.5F));
    const auto after = ear.Listen(0.2F);
    EXPECT_NEAR(after.first, before.first, before.first / 50);
    // The right ear is the quieter one with the object on the left, so its tolerance is taken from
    // the left ear's level too.
    EXPECT_NEAR(after.second, before.second, before.first / 50);
    Driver::Advance(0.5F);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AnOggClipIsAsLongAsItsDecoderCountsAndACutOneAsNothing)
{
    for (const auto& [seconds, channels] : {std::pair{0.37F, 1}, {1.5F, 2}}) {
        const AudioClip clip = TestMedia::OggTone(QString("tone_%1").arg(channels), seconds, channels);
        const auto decoded = SoundFile::Open(clip.Url());
        ASSERT_TRUE(decoded);
        // The length told by the clip has to agree with the decoder's own count, and the next
        // check ties both to the length asked for.
        EXPECT_FLOAT_EQ(clip.Length(), static_cast<float>(decoded->Duration()));
        EXPECT_NEAR(clip.Length(), seconds, 0.01F);
    }

    // Cut in its last page: neither long nor heard.
    const QString whole = TestMedia::OggTone("long", 1.5F).toLocalFile();
    QByteArray bytes = DataFolder::Read(whole).value();
    // Drops the last third of the file, so its beginning is still a proper Ogg stream.
    bytes.chop(bytes.size() / 3);
    DataFolder::Write(DataFolder::File("cut.ogg"), bytes);
    const AudioClip cut = QUrl::fromLocalFile(DataFolder::File("cut.ogg"));
    const LogRecorder log;
    EXPECT_EQ(cut.Length(), 0);
    source->SetClip(cut);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Contains("cut.ogg: it is cut short"));
}

TEST_F(AudioSourceTest, AClipThatCannotBeReadIsLoggedByName)
{
    // Starts with the mark of an Ogg page, so looking at the first four bytes is not enough to
    // turn it down.
    DataFolder::Write(DataFolder::File("garbled.ogg"), "OggS and then nothing of the kind");
    for (const QString name : {"garbled.ogg", "missing.ogg"}) {
        // A new recorder for each name, so the message for one file cannot pass for the other's.
        const LogRecorder log;
        source->SetClip(QUrl::fromLocalFile(DataFolder::File(name)));
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_TRUE(log.Contains(name));
        EXPECT_EQ(source->Clip().Length(), 0);
    }
}

} // namespace
} // namespace Quillby
