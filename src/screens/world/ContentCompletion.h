#pragma once

#include "content/model/catalogue/CourseDefinition.h"

namespace Quillby {

struct Profile;

/// Records that a learner has finished an item of a course.
namespace ContentCompletion {

/// Reports the item to a school learner's assignments; then, the first time only, stores it and sends the analytics.
/// It belongs to no screen, so it runs to its end whatever becomes of the one that asked.
Task<> HandleContentCompleted(std::shared_ptr<CourseDefinition> course, std::shared_ptr<Profile> profile,
                              std::shared_ptr<ContentDefinition> content);

} // namespace ContentCompletion

} // namespace Quillby
