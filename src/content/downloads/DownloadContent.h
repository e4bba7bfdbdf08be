#pragma once

#include "content/model/catalogue/UnitDefinition.h"
#include "engine/async/Task.h"

// What a lesson or a unit needs in the cache, and whether it is there. "Downloaded" promises that it plays
// offline, so the answer covers the templates of its games as well as its items.

namespace Quillby {

/// The address of the game template that plays the item; empty for an item that needs none.
QString GameTemplateOf(const ContentDefinition& item);
/// Whether the item and its game template are both in the cache.
Task<bool> HasDownloadedItem(std::shared_ptr<ContentDefinition> item);

namespace DownloadLessonContent {
/// Its videos, activities, books and reviews, in that order.
ContentList GetLessonDefinitions(const LessonDefinition& lesson);
Task<bool> HasDownloadedLesson(const LessonDefinition& lesson);
} // namespace DownloadLessonContent

namespace DownloadUnitContent {
ContentList GetUnitDefinitions(const UnitDefinition& unit);
Task<bool> HasDownloadedUnit(const UnitDefinition& unit);
} // namespace DownloadUnitContent

} // namespace Quillby
