#pragma once

#include "content/model/activities/ActivityType.h"
#include "engine/async/Task.h"

namespace Quillby {

class ActivityConfig;
class CourseDefinition;

/// Puts together a game of one type from what the active learner has already played.
namespace FreePlayActivityTask {

enum class FreePlayType {
    /// One of the learner's activities is replayed as it is.
    Activity,
    /// Any word suits the game, so the words of them all are dealt afresh.
    Generated,
};

FreePlayType FreePlayTypeOf(ActivityType activityType);

/// A learner who has completed no activity of the type gets the course's first. Null when the course has none, or
/// none can be had.
Task<std::shared_ptr<ActivityConfig>> Execute(ActivityType activityType, std::shared_ptr<CourseDefinition> course);

} // namespace FreePlayActivityTask
} // namespace Quillby
