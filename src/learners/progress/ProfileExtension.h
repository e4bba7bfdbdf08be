#pragma once

#include "content/model/catalogue/CourseDefinition.h"
#include "learners/progress/LastPlayed.h"

#include <optional>

namespace Quillby {

struct Activity;
struct IncorrectWord;
struct Profile;

/// The progress rules. Nothing is stored: completion and unlocking are derived afresh from the identifiers of the
/// items a learner has completed. `Profile::lessonsUnlocked` is not among the rules; the map applies it on top.
///
/// Nothing here saves a profile. An identifier that the course does not know throws `std::out_of_range`, except in
/// `GetLastPlayed`.
namespace ProfileExtension {

// A lesson, unit or course is complete when all it holds is, so an empty one always is.
bool IsContentComplete(const Profile& profile, const QString& identifier);
bool IsContentComplete(const Profile& profile, const IPlayableContent& content);
bool IsLessonComplete(const Profile& profile, const LessonDefinition& lesson);
bool IsUnitComplete(const Profile& profile, const UnitDefinition& unit);
bool IsCourseComplete(const Profile& profile, const CourseDefinition& course);
/// Whether every activity, book, video and review of the course is complete. Rewards play no part.
bool HasProfileCompletedCourse(const Profile& profile, const CourseDefinition& course);

/// Lessons unlock one after another within a unit; the first of every unit is always open.
bool IsLessonUnlocked(const Profile& profile, const LessonDefinition& lesson, const CourseDefinition& course);
bool IsLessonUnlocked(const Profile& profile, const QString& identifier, const CourseDefinition& course);
/// An item of an open lesson is open when it is the first, or the one before it is complete.
bool IsContentUnlocked(const Profile& profile, const IPlayableContent& content, const CourseDefinition& course);

/// Warns and changes nothing when the item is already complete.
void AddProgress(Profile& profile, std::shared_ptr<Activity> progress);
/// Replaces the record of the same word and activity, where `Profile::AddIncorrectWord` would add to its count.
void AddIncorrectWord(Profile& profile, std::shared_ptr<IncorrectWord> word);
/// Also forgets the last played and last completed items, whichever course they were in.
void ResetProgressOnCourse(Profile& profile, const CourseDefinition& course);

/// Nothing for a learner who has played nothing. Fills an empty `lastPlayedActivity` first.
std::optional<LastPlayed> GetLastPlayed(Profile& profile, const CourseDefinition& course);
/// Makes the most recently updated completed item the last played one and answers it; null when there is none.
QString UpdateLastPlayerActivity(Profile& profile);

/// Whether the item is the course's closing book, which earns the certificate.
bool IsActivityLastInLesson(const Profile& profile, const IPlayableContent& content, const CourseDefinition& course);

/// The level of an activity's unit; 1 for an empty identifier.
int GetUnit(const CourseDefinition& course, const QString& identifier);
/// The same for the activity completed last.
int GetLastUnit(const Profile& profile, const CourseDefinition& course);

std::shared_ptr<CourseDefinition> GetCourseDefinitionFromPreference(const Profile& profile);
std::shared_ptr<Profile> GuestProfile();

} // namespace ProfileExtension

} // namespace Quillby
