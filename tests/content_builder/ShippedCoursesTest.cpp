// What the app and a phonics teacher expect of the built courses, beyond what the builder refuses.

#include "base/Files.h"
#include "content/model/activities/ActivityConfigs.h"
#include "content/model/activities/ReviewConfig.h"
#include "content/model/catalogue/ConfigurableContentDatabase.h"
#include "content/model/media/BookConfig.h"
#include "engine/assets/AssetJson.h"
#include "engine/assets/BundleManifest.h"

#include <QFile>
#include <QResource>
#include <gtest/gtest.h>
#include <set>

namespace Quillby {
namespace {

// Loads a JSON file that the builder wrote into the build folder, so the courses must have been
// built before these tests run.
template <class Record>
std::shared_ptr<Record> Generated(const QString& path)
{
    return AssetJson::Load<Record>(QUrl::fromLocalFile(BUILD_FOLDER "/share/quillby/generated/" + path + ".json"));
}

template <class Record>
std::shared_ptr<Record> PayloadOf(const ContentDefinition& item)
{
    // Each bundle gets a root named after its item, so files called payload.json do not collide.
    // Nothing unregisters it, which keeps the item's pictures and sounds readable after the
    // payload is loaded. A failure is only recorded here, since the fatal form cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(
        QResource::registerResource(BUILD_FOLDER "/bundles/" + item.identifier + ".rcc", '/' + item.identifier));
    return AssetJson::Load<Record>(QUrl("qrc:/" + item.identifier + "/payload.json"));
}

class ShippedCourses : public testing::Test {
protected:
    ShippedCourses()
    {
        // The members are loaded by now. The tests use lookups and ordered lists, which are filled
        // by building the dictionaries.
        for (const auto& course : courses)
            course->BuildDictionaries();
    }

    const CourseDefinition::List<CourseDefinition> courses =
        Generated<ConfigurableContentDatabase>("Content/ContentDatabase")->definitions;
    // These positions follow the order of courses in the database. Members are initialised in the
    // order they are declared, so both references have to come after the list.
    const CourseDefinition& alphabet = *courses.at(0);
    const CourseDefinition& reading = *courses.at(3);
};

TEST_F(ShippedCourses, UseEveryGameAndRewardAndVaryFromLessonToLesson)
{
    std::set<ActivityType> games;
    std::set<RewardType> rewards;
    for (const auto& course : courses) {
        games.insert(course->activityTypes.begin(), course->activityTypes.end());
        for (const auto& reward : course->rewards)
            rewards.insert(reward->activityType);
        // Starts empty for each course, so the last lesson of one course is not compared with the
        // first of the next.
        std::set<ActivityType> before;
        for (const auto& lesson : course->lessons) {
            std::set<ActivityType> played;
            for (const auto& activity : lesson->activities)
                played.insert(activity->activityType);
            // Sets ignore order and repeats, so the same games in another order count as no
            // change. A lesson without games passes, and the lesson after it is then compared with
            // an empty set.
            EXPECT_TRUE(played.empty() || played != before) << qPrintable(lesson->identifier);
            before = played;
        }
    }
    // Neither counts None, and the review is an item of its own kind.
    EXPECT_EQ(std::ssize(games), EnumNames<ActivityType>().size() - 2);
    EXPECT_EQ(std::ssize(rewards), EnumNames<RewardType>().size() - 1);
}

TEST_F(ShippedCourses, TeachEveryLetterAndReviewItByEarAndByEye)
{
    EXPECT_TRUE(alphabet.GetContentDefinition(alphabet.introVideoID));
    std::set<QString> letters;
    for (const auto& unit : alphabet.units) {
        // The review is expected in the last lesson of the unit; if there is none, at throws and
        // the test fails.
        const auto review = PayloadOf<ReviewConfig>(*unit->lessons.back()->reviews.at(0));
        // Two words for each lesson but the last: a unit of five lessons needs a review of 8.
        EXPECT_EQ(review->GetWordCount(), 2 * (std::ssize(unit->lessons) - 1));
        // Leaves out the last lesson, which holds the review. Adding to i instead of subtracting
        // from the size avoids wrapping below zero for a unit without lessons.
        for (size_t i = 0; i + 1 < unit->lessons.size(); ++i) {
            // The insertion hands back the stored label even if it was there already, so a
            // repeated letter shows up only in the final count.
            const QString letter = *letters.insert(unit->lessons[i]->label).first;
            // Asks twice for each letter: some game must teach it by sound, and some game without
            // sound must teach it too. The letter has to match a whole learning word, in the same
            // case.
            for (const bool byEar : {true, false}) {
                EXPECT_TRUE(std::ranges::any_of(review->Configs(), [&](const auto& game) {
                    return game->GetIsAudio() == byEar && game->GetLearningWords().contains(letter);
                })) << qPrintable(letter);
            }
        }
    }
    // Repeats do not raise the count, so this needs 26 different labels across the units.
    EXPECT_EQ(letters.size(), 26U);
}

TEST_F(ShippedCourses, HaveBooksWithATimeForEveryWordLongEnoughToSeeAndEndInOne)
{
    // Looks at the last item by level in the last lesson, which is where the course ends for the
    // child.
    for (const CourseDefinition* course : {&alphabet, &reading})
        EXPECT_EQ(course->lessons.back()->orderedPlayableContent.back()->ContentType(), ContentType::Book);
    for (const auto& unit : reading.units)
        EXPECT_FALSE(unit->lessons.back()->books.empty()) << qPrintable(unit->identifier);
    for (const auto& course : courses) {
        for (const auto& definition : course->GetBookDefinitions()) {
            SCOPED_TRACE(qPrintable(definition->identifier));
            const auto book = PayloadOf<BookConfig>(*definition);
            EXPECT_GT(book->pages.size(), 6U);
            for (const PageConfig& page : book->pages) {
                // Stops the test on a mismatch because the checks below rely on it. Splitting
                // yields at least one piece even for an empty text, so equal counts also mean that
                // there is a last delay to read. Two spaces in a row would count as an extra word.
                ASSERT_EQ(std::ssize(page.wordHighlightDelays), page.pageText.split(' ').size());
                // Each word stays lit long enough to be seen.
                for (size_t i = 1; i < page.wordHighlightDelays.size(); ++i)
                    EXPECT_GE(page.wordHighlightDelays[i] - page.wordHighlightDelays[i - 1], 0.12F)
                        << qPrintable(page.pageText);
                // The last word must light up before the recording ends, or it would not be seen
                // while the page is read.
                EXPECT_LT(page.wordHighlightDelays.back(), page.pageAudio.Length());
                // The picture lies inside the book's bundle, so it can be found only because
                // loading the payload registered that bundle.
                EXPECT_TRUE(QFile::exists(':' + page.pageImage.path()));
            }
        }
    }
}

TEST_F(ShippedCourses, GiveEveryGameItsVoiceInABundleThatTheManifestVouchesFor)
{
    // The manifest is loaded once and searched by bundle name for each activity.
    const auto manifest = Generated<BundleManifest>(BundleManifest::RESOURCE_PATH);
    for (const auto& course : courses) {
        for (const auto& activity : course->GetActivityDefinitions()) {
            SCOPED_TRACE(qPrintable(activity->identifier));
            const auto bundle = std::ranges::find(manifest->bundles, activity->identifier, &BundleInfo::name);
            // Ends the test if the bundle is not listed, since the entry is read on the next line.
            ASSERT_NE(bundle, manifest->bundles.end());
            // Hashes the bundle on disk again, so a bundle rebuilt without its manifest is
            // noticed.
            EXPECT_EQ(Files::Sha256(Files::Read(BUILD_FOLDER "/bundles/" + bundle->file)), bundle->sha256);

            const auto config = PayloadOf<ActivityConfig>(*activity);
            EXPECT_EQ(config->name, activity->identifier);
            // Lower bounds on the lengths catch a recording that is present but empty or cut to
            // almost nothing.
            EXPECT_GT(config->introductionAudio.Length(), 1);
            EXPECT_GT(config->words.at(0)->word.audioClip.Length(), 0.1);
            // The cast gives null for a game that has no spoken responses, and such a game is not
            // asked for them.
            if (const auto* responses = dynamic_cast<const ResponseActivityConfig*>(config.get()))
                EXPECT_TRUE(responses->correctAudio && responses->incorrectAudio);
        }
    }
}

} // namespace
} // namespace Quillby
