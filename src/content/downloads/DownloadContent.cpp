/*
 * Answers whether content is ready to play by flattening a lesson or a unit into one list and
 * checking its items in turn, each together with its game template. Units reuse the flattening of
 * lessons, so both levels apply the same test.
 */
#include "content/downloads/DownloadContent.h"

#include "engine/assets/BundleStore.h"
#include "engine/assets/EnumNames.h"

namespace Quillby {

namespace {

// Takes the list by value so that the coroutine keeps the items alive across suspensions. An empty
// list counts as downloaded.
Task<bool> AreAllDownloaded(ContentList items)
{
    for (const auto& item : items) {
        if (!co_await HasDownloadedItem(item))
            co_return false;
    }
    co_return true;
}

} // namespace

QString GameTemplateOf(const ContentDefinition& item)
{
    if (const auto* activity = dynamic_cast<const ActivityDefinition*>(&item))
        return activity->TemplateKey();
    if (const auto* reward = dynamic_cast<const RewardDefinition*>(&item))
        return EnumName(reward->activityType);
    return item.ContentType() == ContentType::Review ? TemplateKey(ActivityType::ReviewActivity) : QString();
}

Task<bool> HasDownloadedItem(std::shared_ptr<ContentDefinition> item)
{
    if (!co_await item->IsDownloaded())
        co_return false;
    const QString gameTemplate = GameTemplateOf(*item);
    // The store is asked only when a template is named; nothing left to fetch means it is cached.
    co_return gameTemplate.isEmpty() || co_await BundleStore::Instance().DownloadSize(gameTemplate) == 0;
}

ContentList DownloadLessonContent::GetLessonDefinitions(const LessonDefinition& lesson)
{
    return JoinContent(lesson.videos, lesson.activities, lesson.books, lesson.reviews);
}

Task<bool> DownloadLessonContent::HasDownloadedLesson(const LessonDefinition& lesson)
{
    // Not a coroutine: the list is built before this returns, so the task does not refer to
    // `lesson`.
    return AreAllDownloaded(GetLessonDefinitions(lesson));
}

ContentList DownloadUnitContent::GetUnitDefinitions(const UnitDefinition& unit)
{
    ContentList items;
    for (const auto& lesson : unit.lessons)
        items = JoinContent(items, DownloadLessonContent::GetLessonDefinitions(*lesson));
    return items;
}

Task<bool> DownloadUnitContent::HasDownloadedUnit(const UnitDefinition& unit)
{
    return AreAllDownloaded(GetUnitDefinitions(unit));
}

} // namespace Quillby
