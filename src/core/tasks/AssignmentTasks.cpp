#include "core/tasks/AssignmentTasks.h"

#include "core/tasks/RequestSteps.h"

namespace Quillby {

using namespace RequestSteps;

Task<std::optional<RecordList<Assignment>>> GetAssignmentsTask::Execute(bool hasInputBlocker)
{
    Log::Info("Get Assignments request");
    const auto userId = StoredUserId();
    const auto profile = ActiveProfile();
    if (!userId || !profile)
        co_return std::nullopt;
    const HttpRequestPtr request = Http::Get(Endpoint::Assignments(*userId, profile->id));
    if (!hasInputBlocker)
        co_return co_await FetchInBackground(request, HttpResponseExtensions::ToAssignments);
    co_return co_await InputBlockingTask::Run(Fetch(request, HttpResponseExtensions::ToAssignments));
}

Task<bool> AssignmentActivityCompleteTask::Execute(std::shared_ptr<AssignmentActivity> assignmentActivity,
                                                   bool hasInputBlocker)
{
    const auto userId = StoredUserId();
    const auto profile = ActiveProfile();
    if (!userId || !profile)
        co_return false;
    const QString endpoint = Endpoint::CompleteAssignmentActivity(*userId, profile->id, assignmentActivity->id);
    co_return co_await BlockInputIf(hasInputBlocker, Succeeds(WebUtilities::PutJson(endpoint, assignmentActivity)));
}

} // namespace Quillby
