/*
 * Creates a course of the kind its name selects, then indexes its units, lessons, items and
 * rewards by identifier. `BuildDictionaries` turns the authored tree into the maps that the
 * lookups read, so it has to run after the units and rewards are filled in and again if they
 * change. Searches for an item go through those maps, while the step back to a previous lesson or
 * item uses `level` as a position in its parent's list.
 */
#include "content/model/catalogue/CourseDefinition.h"

#include "engine/assets/AssetJson.h"

#include <algorithm>

namespace Quillby {

namespace {

std::shared_ptr<CourseDefinition> MakeCourse(const QString& name)
{
    if (name == AbcDefinition::NAME)
        return std::make_shared<AbcDefinition>();
    if (name == MoonbeamDefinition::NAME)
        return std::make_shared<MoonbeamDefinition>();
    if (name == ZELDefinition::NAME)
        return std::make_shared<ZELDefinition>();
    if (name == BonusDefinition::NAME)
        return std::make_shared<BonusDefinition>();
    return std::make_shared<CourseDefinition>();
}

} // namespace

std::shared_ptr<CourseDefinition> CourseDefinition::Create(const QString& name)
{
    std::shared_ptr<CourseDefinition> course = MakeCourse(name);
    // Set for plain courses too, whose unmatched name would otherwise be lost.
    course->name = name;
    return course;
}

std::shared_ptr<CourseDefinition> CourseDefinition::CreateFor(AssetFields& fields)
{
    // The kind must be known before there is an object to fill, so the name alone is read first;
    // `Describe` names it again with the other fields.
    QString name;
    fields("name", name);
    return Create(name);
}

void CourseDefinition::BuildDictionaries()
{
    // Starting from empty maps lets this run again; otherwise the second run would throw on the
    // first identifier as a repeat.
    unitDefinitions = {};
    lessonDefinitions = {};
    videoDefinitions = {};
    activityDefinitions = {};
    bookDefinitions = {};
    rewardDefinitions = {};
    reviewDefinitions = {};

    unitDefinitions.AddAll(units);
    for (const auto& unit : units)
        lessonDefinitions.AddAll(unit->lessons);
    // A copy of the map's list, taken once the lessons of all units are in.
    lessons = GetLessonDefinitions();
    for (const auto& lesson : lessons) {
        lesson->BuildPlayOrder();
        videoDefinitions.AddAll(lesson->videos);
        bookDefinitions.AddAll(lesson->books);
        activityDefinitions.AddAll(lesson->activities);
        reviewDefinitions.AddAll(lesson->reviews);
    }
    rewardDefinitions.AddAll(rewards);

    activityTypes.clear();
    for (const auto& activity : GetActivityDefinitions()) {
        // The linear search keeps the order of first use: activities of types A, B, A leave A, B.
        if (std::ranges::find(activityTypes, activity->activityType) == activityTypes.end())
            activityTypes.push_back(activity->activityType);
    }
}

ContentList CourseDefinition::GetContentDefinitions() const
{
    return JoinContent(GetVideoDefinitions(), GetActivityDefinitions(), GetBookDefinitions(), GetRewardDefinitions());
}

std::shared_ptr<ContentDefinition> CourseDefinition::GetContentDefinition(const QString& identifier) const
{
    // Each map rejects repeats only within its own kind. Should an activity and a book share an
    // identifier, the activity is found.
    if (auto activity = activityDefinitions.Find(identifier))
        return activity;
    if (auto book = bookDefinitions.Find(identifier))
        return book;
    if (auto video = videoDefinitions.Find(identifier))
        return video;
    return reviewDefinitions.Find(identifier);
}

bool CourseDefinition::IsActivityInCourse(const QString& identifier) const
{
    // Rewards need their own test because `GetContentDefinition` does not search them.
    return GetContentDefinition(identifier) || unitDefinitions.Contains(identifier) ||
           lessonDefinitions.Contains(identifier) || rewardDefinitions.Contains(identifier);
}

std::shared_ptr<LessonDefinition> CourseDefinition::GetPreviousLessonDefinition(const LessonDefinition& lesson) const
{
    if (lesson.level == 0)
        return nullptr;
    // A lesson's level serves as its index in the unit, so level 2 yields the lesson at index 1.
    // An unknown parent unit throws `std::out_of_range`.
    return GetUnitDefinition(lesson.parentUnitIdentifier)->lessons.at(static_cast<size_t>(lesson.level - 1));
}

std::shared_ptr<ContentDefinition> CourseDefinition::GetPreviousContentDefinition(const LessonDefinition& lesson,
                                                                                  int contentLevel) const
{
    // Level 1 yields the item at index 0. Level 0 would become a huge index after the cast, and
    // `at` would throw `std::out_of_range`.
    return GetContentDefinition(lesson.orderedPlayableContent.at(static_cast<size_t>(contentLevel - 1))->identifier);
}

void CourseDefinition::Describe(AssetFields& fields)
{
    fields("name", name);
    fields("introVideoID", introVideoID);
    fields("units", units);
    fields("rewards", rewards);
}

} // namespace Quillby
