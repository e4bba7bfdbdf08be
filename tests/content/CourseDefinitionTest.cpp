/*
 * Checks how a course sorts and indexes its items, which data it refuses and how a playlist steps
 * through a lesson. In a sketch each string is a unit, a space starts a new lesson and each letter
 * is one item.
 */
#include "content/PlaylistManager.h"
#include "support/CourseSketch.h"

#include <gtest/gtest.h>

namespace Quillby {

namespace {

QString IdentifiersOf(const ContentList& items)
{
    QStringList identifiers;
    for (const auto& item : items)
        identifiers.append(item->identifier);
    return identifiers.join(' ');
}

TEST(CourseDefinition, OrdersALessonByLevelAndFindsItemsButNotRewards)
{
    const auto course = SketchCourse("ABCDefinition", {"rbav", "a"});
    // The reward is added after the sketch was made, so the dictionaries are built again to take
    // it in.
    course->rewards.emplace_back(std::make_shared<RewardDefinition>())->identifier = "gift";
    course->BuildDictionaries();

    // A lesson is ordered by level, while the course's own list below is grouped by kind: the
    // video, the activities of both units, the book, then the reward. The review, item 1, is not
    // in that list.
    EXPECT_EQ(IdentifiersOf(course->lessons[0]->orderedPlayableContent), "ABC_1_1_1 ABC_1_1_2 ABC_1_1_3 ABC_1_1_4");
    EXPECT_EQ(IdentifiersOf(course->GetContentDefinitions()), "ABC_1_1_4 ABC_1_1_3 ABC_2_1_1 ABC_1_1_2 gift");
    EXPECT_EQ(course->activityTypes.size(), 1U);
    // A reward cannot be looked up as content, yet it counts as part of the course, and so do
    // identifiers of whole units and lessons.
    EXPECT_FALSE(course->GetContentDefinition("gift"));
    for (const char* identifier : {"gift", "ABC_2", "ABC_2_1", "ABC_1_1_1"})
        EXPECT_TRUE(course->IsActivityInCourse(identifier)) << identifier;
    // The identifier exists but belongs to a review, so asking for a book throws instead of
    // returning null.
    EXPECT_THROW(course->GetBookDefinition("ABC_1_1_1"), std::out_of_range);
}

TEST(CourseDefinition, RefusesUnsoundData)
{
    // The second item's sound level is 1: 0 collides with the first item, 2 leaves a gap and -1 is
    // below the range. The other two repeat the first identifier or leave it empty.
    const std::function<void(ActivityDefinition&)> faults[] = {
        [](auto& item) { item.level = 0; },          [](auto& item) { item.level = 2; },
        [](auto& item) { item.level = -1; },         [](auto& item) { item.identifier = "ABC_1_1_1"; },
        [](auto& item) { item.identifier.clear(); },
    };
    for (const auto& fault : faults) {
        // A fresh course for each pass keeps one bad value from hiding the next.
        const auto course = SketchCourse("ABCDefinition", {"aa"});
        fault(*course->GetActivityDefinition("ABC_1_1_2"));
        EXPECT_THROW(course->BuildDictionaries(), std::invalid_argument);
    }
}

TEST(PlaylistManager, EndsAfterTheLastItemOrAtAStranger)
{
    const auto course = SketchCourse("ZELDefinition", {"va v"});
    const ContentList& items = course->lessons[0]->orderedPlayableContent;
    PlaylistManager playlist;

    // The first candidate ends the lesson and the second belongs to another lesson. Both clear the
    // playlist, so it has to be set again on each pass.
    for (const auto& last : {items[1], course->GetContentDefinition("ZEL_1_2_1")}) {
        playlist.SetPlaylist(course->lessons[0]);
        EXPECT_EQ(playlist.GetNextContent(*items[0]), items[1]);
        EXPECT_FALSE(playlist.GetNextContent(*last));
        EXPECT_FALSE(playlist.GetPlaylist());
    }
}

} // namespace

} // namespace Quillby
