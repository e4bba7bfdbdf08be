#pragma once

#include <memory>

namespace Quillby {

class ContentDefinition;
class LessonDefinition;
class UnitDefinition;

/// Where a learner left off in a course. All three are null when that was in another course.
struct LastPlayed {
    std::shared_ptr<UnitDefinition> unit;
    std::shared_ptr<LessonDefinition> lesson;
    std::shared_ptr<ContentDefinition> content;
};

} // namespace Quillby
