#include "content/downloads/DownloadContent.h"

#include "engine/assets/BundleStore.h"

namespace Quillby {

namespace {

Task<bool> AreAllDownloaded(ContentList items)
{
    for (const auto& item : items) {
        if (!co_await item->IsDownloaded())
            co_return false;
        const QString gameTemplate = GameTemplateOf(*item);
        if (!gameTemplate.isEmpty() && co_await BundleStore::Instance().DownloadSize(gameTemplate) != 0)
            co_return false;
    }
    co_return true;
}

} // namespace

QString GameTemplateOf(const ContentDefinition& item)
{
    if (const auto* activity = dynamic_cast<const ActivityDefinition*>(&item))
        return activity->TemplateKey();
    return item.ContentType() == ContentType::Review ? TemplateKey(ActivityType::ReviewActivity) : QString();
}

ContentList DownloadLessonContent::GetLessonDefinitions(const LessonDefinition& lesson)
{
    return JoinContent(lesson.videos, lesson.activities, lesson.books, lesson.reviews);
}

Task<bool> DownloadLessonContent::HasDownloadedLesson(const LessonDefinition& lesson)
{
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
