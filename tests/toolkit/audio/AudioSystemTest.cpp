/*
 * Plays short and long test tones through the audio system and checks which sounds start, which
 * callbacks run and which channel each sound gets. The device's clip-started event writes clip
 * names into the same trace as the callbacks, so one text shows starts and endings in order.
 * Channels come from a pool of limited size and are used again, so much here guards against a
 * finished sound affecting the next one on its channel. Time moves on only through the Driver
 * calls.
 */
#include "toolkit/audio/AudioSystemExtension.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Errors.h"
#include "support/Driver.h"
#include "support/LogRecorder.h"
#include "support/TestMedia.h"
#include "toolkit/audio/SoundCue.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using namespace AudioSystemExtension;

struct AudioSystemTest : testing::Test {
    AudioSystemTest()
    {
        AudioDevice::Instance().OnClipStarted.Subscribe(lifetime,
                                                        [this](const AudioClip& clip) { trace << clip.Name(); });
    }

    /// In `body`, $brief and $long stand for the two clips.
    SceneObject* Load(QString body) const
    {
        // Clips go in as quoted URLs, and the wrapping object has the id root, so that a body can
        // refer to its own properties.
        body.replace("$brief", '"' + brief.Url().toString() + '"')
            .replace("$long", '"' + lengthy.Url().toString() + '"');
        return Driver::Load("SceneObject { id: root\n" + body + "}");
    }

    AudioConfig* Config(const QString& fields) const
    {
        return Load("AudioConfig { " + fields + " }")->findChild<AudioConfig*>();
    }

    // Takes whatever arguments the callback passes and ignores them, so one helper serves
    // completions with and without an audio source.
    template <class... Args>
    Callback<Args...> Note(const QString& word)
    {
        return {lifetime, [this, word](Args...) { trace << word; }};
    }

    QString TakeTrace() { return std::exchange(trace, {}).join(' '); }

    AudioClip brief = TestMedia::Tone("brief", 0.2F);
    AudioClip lengthy = TestMedia::Tone("long", 5);
    AudioSystem& system = AudioSystem::Require();
    QStringList trace;
    Lifetime lifetime;
};

TEST_F(AudioSystemTest, ACallbackRunsOnceWhateverEndsTheSound)
{
    Play(brief, 1, false, Note<AudioSource*>("ended"));
    AudioSource* stopped = Play(lengthy, 1, false, Note<AudioSource*>("stopped"));
    // The true argument discards the callback, so "dropped" never shows up in the trace.
    Stop(Play(lengthy, 1, false, Note<AudioSource*>("dropped")), true);
    Stop(stopped);
    // Only the three starts so far: Stop does not run the callback on the spot.
    EXPECT_EQ(TakeTrace(), "brief long long");

    // A file that cannot be read still gets a channel, here the one just stopped, and still
    // reports its end.
    EXPECT_EQ(Play(QUrl::fromLocalFile("/missing.ogg"), 1, false, Note<AudioSource*>("unreadable")), stopped);
    Driver::Advance(1);
    EXPECT_EQ(TakeTrace(), "stopped unreadable ended");
}

TEST_F(AudioSystemTest, AFullPoolCutsItsLeastImportantSoundButNoLoop)
{
    // A higher number means less important. At 255 this would be the first to go, but it loops, so
    // the sound at 200 is cut instead.
    Play(lengthy, 1, true)->SetPriority(255);
    AudioSource* expendable = Play(lengthy, 1, false, Note<AudioSource*>("cut"));
    expendable->SetPriority(200);
    const LogRecorder log;
    // With false the call returns null when the pool is full instead of cutting a sound, which
    // ends the loop.
    while (AudioSource* channel = system.GetFreeChannel(false))
        channel->PlayOneShot(lengthy);
    EXPECT_EQ(trace.size(), AudioDevice::REAL_VOICE_COUNT);
    EXPECT_TRUE(log.Contains("Too many sounds on going"));

    EXPECT_EQ(system.GetFreeChannel(), expendable);
    EXPECT_EQ(trace.last(), "cut");
}

TEST_F(AudioSystemTest, ASoundStartedByACompletionKeepsItsChannel)
{
    AudioConfig* first = Config("audioClips: [$brief]");
    AudioConfig* second = Config("audioClips: [$long]; loop: true; volumeScale: 0.25");
    // The second sound starts while the first one's ending is still being handled; cleaning up
    // after the first must not reset the channel the second has just received.
    const Callback<> playSecond{lifetime, [second] { Play(second); }};

    Play(first, playSecond);
    Driver::Advance(0.3F);
    EXPECT_TRUE(second->CurrentChannel()->Loop());
    EXPECT_EQ(second->CurrentChannel()->Volume(), 0.25F);

    Stop(second);
    Stop(Play(first, playSecond));
    // Asking for a channel delivers the pending completion of the stopped sound, which starts the
    // second one. The channel handed out must not be the one it took.
    const AudioSource* handedOut = system.GetFreeChannel();
    EXPECT_NE(handedOut, second->CurrentChannel());
    EXPECT_TRUE(second->CurrentChannel()->IsPlaying());
}

TEST_F(AudioSystemTest, SoundsThatRestartThemselvesCannotStarveARequest)
{
    // Each sound plays again on its own channel as soon as it ends, so cutting one brings it
    // straight back. The request must still end with a silent channel.
    for (int i = 0; i < AudioDevice::REAL_VOICE_COUNT; ++i)
        Play(lengthy, 1, false, {lifetime, [](AudioSource* channel) { Play(channel); }});
    EXPECT_FALSE(system.GetFreeChannel()->IsPlaying());
}

TEST_F(AudioSystemTest, AChannelIsHandedOutFreeOfItsLastSound)
{
    SceneObject* bee = Load("");
    AudioConfig* buzz = Config("audioClips: [$long]; loop: true; priority: 9; spatialMode: AudioConfig.Simple2D");
    AudioSource* channel = Play(buzz, bee);
    // Leaves a fade, a followed parent and a priority of 9 behind on the channel. None of them may
    // touch the next sound, and the fade's callback runs before that sound starts.
    FadeOut(buzz, 0.5F, true, nullptr, Note("faded"));
    Stop(buzz);

    ASSERT_EQ(Play(lengthy, 0.5F), channel);
    Destroy(bee);
    Driver::Advance(1);
    EXPECT_EQ(TakeTrace(), "long faded long");
    EXPECT_TRUE(channel->IsPlaying());
    EXPECT_EQ(channel->Volume(), 0.5F);
    EXPECT_EQ(channel->Priority(), AudioSource::DEFAULT_PRIORITY);
}

TEST_F(AudioSystemTest, ThePlayModeDecidesWhatASecondPlayDoes)
{
    // Normal plays both at once, and the later one reports first. Override ends the first,
    // callback included, before starting the second. OneAtATime ignores the second play, so its
    // callback never runs. The last case also sets a template source, which must leave no extra
    // child behind.
    for (const auto& [mode, expected] : {std::pair("Normal", "brief brief second first"),
                                         {"Override", "brief first brief second"},
                                         {"OneAtATime", "brief first"},
                                         {"Normal; templateAudioSource: AudioSource {}", "brief brief second first"}}) {
        AudioConfig* config = Config(QString("audioClips: [$brief]; playMode: AudioConfig.") + mode);
        Play(config, Note("first"));
        Play(config, Note("second"));
        Driver::Advance(0.3F);
        EXPECT_EQ(TakeTrace(), expected) << mode;
        EXPECT_EQ(config->CurrentChannel(), nullptr);
        EXPECT_EQ(system.Object()->ChildCount(), AudioDevice::REAL_VOICE_COUNT);
    }
    EXPECT_THROW(Play(Config(R"(audioClips: [""])")), Exception);
}

TEST_F(AudioSystemTest, MusicFadesInAndOutEvenAfterItsConfigIsGone)
{
    AudioConfig* music = Config("audioClips: [$brief]; loop: true; volumeScale: 0.5");
    const AudioSource* instant = FadeInAndPlay(music, 0, nullptr, Note("at-once"));
    // Fades up to the config's volumeScale of 0.5, so after half of its second it is at 0.25. A
    // fade of 0 seconds is at 0.5 straight away.
    const AudioSource* gradual = FadeInAndPlay(music, 1);
    Driver::Advance(0.5F);
    EXPECT_EQ(instant->Volume(), 0.5F);
    EXPECT_NEAR(gradual->Volume(), 0.25F, 0.01F);

    Driver::Advance(0.6F);
    FadeOut(music, 1, true, nullptr, Note("out"));
    // Started after the FadeOut, so it is not fading and stops when the config is destroyed. The
    // two fading sounds play on to the end of their fade, and each reports "out".
    const AudioSource* forgotten = Play(music);
    DestroyObjectOf(music);
    Driver::Advance(0.5F);
    EXPECT_TRUE(gradual->IsPlaying());
    EXPECT_FALSE(forgotten->IsPlaying());

    Driver::Advance(0.6F);
    EXPECT_FALSE(gradual->IsPlaying());
    EXPECT_EQ(TakeTrace(), "brief brief at-once brief out out");
}

TEST_F(AudioSystemTest, ATrackedSoundFollowsItsParentAndEndsWithIt)
{
    SceneObject* bee = Load("");
    AudioConfig* buzz =
        Config("audioClips: [$long]; volumeScale: 0.8; spatialMode: AudioConfig.Simple2D; minDistance: 10");
    const AudioSource* channel = Play(buzz, bee);
    // Within minDistance the sound keeps its full volumeScale of 0.8; further away it drops to
    // half and then to silence.
    for (const auto& [distance, volume] : {std::pair(5.0F, 0.8F), {71.06F, 0.4F}, {150.0F, 0.0F}}) {
        bee->SetPosition({0, distance, 0});
        Driver::Step();
        EXPECT_NEAR(channel->Volume(), volume, 0.01F);
    }

    Destroy(bee);
    Driver::Step(2);
    EXPECT_EQ(buzz->CurrentChannel(), nullptr);
    EXPECT_EQ(system.GetFreeChannel()->Object()->Name(), "Channel 0");
}

TEST_F(AudioSystemTest, ASequencePlaysItsChosenClipsAfterTheirPauses)
{
    auto* sequence = Load(R"(
        AudioConfig { id: words; audioClips: [$brief, $long] }
        AudioConfigSequence {
            SequenceAudioConfigEntry { audioConfig: words; clipMode: SequenceAudioConfigEntry.Constant }
            SequenceAudioConfigEntry {
                audioConfig: words; clipMode: SequenceAudioConfigEntry.Parameter; clipIndexParameter: "word"; preClipDelay: 0.5
            }
        })")
                         ->findChild<AudioConfigSequence*>();
    sequence->SetParameter("word", 1);
    PlaySequence(sequence, {.onComplete = Note("done")});

    // The first clip lasts 0.2 seconds and the pause 0.5, so the long clip starts at 0.7, after
    // this check. It ends at 5.7, before the 5.9 reached below.
    Driver::Advance(0.6F);
    EXPECT_EQ(TakeTrace(), "brief");
    Driver::Advance(5.3F);
    EXPECT_EQ(TakeTrace(), "long done");
}

TEST_F(AudioSystemTest, ACuedLineEndsWithItsItemWhileAnEffectPlaysOn)
{
    TestMedia::Ear ear;
    const QString line = "SoundCue { source: $long; spoken: true; playWhenShown: true }";
    SceneObject* first = Load(line);
    SceneObject* second = Load(line);
    second->SetActive(false);
    const float oneVoice = ear.Loudness();
    EXPECT_EQ(TakeTrace(), "long");

    second->SetActive(true);
    // Two spoken lines do not add up: the new one silences the old, which does not come back when
    // the new one is destroyed.
    EXPECT_NEAR(ear.Loudness(), oneVoice, oneVoice / 10);
    Destroy(second);
    EXPECT_LT(ear.Loudness(), oneVoice / 100);
    Destroy(first);

    SceneObject* button = Load("property bool pressed; SoundCue { source: $brief; when: root.pressed }");
    button->setProperty("pressed", true);
    // Unlike a spoken line, an effect outlives the item that triggered it.
    Destroy(button);
    EXPECT_GT(ear.Loudness(), oneVoice / 2);
    EXPECT_EQ(TakeTrace(), "long brief");
}

} // namespace
} // namespace Quillby
