/*
 * Fetches the active learner's assignments and delivers reports of finished items. The learner's
 * assignmentReports serves as the queue: Execute adds to it and saves, and Resend sends from it,
 * removing and saving after each settled report. A report that stays in the queue is tried again
 * by a later Resend.
 */
#include "core/tasks/AssignmentTasks.h"

#include "core/startup/Singleton.h"
#include "core/tasks/RequestSteps.h"
#include "learners/account/AccountManager.h"

namespace Quillby {

using namespace RequestSteps;

namespace {

constexpr int BAD_REQUEST = 400;
constexpr int UNAUTHORIZED = 401;
constexpr int REQUEST_TIMEOUT = 408;
constexpr int TOO_MANY_REQUESTS = 429;
constexpr int SERVER_ERROR = 500;

} // namespace

Task<std::optional<RecordList<Assignment>>> GetAssignmentsTask::Execute(bool hasInputBlocker)
{
    Log::Info("Get Assignments request");
    const auto userId = StoredUserId();
    const auto profile = ActiveProfile();
    // Both ids are part of the address. Without a stored user or an active learner the result is
    // none, and no request goes out.
    if (!userId || !profile)
        co_return std::nullopt;
    const HttpRequestPtr request = Http::Get(Endpoint::Assignments(*userId, profile->id));
    if (!hasInputBlocker)
        co_return co_await FetchInBackground(request, HttpResponseExtensions::ToAssignments);
    co_return co_await InputBlockingTask::Run(Fetch(request, HttpResponseExtensions::ToAssignments));
}

Task<> AssignmentActivityCompleteTask::Execute(RecordList<AssignmentActivity> assignmentActivities,
                                               std::shared_ptr<Profile> profile)
{
    RecordList<AssignmentActivity>& reports = profile->assignmentReports;
    for (const auto& item : assignmentActivities) {
        // Matching by id keeps an item that is finished twice from being queued twice.
        if (std::ranges::find(reports, item->id, &AssignmentActivity::id) == reports.end())
            reports.push_back(std::make_shared<AssignmentActivity>(*item));
    }
    // Saved before the first request, so that a stop during sending loses nothing.
    Singleton::Get().Account().ProfileStore().Save();
    co_await Resend(std::move(profile));
}

Task<bool> AssignmentActivityCompleteTask::Resend(std::shared_ptr<Profile> profile)
{
    ProfileStore& store = Singleton::Get().Account().ProfileStore();
    bool isTaken = false;
    // A copy, as a report may be added while another is on its way.
    for (const auto held = profile->assignmentReports; const auto& report : held) {
        // A learner who has been signed out meanwhile is another session's to report, which has it set aside.
        if (std::ranges::find(store.Profiles(), profile) == store.Profiles().end())
            break;
        // Read anew for each report, as the session may have ended during the previous request.
        const auto userId = StoredUserId();
        if (!userId)
            break;
        const HttpResponse response = co_await SendInBackground(
            WebUtilities::PutJson(Endpoint::CompleteAssignmentActivity(*userId, profile->id, report->id), report));
        // The report stays queued, and the loop still tries the ones after it.
        if (!response.isSuccessful && !IsRefusedForGood(response.statusCode))
            continue;
        if (!response.isSuccessful)
            Log::Warning("The backend refused the report of an assignment's item ({0}), which is not sent again",
                         response.statusCode);
        // A refusal removes the report below but does not count as taken.
        isTaken = isTaken || response.isSuccessful;
        // Compares pointers, so reports that were added during the request are untouched.
        std::erase(profile->assignmentReports, report);
        store.Save();
    }
    co_return isTaken;
}

// True for 400 to 499 except 401, 408 and 429, which may pass at a later try: 404 gives true, 503
// false. 403 gives true as well, so EndedSessionTasks checks for it separately.
bool AssignmentActivityCompleteTask::IsRefusedForGood(int statusCode)
{
    return statusCode >= BAD_REQUEST && statusCode < SERVER_ERROR && statusCode != UNAUTHORIZED &&
           statusCode != REQUEST_TIMEOUT && statusCode != TOO_MANY_REQUESTS;
}

} // namespace Quillby
