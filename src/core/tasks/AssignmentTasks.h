#pragma once

// The requests about the active learner's classroom assignments. A failed one shows a dialog and yields
// false or nothing.

#include "engine/async/Task.h"
#include "learners/account/Assignment.h"

namespace Quillby {

namespace GetAssignmentsTask {
/// Without the blocker, the fetch is a poll that the user does not see: its failure is only logged.
Task<std::optional<RecordList<Assignment>>> Execute(bool hasInputBlocker);
} // namespace GetAssignmentsTask

namespace AssignmentActivityCompleteTask {
Task<bool> Execute(std::shared_ptr<AssignmentActivity> assignmentActivity, bool hasInputBlocker);
}

} // namespace Quillby
