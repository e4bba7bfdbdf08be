/*
 * Checks how activity configurations are read from JSON, written back, asked for their learning
 * words and copied into reusable records. The fixture writes a payload into a temporary folder and
 * loads it from there, so relative asset names resolve against that folder. One JSON template
 * serves all the games: a test fills in the type and the name, and the loader picks the class and
 * the fields that belong to it.
 */
#include "content/model/activities/ActivityConfigData.h"
#include "content/model/activities/ActivityConfigs.h"
#include "content/model/activities/ReviewConfig.h"
#include "content/model/activities/ReviewWordCountConfig.h"
#include "engine/assets/AssetJson.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace Quillby {

namespace {

/// Every field that any configuration class has; each class takes its own.
constexpr auto ALL_FIELDS = R"({
    "name": "%1", "activityType": "%2", "wordCount": 4, "rounds": 2, "schemaType": "Split",
    "words": [{"word": {"letters": "cat", "audioClip": "audio/cat.ogg"}, "icon": "cat.png",
               "schemas": [{"schemaType": "Split", "combination": [{"letters": "c"}, {"letters": "at"}]}]},
              {"word": {"letters": "dog"}}],
    "incorrectWords": [{"word": {"letters": "sun"}}], "optionTwoWords": [{"word": {"letters": "map"}}],
    "correctAudio": "yes.ogg", "incorrectAudio": "no.ogg", "wordsInRound": 3, "letterToRemove": "e",
    "optionOneSound": "sort_s_intro.ogg", "optionTwoSound": "sound_m.ogg", "answerPhoneme": "sound_t.ogg"})";

class ActivityConfigTest : public testing::Test {
protected:
    // Overwrites the same payload.json on each call, so one test can read many payloads in turn.
    // The file is closed before loading so that the buffered bytes reach the disk first.
    template <class Record = ActivityConfig>
    std::shared_ptr<Record> Read(const QByteArray& json)
    {
        QFile file(folder.filePath("payload.json"));
        file.open(QIODevice::WriteOnly);
        file.write(json);
        file.close();
        return AssetJson::Load<Record>(QUrl::fromLocalFile(file.fileName()));
    }

    std::shared_ptr<ActivityConfig> Config(const char* type, const char* name = "MBM_Unit_1")
    {
        // Both markers are filled in one call, so marker-like text inside the name is not
        // substituted again.
        return Read(QString(ALL_FIELDS).arg(name, type).toUtf8());
    }

    QTemporaryDir folder;
};

TEST_F(ActivityConfigTest, LoadsAsTheClassOfItsGameWithFilesBesideIt)
{
    // Read asks just for the base class, so the cast succeeds only if the loader chose the
    // concrete class from activityType.
    const auto config = std::dynamic_pointer_cast<WordSelectActivityConfig>(Config("WordSelectRhinoFruitActivity"));
    ASSERT_TRUE(config);
    const PhonicsWordConfig& cat = *config->words.front();
    // The payload says "audio/cat.ogg"; finding it inside the folder shows that the path is
    // resolved against the JSON file's own place.
    EXPECT_EQ(cat.word.audioClip.Url().toLocalFile(), folder.filePath("audio/cat.ogg"));
    EXPECT_EQ(cat.GetSchema<SplitSchemaRules>().GetRemainingLetters().letters, "at");
    // The template gives "dog" no icon, and a missing field must leave the member empty rather
    // than fail the load.
    EXPECT_TRUE(config->words.back()->icon.isEmpty());

    // The second text is compared with the first and not with the template, because the template
    // also carries fields that this class does not take.
    const QByteArray written = AssetJson::Write(*config);
    EXPECT_EQ(AssetJson::Write(*Read(written)), written);
}

TEST_F(ActivityConfigTest, RefusesMalformedPayloads)
{
    // Each payload breaks a different rule: text that is cut off, a list in place of an object, an
    // unknown type, a string for a number and a null inside a list.
    for (const char* json :
         {"{", "[]", R"({"activityType": "Chess"})", R"({"wordCount": "4"})", R"({"words": [null]})"})
        EXPECT_THROW(Read(json), AssetFormatError) << json;
    // Entries nested in a list are checked too: one unsuitable game among the sorting games fails
    // the load of the whole record.
    EXPECT_THROW(Read<ReviewConfig>(R"({"soundSortingConfigs": [{"activityType": "WhackItActivity"}]})"),
                 AssetFormatError);
}

TEST_F(ActivityConfigTest, LearningWordsDependOnTheGameAndTheCourse)
{
    // The expected words trace back to the template: "cat dog" comes from words, "e" from
    // letterToRemove, "s" from sort_s_intro.ogg and "t" from sound_t.ogg. The course is told by
    // the start of the name, so the rhino game has words under MBM but none under ABC.
    const struct {
        const char *type, *name, *learningWords;
        bool isAudio;
    } cases[] = {
        {"WordSelectRhinoFruitActivity", "MBM_Unit_1", "cat dog", false},
        {"WordSelectRhinoFruitActivity", "ABC_Unit_1", "", false},
        {"WordSelectBeeMazeActivity", "ABC_Unit_1", "cat dog", false},
        {"SlideLadybirdSeesawActivity", "ABC_Unit_1", "cat dog", false},
        {"SlideSnailJigsawActivity", "ABC_Unit_1", "e", false},
        {"SlideSoundSortingActivity", "ABC_Unit_1", "s", true},
        {"SlideMultiSelectActivity", "ABC_Unit_1", "t", true},
        {"ListenUpActivity", "ZEL_Unit_1", "cat dog", true},
    };
    for (const auto& [type, name, learningWords, isAudio] : cases) {
        const auto config = Config(type, name);
        EXPECT_EQ(config->GetLearningWords().join(' '), learningWords) << type << ' ' << name;
        EXPECT_EQ(config->GetIsAudio(), isAudio) << type;
    }
    // With no sounds set there is no letter to extract, and the result must be an empty list.
    EXPECT_TRUE(SoundSortingActivityConfig().GetLearningWords().isEmpty());
}

TEST_F(ActivityConfigTest, AReviewGameSurvivesTheCopyIntoAReusableConfiguration)
{
    for (const char* type : {"SlideSoundSortingActivity", "SlideMultiSelectActivity", "SlideSnailJigsawActivity",
                             "SlideLadybirdSeesawActivity"}) {
        const auto source = Config(type);
        const auto reusable = ActivityConfig::Create(source->activityType);
        reusable->UpdateValues(ActivityConfigData::From(*source));

        // The template sets 2 rounds, which these copies do not receive, so the source is levelled
        // before the two texts are compared.
        source->rounds = 0; // Only the unscramble game's record carries its rounds.
        EXPECT_EQ(AssetJson::Write(*reusable), AssetJson::Write(*source)) << type;
    }
}

TEST_F(ActivityConfigTest, ARecordNarrowsOnlyToAWordItHolds)
{
    const auto source = Config("SlideSnailJigsawActivity");
    // "dog" is in the record and narrows it. "Dog" shows that the match is case-sensitive, and the
    // empty word stands for no override; both leave "cat dog" as it was.
    for (const auto& [word, kept] : {std::pair{"dog", "dog"}, {"Dog", "cat dog"}, {"", "cat dog"}}) {
        ActivityConfigData data = ActivityConfigData::From(*source);
        data.OverrideWordRules(word, 2);
        EXPECT_EQ(LettersOf(data.words).join(' '), kept);
        // The count is taken over in each case, even when no word matched.
        EXPECT_EQ(data.wordCount, 2);
    }
    // Narrowing the record must not shrink the word list of the configuration it was made from.
    EXPECT_EQ(source->WordsLength(), 2);
}

TEST(ReviewWordCountConfig, ConvertsMissesToExtraPractice)
{
    // The pairs sit on the edges of the bands: 1 to 2 misses give 1 word, 3 to 8 give 2 and 9 to
    // 998 give 3. Outside the bands, at 0 and 999, the answer is -1.
    for (const auto& [misses, words] : {std::pair{0, -1}, {1, 1}, {2, 1}, {3, 2}, {8, 2}, {9, 3}, {998, 3}, {999, -1}})
        EXPECT_EQ(ReviewWordCountConfig().GetFinalCount(misses), words) << misses;
}

} // namespace

} // namespace Quillby
