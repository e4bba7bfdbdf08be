/*
 * Plans small jobs in a Workshop over a temporary folder, runs them, and checks what is remade,
 * kept, swept or refused, and how speech is timed. Planning comes first: Plan and Say hand back an
 * Artifact whose path is already known, and the tests read the file behind it only after Run. The
 * text recipe leaves a trace file when it executes, so a result taken from the cache shows as a
 * missing trace. The speech tests compare samples and word marks between clips, and in one case
 * against a second voice that eSpeak NG speaks directly.
 */
#include "base/FileTree.h"
#include "base/Files.h"
#include "media/Narrator.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <cmath>
#include <espeak-ng/speak_lib.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

/// What the other voice says: its sound, and where each word starts in seconds.
struct Reading {
    // Samples scaled from 16 bits to the range from -1 to just under 1: -32768 becomes -1 and
    // 16384 becomes 0.5.
    std::vector<float> values;
    std::vector<double> starts;

    // eSpeak NG calls this again and again during one synthesis, each time with the next stretch
    // of sound, so both vectors are appended to and never reset. The library takes a plain
    // function pointer, hence static; the Reading comes back through the user data given to
    // espeak_Synth.
    static int Take(short* wave, int count, espeak_EVENT* events)
    {
        auto* reading = static_cast<Reading*>(events->user_data);
        for (; events->type != espeakEVENT_LIST_TERMINATED; ++events) {
            // The library counts audio_position in milliseconds, so 1500 becomes 1.5 seconds.
            if (events->type == espeakEVENT_WORD)
                reading->starts.push_back(events->audio_position / 1000.0);
        }
        // The call that ends a synthesis passes a null wave, which must not be read.
        for (int i = 0; wave && i < count; ++i)
            reading->values.push_back(float(wave[i]) / 32768);
        // Zero asks the library to go on; one would end the synthesis early.
        return 0;
    }
};

// A new fixture, and so a new empty folder, is made for each test. Within a test the folder is
// shared, which lets a later Build find the cache that an earlier one filled.
class WorkshopTest : public testing::Test {
protected:
    /// A recipe that repeats its input, and leaves a trace each time it is really made.
    Artifact Doubled(Workshop& workshop, const Artifact& input) const
    {
        // The job holds its own copy of the input, because it runs after Doubled has returned. It
        // reads the input's file when it runs, not when it is planned.
        const auto make = [=, this](const QString& path) {
            const QByteArray text = Files::Read(input.path);
            if (text == "bad")
                Fail("refused");
            // The trace is named after the text and its content does not matter, so texts must be
            // usable as file names. "bad" is refused above, before either write, and leaves
            // nothing behind.
            Files::Write(folder.filePath("traces/" + text), {});
            Files::Write(path, text + text);
        };
        return workshop.Plan(
            {.label = "doubled", .suffix = "txt", .settings = {"doubled 1"}, .inputs = {input}, .make = make});
    }

    /// Builds one output for each text, and answers the texts that had to be made.
    QStringList Build(const QList<QByteArray>& texts) const
    {
        // Traces are cleared so that the answer covers this build alone; the cache and the output
        // folder are kept from the build before.
        QDir(folder.filePath("traces")).removeRecursively();
        Workshop workshop(folder.filePath("cache"));
        FileTree tree;
        // The name is the tree's size before the text is added, so outputs are numbered by
        // position: the first text goes to 0, the second to 1.
        for (const QByteArray& text : texts)
            Put(tree, QString::number(tree.size()), Doubled(workshop, workshop.Store(text, "txt")));
        workshop.Run("test");
        WriteFolder(folder.filePath("out"), tree);
        return Files::Under(folder.filePath("traces"));
    }

    QTemporaryDir folder;
};

TEST_F(WorkshopTest, RemakesOnlyWhatChangedAndRemovesWhatIsGone)
{
    EXPECT_EQ(Build({"a", "b", "c"}), (QStringList{"a", "b", "c"}));
    // "x" takes the place that "b" had, and "a" comes from the cache: what counts is the input's
    // content.
    EXPECT_EQ(Build({"a", "x"}), QStringList{"x"});
    EXPECT_EQ(Files::Under(folder.filePath("out")), (QStringList{"0.txt", "1.txt"}));
    EXPECT_EQ(Files::Read(folder.filePath("out/1.txt")), "xx");
}

TEST_F(WorkshopTest, SweepsOnlyWhatNoBuildHasUsedForAMonth)
{
    Build({"a", "b"});
    const QString cache = folder.filePath("cache");
    // Forty days is past the month that unused results are kept for.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::days(40);
    for (const QString& file : Files::Under(cache))
        std::filesystem::last_write_time(QDir(cache).filePath(file).toStdString(), longAgo);
    QDir(cache).mkdir("scratch-left");
    std::filesystem::last_write_time(QDir(cache).filePath("scratch-left").toStdString(), longAgo);

    // Nothing is made here, yet the build must count as a use of "a", or the sweep below would
    // take it along with "b", whose files still look forty days old.
    EXPECT_EQ(Build({"a"}), QStringList{});
    Workshop(cache).Sweep();
    EXPECT_FALSE(QDir(cache).exists("scratch-left"));
    // Making "b" again proves that it was swept; the absence of "a" from the list proves that it
    // was spared.
    EXPECT_EQ(Build({"a", "b"}), QStringList{"b"});
}

TEST_F(WorkshopTest, AFailedJobFailsEveryBuildUntilItIsMended)
{
    EXPECT_THROW(Build({"bad"}), std::runtime_error);
    // The second build opens the same cache, so a failure mistaken for a finished result would
    // show here as no exception.
    EXPECT_THROW(Build({"bad"}), std::runtime_error);
}

TEST_F(WorkshopTest, SpeechIsRepeatableTimedAndReplacedByARecording)
{
    const auto say = [&](const QString& cache) {
        Workshop workshop(folder.filePath(cache));
        // This Narrator is a temporary, gone before Run, so the jobs it plans must not depend on
        // it.
        const Artifact clip =
            Narrator(workshop, folder.filePath("recordings")).Say("line", Script("Sam sat. /s/ Go!", {}));
        workshop.Run("test");
        return clip.path;
    };
    // The two caches start empty, so each clip is synthesised afresh and equal bytes mean
    // repeatable speech.
    EXPECT_EQ(Files::Read(say("one")), Files::Read(say("two")));
    const Samples spoken = Samples::Load(say("one"));
    // A sound between slashes has a mark like a word: Sam, sat, /s/ and Go make four.
    ASSERT_EQ(spoken.marks.size(), 4U);
    EXPECT_TRUE(std::ranges::is_sorted(spoken.marks));
    EXPECT_LT(spoken.marks.back(), spoken.Length());

    Samples recording;
    recording.Resize(2 * spoken.Length());
    QDir(folder.path()).mkdir("recordings");
    // The file carries the name given to Say, "line", which is how the recording is matched to the
    // clip.
    recording.Save(folder.filePath("recordings/line.wav"));
    // Cache "one" already holds the synthetic clip, and the recording must still replace it. The
    // recording holds no words to hear, so the marks are stretched with the length: one at 1.2
    // seconds moves to 2.4.
    const Samples replaced = Samples::Load(say("one"));
    EXPECT_NEAR(replaced.Length(), recording.Length(), 0.01);
    EXPECT_NEAR(replaced.marks.back(), 2 * spoken.marks.back(), 0.01);
}

TEST_F(WorkshopTest, ARecordingLightsEachWordWhereItIsHeard)
{
    // Another voice reads the page, slower or faster than the synthetic one and with pauses of its own; it tells where
    // each word starts. "Pim" is not in the recogniser's dictionary, and "hen" is given its phones.
    const QString text = "Pim and the big red hen sat on a mat. The hen had a nap, and Pim sat.";
    // Only the other voice gets these pauses. They make its rhythm differ from the synthetic one
    // by more than a constant factor, so stretching alone cannot find the words.
    const QString read =
        QString(text).replace(". ", R"(. <break time="1200ms"/> )").replace(", ", R"(, <break time="600ms"/> )");
    const Script page(QString(text).replace("hen", "hen[hh eh1 n]"), {});
    // On success this answers the sample rate in hertz, and a negative number on failure; the
    // recording below is saved at that rate.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    ASSERT_GT(rate, 0);
    espeak_SetVoiceByName("en-us");
    QDir(folder.path()).mkdir("recordings");
    for (const int wordsAMinute : {110, 200}) {
        SCOPED_TRACE(wordsAMinute);
        Reading reading;
        espeak_SetParameter(espeakRATE, wordsAMinute, 0);
        espeak_SetSynthCallback(&Reading::Take);
        const QByteArray bytes = read.toUtf8();
        // The size includes the closing zero byte, and the last argument is what Take finds as its
        // user data.
        espeak_Synth(bytes.data(), size_t(bytes.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakSSML,
                     nullptr, &reading);
        espeak_Synchronize();
        // Starts, tokens and marks are paired by index below, so their counts must agree first.
        ASSERT_EQ(reading.starts.size(), page.Tokens().size());
        Samples recording{.rate = rate, .values = std::move(reading.values), .marks = {}};
        recording.Save(folder.filePath("recordings/page.wav"));
        Samples silence;
        silence.Resize(recording.Length());
        // Silence as long as the recording gives the case where no word can be heard.
        silence.Save(folder.filePath("recordings/silence.wav"));

        QStringList made;
        Artifact synthetic;
        Artifact unheard;
        for (const QString cache : {"one", "two"}) {
            Workshop workshop(folder.filePath(QString("%1 %2").arg(cache).arg(wordsAMinute)));
            Narrator narrator(workshop, folder.filePath("recordings"));
            // "page" and "silence" have recordings of those names; "synthetic" has none and keeps
            // the synthesised voice.
            made << narrator.Say("page", page).path;
            synthetic = narrator.Say("synthetic", page);
            unheard = narrator.Say("silence", page);
            workshop.Run("test");
        }
        EXPECT_EQ(Files::Read(made[0]), Files::Read(made[1]));
        const std::vector<float> marks = Samples::LoadMarks(made[0]);
        ASSERT_EQ(marks.size(), reading.starts.size());
        const Samples spoken = Samples::Load(synthetic.path);
        // For example, 12 seconds recorded against 8 synthesised give 1.5, which moves a mark at 2
        // seconds to 3.
        const double stretch = recording.Length() / spoken.Length();
        double scaledMiss = 0;
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_NEAR(marks[i], reading.starts[i], 0.08) << qPrintable(page.Tokens()[i].text);
            scaledMiss = std::max(scaledMiss, std::abs(spoken.marks[i] * stretch - reading.starts[i]));
        }
        // The synthetic voice's marks, stretched to the recording, would be far out; they are kept only where no word
        // can be heard.
        EXPECT_GT(scaledMiss, 0.3);
        const std::vector<float> stretched = Samples::LoadMarks(unheard.path);
        ASSERT_EQ(stretched.size(), spoken.marks.size());
        EXPECT_NEAR(stretched.back(), spoken.marks.back() * stretch, 0.01);
    }
}

TEST_F(WorkshopTest, ATimingHoldsOnlyTheShortVowelsAndStopsLongerOrShorter)
{
    Workshop workshop(folder.filePath("cache"));
    Narrator narrator(workshop, folder.filePath("recordings"));
    const Narrator::Manner timed{
        .stretch = 1, .leastSeconds = 0, .hertz = 100, .timing = {.shortVowels = 0.5, .stops = 2}};
    QMap<QString, std::pair<Artifact, Artifact>> clips;
    for (const QString word : {"see", "tap"})
        clips[word] = {narrator.Say(word, Script(word, {}), {.stretch = 1, .leastSeconds = 0, .hertz = 100}),
                       narrator.Say(word + " timed", Script(word, {}), timed)};
    workshop.Run("test");

    const auto length = [](const Artifact& clip) { return Samples::Load(clip.path).Length(); };
    // "see" has neither a short vowel nor a stop, so the timing must leave its bytes untouched.
    EXPECT_EQ(Files::Read(clips["see"].first.path), Files::Read(clips["see"].second.path));
    // Its t and p are held for twice as long, its a for half.
    EXPECT_GT(length(clips["tap"].second), length(clips["tap"].first) + 0.05);
}

TEST_F(WorkshopTest, SoundsByThemselvesAreAsLoudAsTheShortVowels)
{
    Workshop workshop(folder.filePath("cache"));
    Narrator narrator(workshop, folder.filePath("recordings"));
    QMap<QString, Artifact> clips;
    for (const QString sound : {"ae", "ih", "ah", "p", "t", "k", "s", "f", "l", "v"})
        clips[sound] = narrator.Say(sound, Script('/' + sound + '/', {}));
    workshop.Run("test");

    // Level in decibels relative to full scale: a root mean square of 0.1 gives -20.
    const auto decibels = [](const Samples& sound) { return 20 * std::log10(sound.RootMeanSquare()); };
    const double vowels = (decibels(Samples::Load(clips["ae"].path)) + decibels(Samples::Load(clips["ih"].path)) +
                           decibels(Samples::Load(clips["ah"].path))) /
                          3;
    for (const auto& [sound, clip] : clips.asKeyValueRange()) {
        const Samples spoken = Samples::Load(clip.path);
        // Six decibels is about a factor of two in amplitude, either way.
        EXPECT_NEAR(decibels(spoken), vowels, 6) << qPrintable(sound);
        EXPECT_GT(spoken.Length(), 0.08) << qPrintable(sound);
    }
}

} // namespace
} // namespace Quillby
