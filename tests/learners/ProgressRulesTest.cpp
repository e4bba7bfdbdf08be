/*
 * Checks the rules for unlocking, completing, resetting and resuming against one small sketched
 * course. HavingCompleted turns short digit codes into a profile, the rules run on that profile
 * and the course, and OpenItems turns the unlocked items back into the same codes. The cases can
 * therefore be read as plain lists, where "231" means unit 2, lesson 3, item 1.
 */
#include "learners/account/Profile.h"
#include "learners/progress/ProfileExtension.h"
#include "support/CourseSketch.h"

#include <gtest/gtest.h>

namespace Quillby {

namespace {

using namespace ProfileExtension;

class ProgressRules : public testing::Test {
protected:
    /// Takes places in the alphabet course as unit, lesson and item digits: "111 112".
    static Profile HavingCompleted(const QString& places)
    {
        Profile profile;
        // Splitting on an empty string also yields an empty piece at each end, which supplies the
        // leading underscore: "112" becomes "_1_1_2_", loses its last character and ends as
        // "ABC_1_1_2".
        for (const QString& place : places.split(' ', Qt::SkipEmptyParts))
            profile.activities.push_back(std::make_shared<Activity>("ABC" + place.split("").join('_').chopped(1)));
        return profile;
    }

    QString OpenItems(const Profile& profile) const
    {
        QStringList open;
        for (const auto& lesson : course->lessons) {
            for (const auto& item : lesson->orderedPlayableContent) {
                if (IsContentUnlocked(profile, *item, *course))
                    open.append(QString(item->identifier).remove("ABC").remove('_'));
            }
        }
        return open.join(' ');
    }

    // Each string is a unit, each group a lesson and each letter an item. This gives 111 112 113
    // and 121 in unit one, and 211, 231 and 232 in unit two, where "-" is the empty lesson 2.
    const std::shared_ptr<CourseDefinition> course = SketchCourse("ABCDefinition", {"vab r", "a - bb"});
};

TEST_F(ProgressRules, ItemsUnlockInOrderWithinTheirUnit)
{
    // An item opens through the one before it, not through its own record: with only 112
    // completed, 113 opens while 112 stays shut.
    const struct {
        const char *completed, *open;
    } cases[] = {
        {"", "111 211 231"}, // Every unit starts open, and the empty lesson holds nothing back.
        {"111", "111 112 211 231"},
        {"112", "111 113 211 231"},
        {"111 112", "111 112 113 211 231"},
        {"111 112 113", "111 112 113 121 211 231"},
        {"231", "111 211 231 232"},
    };
    for (const auto& [completed, open] : cases)
        EXPECT_EQ(OpenItems(HavingCompleted(completed)), open) << "after " << completed;
}

TEST_F(ProgressRules, ACourseIsCompleteOnlyWithEveryItem)
{
    // The course has seven items. The case with 112 twice also has seven records, so counting
    // records instead of matching items would wrongly pass it.
    const struct {
        const char* completed;
        bool firstUnit, whole;
    } cases[] = {
        {"111 112 113", false, false},
        {"111 112 113 121", true, false},
        {"111 112 113 121 211 231 232", true, true},
        {"112 112 113 121 211 231 232", false, false}, // A repeated record does not stand in for the video.
        {"111 111 112 113 121 211 231 232", true, true},
    };
    for (const auto& [completed, firstUnit, whole] : cases) {
        const Profile profile = HavingCompleted(completed);
        EXPECT_EQ(IsUnitComplete(profile, *course->units[0]), firstUnit) << completed;
        EXPECT_EQ(HasProfileCompletedCourse(profile, *course), whole) << completed;
    }
}

TEST_F(ProgressRules, AnItemIsRecordedOnceAndAResetSparesOtherCourses)
{
    Profile profile = HavingCompleted("111");
    AddProgress(profile, std::make_shared<Activity>("MBM_1_1_1"));
    AddProgress(profile, std::make_shared<Activity>("ABC_1_1_1"));
    // The second ABC_1_1_1 is neither stored again nor made the last completed item, which stays
    // the MBM one.
    EXPECT_EQ(profile.activities.size(), 2U);
    EXPECT_EQ(profile.lastCompletedActivity, "MBM_1_1_1");

    ResetProgressOnCourse(profile, *course);
    ASSERT_EQ(profile.activities.size(), 1U);
    EXPECT_EQ(profile.activities[0]->identifier, "MBM_1_1_1");
    EXPECT_TRUE(profile.lastCompletedActivity.isEmpty());
}

TEST_F(ProgressRules, TheLastPlayedItemFallsBackToTheLatestCompletion)
{
    Profile profile;
    EXPECT_FALSE(GetLastPlayed(profile, *course));

    profile = HavingCompleted("111 231 232 112");
    // Items 231 and 232 get the very same time, and the tie goes to the earlier record, 231.
    profile.activities[1]->updatedAt = profile.activities[2]->updatedAt = DateTime::UtcNow();
    const auto lastPlayed = GetLastPlayed(profile, *course);
    ASSERT_TRUE(lastPlayed);
    EXPECT_EQ(lastPlayed->lesson->identifier, "ABC_2_3");
    // GetLastPlayed also writes what it found into the profile, so asking changes it.
    EXPECT_EQ(profile.lastPlayedActivity, "ABC_2_3_1");

    profile.lastPlayedActivity = "MBM_1_1_1";
    const auto elsewhere = GetLastPlayed(profile, *course);
    // An item of another course still gives a result, but one without a unit, so callers must
    // check the unit before using it.
    EXPECT_TRUE(elsewhere && !elsewhere->unit);
}

TEST_F(ProgressRules, OnlyTheClosingBookEarnsTheCertificate)
{
    // The profile is empty, so the answer rests on the item's place in the course alone.
    for (const auto& item : course->GetContentDefinitions())
        EXPECT_EQ(IsActivityLastInLesson({}, *item, *course), item->identifier == "ABC_2_3_2");
}

} // namespace

} // namespace Quillby
