/*
 * Picks pictures for the map and its cards, and works out from the learner's progress and the
 * downloaded lessons whether an item can be opened.
 */
#include "screens/world/WorldUtils.h"

#include "content/downloads/DownloadContent.h"
#include "engine/assets/Resources.h"
#include "learners/progress/ProfileExtension.h"
#include "screens/world/WorldDefines.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby::WorldUtils {

using namespace WorldDefines::Resources;

Sprite GetRandomCarColour()
{
    // The folder is listed once, on the first call; later calls only draw another name from that
    // list.
    static const QStringList carColours = Resources::List(WORLD_CAR_COLOURS);
    return Resources::LoadSprite(CollectionExtensions::Random(carColours));
}

Sprite GetBookIcon()
{
    return Resources::LoadSprite(WORLD_BOOK_ICON);
}

Sprite GetVideoIcon()
{
    return Resources::LoadSprite(WORLD_VIDEO_ICON);
}

Sprite GetReviewIcon()
{
    return Resources::LoadSprite(WORLD_REVIEW_ICON);
}

Sprite GetCardIcon(const ContentDefinition& definition)
{
    switch (definition.ContentType()) {
    case ContentType::Book: return GetBookIcon();
    case ContentType::Video: return GetVideoIcon();
    case ContentType::Review: return GetReviewIcon();
    default: return definition.thumbnailIcon;
    }
}

bool IsContentLocked(const ContentDefinition& definition, const CourseDefinition& course, const Profile& profile)
{
    if (const auto* activity = dynamic_cast<const ActivityDefinition*>(&definition)) {
        // Completing one activity opens all of its type: with three of a type in the course,
        // finishing any one unlocks the other two.
        return std::ranges::none_of(course.GetActivityDefinitions(), [&](const auto& other) {
            return other->activityType == activity->activityType &&
                   ProfileExtension::IsContentComplete(profile, *other);
        });
    }
    if (const auto* reward = dynamic_cast<const RewardDefinition*>(&definition)) {
        const auto isComplete = [&](const auto& unit) { return ProfileExtension::IsUnitComplete(profile, *unit); };
        // With a requirement of 3, two complete units keep the reward locked and the third opens
        // it. A requirement of 0 never locks.
        return std::ranges::count_if(course.units, isComplete) < reward->unlockRequirement;
    }
    return false;
}

Task<bool> IsContentDownloaded(std::shared_ptr<ContentDefinition> definition, std::shared_ptr<CourseDefinition> course)
{
    if (std::dynamic_pointer_cast<RewardDefinition>(definition))
        co_return std::ranges::count(course->rewards, definition->identifier, &RewardDefinition::identifier) > 0;

    // A lesson that is not in the course counts as not downloaded. The course is held by value,
    // which keeps this iterator valid across the await.
    const auto lesson =
        std::ranges::find(course->lessons, definition->parentLessonIdentifier, &LessonDefinition::identifier);
    co_return lesson != course->lessons.end() && co_await DownloadLessonContent::HasDownloadedLesson(**lesson);
}

} // namespace Quillby::WorldUtils
