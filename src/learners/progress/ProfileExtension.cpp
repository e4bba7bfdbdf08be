/*
 * Derives completion, unlocking and resume points from a profile's activity records and a course's
 * structure. Completion builds upwards from a single record lookup through lesson and unit to
 * course, and the unlocking rules ask the same lookup about the preceding lesson or item. The
 * functions that change a profile keep its records and its last played and last completed
 * identifiers in step, on the object passed in; saving is left to the caller.
 */
#include "learners/progress/ProfileExtension.h"

#include "content/ContentManager.h"
#include "core/startup/Singleton.h"
#include "engine/base/Log.h"
#include "learners/account/Profile.h"

#include <algorithm>

namespace Quillby::ProfileExtension {

namespace {

int UnitLevelOf(const CourseDefinition& course, const QString& activity)
{
    if (activity.isEmpty())
        return 1;
    // Goes from the activity to its parent unit and takes the level there. The empty case has to
    // leave earlier, as there would be nothing to look up.
    return course.GetUnitDefinition(course.GetActivityDefinition(activity)->parentUnitIdentifier)->level;
}

} // namespace

bool IsContentComplete(const Profile& profile, const QString& identifier)
{
    // The presence of a record is the whole test, so removing the record makes the item incomplete
    // again.
    return profile.FindActivity(identifier) != nullptr;
}

bool IsContentComplete(const Profile& profile, const IPlayableContent& content)
{
    return IsContentComplete(profile, content.Identifier());
}

bool IsLessonComplete(const Profile& profile, const LessonDefinition& lesson)
{
    return std::ranges::all_of(lesson.orderedPlayableContent,
                               [&](const auto& item) { return IsContentComplete(profile, item->identifier); });
}

bool IsUnitComplete(const Profile& profile, const UnitDefinition& unit)
{
    return std::ranges::all_of(unit.lessons, [&](const auto& lesson) { return IsLessonComplete(profile, *lesson); });
}

bool IsCourseComplete(const Profile& profile, const CourseDefinition& course)
{
    return std::ranges::all_of(course.units, [&](const auto& unit) { return IsUnitComplete(profile, *unit); });
}

bool HasProfileCompletedCourse(const Profile& profile, const CourseDefinition& course)
{
    // Those four kinds are exactly what lessons hold. Asking item by item means a repeated record counts only once.
    return IsCourseComplete(profile, course);
}

bool IsLessonUnlocked(const Profile& profile, const LessonDefinition& lesson, const CourseDefinition& course)
{
    const auto previous = course.GetPreviousLessonDefinition(lesson);
    // Looks one lesson back and no further: the third lesson is open when the second is complete,
    // even if the first is not.
    return !previous || IsLessonComplete(profile, *previous);
}

bool IsLessonUnlocked(const Profile& profile, const QString& identifier, const CourseDefinition& course)
{
    return IsLessonUnlocked(profile, *course.GetLessonDefinition(identifier), course);
}

bool IsContentUnlocked(const Profile& profile, const IPlayableContent& content, const CourseDefinition& course)
{
    const auto item = course.GetContentDefinition(content.Identifier());
    // This lookup answers null for an unknown item, so the exception is raised here, before the
    // pointer is used.
    if (!item)
        throw std::out_of_range(content.Identifier().toStdString());

    const auto lesson = course.GetLessonDefinition(item->parentLessonIdentifier);
    if (!IsLessonUnlocked(profile, *lesson, course))
        return false;
    // Level 0 marks the first item and must be tested first, since it has no predecessor to
    // dereference. An item at level 2 depends on the one before it in the same lesson.
    return item->level == 0 || IsContentComplete(profile, *course.GetPreviousContentDefinition(*lesson, item->level));
}

void AddProgress(Profile& profile, std::shared_ptr<Activity> progress)
{
    if (IsContentComplete(profile, progress->identifier)) {
        Log::Warning("Progress for the content {} already exists.", progress->identifier);
        return;
    }
    // Read before the move below, which leaves progress null.
    profile.lastCompletedActivity = progress->identifier;
    profile.activities.push_back(std::move(progress));
}

void AddIncorrectWord(Profile& profile, std::shared_ptr<IncorrectWord> word)
{
    // Matched on activity and word together. The old record goes with its count, and the new one
    // joins the end of the list.
    if (const auto stored = profile.FindIncorrectWord(word->identifier, word->word))
        std::erase(profile.incorrectWords, stored);
    profile.incorrectWords.push_back(std::move(word));
}

void ResetProgressOnCourse(Profile& profile, const CourseDefinition& course)
{
    // Records of other courses stay, so a later GetLastPlayed can fall back on the newest of
    // those.
    std::erase_if(profile.activities, [&](const auto& done) { return course.IsActivityInCourse(done->identifier); });
    profile.lastCompletedActivity.clear();
    profile.lastPlayedActivity.clear();
}

std::optional<LastPlayed> GetLastPlayed(Profile& profile, const CourseDefinition& course)
{
    // The fallback runs only when nothing is noted, and writes its find into the profile. It looks
    // across all courses: if the newest record belongs to another one, the answer below holds
    // three nulls, even when this course has older records.
    if (profile.lastPlayedActivity.isEmpty() && UpdateLastPlayerActivity(profile).isEmpty())
        return std::nullopt;

    const auto content = course.GetContentDefinition(profile.lastPlayedActivity);
    if (!content)
        return LastPlayed{};
    return LastPlayed{.unit = course.GetUnitDefinition(content->parentUnitIdentifier),
                      .lesson = course.GetLessonDefinition(content->parentLessonIdentifier),
                      .content = content};
}

QString UpdateLastPlayerActivity(Profile& profile)
{
    if (profile.activities.empty())
        return {};
    // Needs a list that is not empty, because the result is dereferenced. Among equal times the
    // first record wins.
    const auto latest = std::ranges::max_element(profile.activities, std::less{}, &Activity::updatedAt);
    return profile.lastPlayedActivity = (*latest)->identifier;
}

bool IsActivityLastInLesson(const Profile& /*profile*/, const IPlayableContent& content, const CourseDefinition& course)
{
    if (course.lessons.empty())
        return false;
    // Only the last lesson of the course is examined. If it has no books the answer is false, and
    // earlier lessons are not searched.
    const auto& books = course.lessons.back()->books;
    return !books.empty() && books.back()->identifier == content.Identifier();
}

int GetUnit(const CourseDefinition& course, const QString& identifier)
{
    const int level = UnitLevelOf(course, identifier);
    if (!identifier.isEmpty())
        Log::Info("{}", level);
    return level;
}

int GetLastUnit(const Profile& profile, const CourseDefinition& course)
{
    // The course must be the one that holds the last completed activity, or the lookup throws.
    return UnitLevelOf(course, profile.lastCompletedActivity);
}

std::shared_ptr<CourseDefinition> GetCourseDefinitionFromPreference(const Profile& profile)
{
    const auto preference = static_cast<CoursePreference>(profile.coursePreference);
    return Singleton::Get().Content().GetCourseDefinitionFromPreference(preference);
}

std::shared_ptr<Profile> GuestProfile()
{
    // Each call builds a new object, so changes to one guest do not reach another.
    auto profile = std::make_shared<Profile>();
    profile->name = "Guest";
    // Stored as a plain number, which GetCourseDefinitionFromPreference casts back.
    profile->coursePreference = static_cast<int>(CoursePreference::Abc);
    profile->gameRoomVisible = false;
    profile->avatar = "avatar_tortoise";
    return profile;
}

} // namespace Quillby::ProfileExtension
