#pragma once

#include "content/model/catalogue/UnitDefinition.h"
#include "engine/async/Task.h"

// What a lesson or a unit needs in the cache, and whether it is there. Game templates are not part of the answer.

namespace Quillby {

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
