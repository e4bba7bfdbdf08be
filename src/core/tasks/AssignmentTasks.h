#pragma once

// The requests about the active learner's classroom assignments.

#include "engine/async/Task.h"
#include "learners/account/Assignment.h"

namespace Quillby {

namespace GetAssignmentsTask {
/// Without the blocker, the fetch is a poll that the user does not see: its failure is only logged. A failure with
/// the blocker shows a dialog. Yields none on failure.
Task<std::optional<RecordList<Assignment>>> Execute(bool hasInputBlocker);
} // namespace GetAssignmentsTask

/// A finished item of an assignment is reported the way progress is: kept with the learner first, and sent in the
/// background, so that the report outlives a lost connection, a restart and a sign-out. Nothing is shown.
namespace AssignmentActivityCompleteTask {
/// Keeps the reports with the learner, those kept already once, and sends every report the learner holds.
Task<> Execute(RecordList<AssignmentActivity> assignmentActivities, std::shared_ptr<Profile> profile);
/// Sends what reports the learner holds. Each goes once the backend has it, or has refused it for good. Yields
/// whether the backend took any.
Task<bool> Resend(std::shared_ptr<Profile> profile);
/// Whether the report is one that the backend will never take, so that it is not sent again.
bool IsRefusedForGood(int statusCode);
} // namespace AssignmentActivityCompleteTask

} // namespace Quillby
