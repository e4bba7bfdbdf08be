#include "base/FileTree.h"
#include "base/Files.h"
#include "media/Narrator.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace Quillby {
namespace {

class WorkshopTest : public testing::Test {
protected:
    /// A recipe that repeats its input, and leaves a trace each time it is really made.
    Artifact Doubled(Workshop& workshop, const Artifact& input) const
    {
        const auto make = [=, this](const QString& path) {
            const QByteArray text = Files::Read(input.path);
            if (text == "bad")
                Fail("refused");
            Files::Write(folder.filePath("traces/" + text), {});
            Files::Write(path, text + text);
        };
        return workshop.Plan(
            {.label = "doubled", .suffix = "txt", .settings = {"doubled 1"}, .inputs = {input}, .make = make});
    }

    /// Builds one output for each text, and answers the texts that had to be made.
    QStringList Build(const QList<QByteArray>& texts) const
    {
        QDir(folder.filePath("traces")).removeRecursively();
        Workshop workshop(folder.filePath("cache"));
        FileTree tree;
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
    EXPECT_EQ(Build({"a", "x"}), QStringList{"x"});
    EXPECT_EQ(Files::Under(folder.filePath("out")), (QStringList{"0.txt", "1.txt"}));
    EXPECT_EQ(Files::Read(folder.filePath("out/1.txt")), "xx");
}

TEST_F(WorkshopTest, SweepsOnlyWhatNoBuildHasUsedForAMonth)
{
    Build({"a", "b"});
    const QString cache = folder.filePath("cache");
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::days(40);
    for (const QString& file : Files::Under(cache))
        std::filesystem::last_write_time(QDir(cache).filePath(file).toStdString(), longAgo);
    QDir(cache).mkdir("scratch-left");
    std::filesystem::last_write_time(QDir(cache).filePath("scratch-left").toStdString(), longAgo);

    EXPECT_EQ(Build({"a"}), QStringList{});
    Workshop(cache).Sweep();
    EXPECT_FALSE(QDir(cache).exists("scratch-left"));
    EXPECT_EQ(Build({"a", "b"}), QStringList{"b"});
}

TEST_F(WorkshopTest, AFailedJobFailsEveryBuildUntilItIsMended)
{
    EXPECT_THROW(Build({"bad"}), std::runtime_error);
    EXPECT_THROW(Build({"bad"}), std::runtime_error);
}

TEST_F(WorkshopTest, SpeechIsRepeatableTimedAndReplacedByARecording)
{
    const auto say = [&](const QString& cache) {
        Workshop workshop(folder.filePath(cache));
        const Artifact clip =
            Narrator(workshop, folder.filePath("recordings")).Say("line", Script("Sam sat. /s/ Go!", {}));
        workshop.Run("test");
        return clip.path;
    };
    EXPECT_EQ(Files::Read(say("one")), Files::Read(say("two")));
    const Samples spoken = Samples::Load(say("one"));
    ASSERT_EQ(spoken.marks.size(), 4U);
    EXPECT_TRUE(std::ranges::is_sorted(spoken.marks));
    EXPECT_LT(spoken.marks.back(), spoken.Length());

    Samples recording;
    recording.Resize(2 * spoken.Length());
    QDir(folder.path()).mkdir("recordings");
    recording.Save(folder.filePath("recordings/line.wav"));
    const Samples replaced = Samples::Load(say("one"));
    EXPECT_NEAR(replaced.Length(), recording.Length(), 0.01);
    EXPECT_NEAR(replaced.marks.back(), 2 * spoken.marks.back(), 0.01);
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

    const auto decibels = [](const Samples& sound) { return 20 * std::log10(sound.RootMeanSquare()); };
    const double vowels = (decibels(Samples::Load(clips["ae"].path)) + decibels(Samples::Load(clips["ih"].path)) +
                           decibels(Samples::Load(clips["ah"].path))) /
                          3;
    for (const auto& [sound, clip] : clips.asKeyValueRange()) {
        const Samples spoken = Samples::Load(clip.path);
        EXPECT_NEAR(decibels(spoken), vowels, 6) << qPrintable(sound);
        EXPECT_GT(spoken.Length(), 0.08) << qPrintable(sound);
    }
}

} // namespace
} // namespace Quillby
