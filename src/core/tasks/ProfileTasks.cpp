/*
 * Sends the requests that list, create, change, delete and reset learner profiles. Each goes
 * through the steps in RequestSteps, where a failed send comes back as an empty result, and input
 * is blocked during the wait unless the caller of the listing turns that off. Listing and deletion
 * take the user id from the session handed in; the others take it from the stored user and send
 * nothing without one. Only creation and reset write to the profile store.
 */
#include "core/tasks/ProfileTasks.h"

#include "core/startup/Singleton.h"
#include "core/tasks/RequestSteps.h"
#include "learners/account/AccountManager.h"

namespace Quillby {

using namespace RequestSteps;
using namespace HttpResponseExtensions;

Task<std::optional<RecordList<Profile>>> GetProfilesTask::Execute(std::shared_ptr<User> session, bool hasInputBlocker)
{
    Log::Info("Get profiles request");
    // Without its own token the request would go out under the stored session, which during a
    // sign-in may be another user's or none.
    const HttpRequestPtr request =
        WithSession(Http::Get(Endpoint::Profiles(session->id)), session->authenticationToken);
    return BlockInputIf(hasInputBlocker, Fetch(request, ToProfiles));
}

Task<bool> CreateProfileTask::Execute(std::shared_ptr<Profile> requestedProfile)
{
    Log::Info("Create profile request");
    ProfileStore& store = Singleton::Get().Account().ProfileStore();
    const auto userId = StoredUserId();
    if (!userId || store.GetEmptySlotIndex() < 0)
        co_return false;

    const HttpRequestPtr request = WebUtilities::PostJson(Endpoint::Profiles(*userId), requestedProfile);
    const auto created = co_await InputBlockingTask::Run(Fetch(request, ToProfile));
    // Asked again, since the slot that was free before the wait may have been filled meanwhile. A
    // negative index means that none is left.
    const int slot = store.GetEmptySlotIndex();
    if (!created || slot < 0)
        co_return false;
    store.SetProfile(slot, *created);
    co_return true;
}

Task<bool> UpdateProfileTask::Execute(std::shared_ptr<Profile> profile)
{
    Log::Info("Update profile request");
    const auto userId = StoredUserId();
    if (!userId || !profile)
        co_return false;
    const HttpRequestPtr request = WebUtilities::PatchJson(Endpoint::Profile(*userId, profile->id), profile);
    co_return co_await InputBlockingTask::Run(Succeeds(request));
}

Task<bool> DeleteProfileTask::Execute(std::shared_ptr<User> session, std::shared_ptr<Profile> profile)
{
    Log::Info("Delete profile request");
    if (!session || !profile)
        co_return false;
    co_return co_await InputBlockingTask::Run(Succeeds(Http::Delete(Endpoint::Profile(session->id, profile->id))));
}

Task<bool> ResetProfileProgressTask::Execute(std::shared_ptr<Profile> profile)
{
    Log::Info("Update profile request");
    const auto userId = StoredUserId();
    if (!userId || !profile)
        co_return false;
    const HttpRequestPtr request = WebUtilities::PatchJson(Endpoint::ResetProgress(*userId, profile->id), profile);
    // Send and not Fetch, which would show an error for a reply that does not decode. Here such a
    // reply still yields true and leaves resetAt as it was.
    const auto response = co_await InputBlockingTask::Run(Send(request));

    // With its old reset time the device's copy would look stale at the next session check, and whatever
    // was learned offline since would be dropped with it.
    const bool hasBody = response && !response->text.value_or(QString{}).isEmpty();
    if (const auto reset = hasBody ? Decode(response, ToProfile) : std::nullopt) {
        profile->resetAt = (*reset)->resetAt;
        Singleton::Get().Account().ProfileStore().Save();
    }
    co_return response.has_value();
}

} // namespace Quillby
