/*
 * Records what a learner did, on the device and at the backend. A new record is uploaded first and
 * then added to the profile, as the backend's copy if one came back and otherwise as the caller's
 * own. A record that the profile already holds goes through UploadHeld instead, which updates it
 * in place. The learner is settled before the upload starts, so a switch of learner during the
 * wait does not redirect the record.
 */
#include "core/tasks/ProgressTasks.h"

#include "content/ContentManager.h"
#include "core/startup/Singleton.h"
#include "core/tasks/RequestSteps.h"
#include "learners/account/AccountManager.h"
#include "learners/progress/ProfileExtension.h"

namespace Quillby {

using namespace RequestSteps;

namespace {

/// Yields the backend's copy of the record, or none. A failure is silent.
template <typename Record>
Task<std::shared_ptr<Record>> Post(QString (*endpoint)(int, int), int profileId, std::shared_ptr<Record> record)
{
    const auto userId = StoredUserId();
    if (!userId)
        co_return nullptr;
    const HttpResponse response =
        co_await SendInBackground(WebUtilities::PostJson(endpoint(*userId, profileId), record));
    co_return Decode(response, HttpResponseExtensions::To<std::shared_ptr<Record>>).value_or(nullptr);
}

Task<std::shared_ptr<Activity>> Upload(std::shared_ptr<Activity> progress, int profileId)
{
    Log::Info("Add progress request");
    co_return co_await Post(Endpoint::Activities, profileId, progress);
}

Task<std::shared_ptr<IncorrectWord>> Upload(std::shared_ptr<IncorrectWord> word, int profileId)
{
    Log::Info("Log IncorrectWord request");
    const auto recorded = co_await Post(Endpoint::IncorrectWords, profileId, word);
    Log::Info(recorded ? "Log IncorrectWord request - success" : "Log IncorrectWord request - fail");
    co_return recorded;
}

void SaveProfiles()
{
    Singleton::Get().Account().ProfileStore().Save();
}

/// Over whatever screen is open, and so without an overlay. The held record stays the same object, as a miss may be
/// counted on it while it is on its way.
template <typename Record>
Task<> UploadHeld(std::shared_ptr<Record> held, int profileId)
{
    // Only id and updatedAt are taken, so a count raised on the held word during the upload
    // survives the reply. Without a reply nothing changes and nothing is saved.
    if (const auto recorded = co_await Upload(held, profileId)) {
        held->id = recorded->id;
        held->updatedAt = recorded->updatedAt;
        SaveProfiles();
    }
}

} // namespace

Task<> AddProgressTask::Execute(std::shared_ptr<Activity> requestedProgress, std::shared_ptr<Profile> profile)
{
    const auto target = profile ? profile : ActiveProfile();
    if (!target)
        co_return;
    const auto overlay = OverlayGuard::For(requestedProgress->identifier);
    const auto recorded = co_await Upload(requestedProgress, target->id);
    // A reply with another identifier is treated like no reply, and the learner keeps the record
    // as it was requested.
    const bool isConfirmed = recorded && recorded->identifier == requestedProgress->identifier;
    ProfileExtension::AddProgress(*target, isConfirmed ? recorded : requestedProgress);
    SaveProfiles();
}

// There is no fallback to the active learner here, so the profile must not be null.
Task<> AddProgressTask::Resend(std::shared_ptr<Activity> progress, std::shared_ptr<Profile> profile)
{
    return UploadHeld(std::move(progress), profile->id);
}

// For a word already held with count 2, the new record goes out with count 2 and the held one
// becomes 3. Both happen before the upload starts, so another miss during the wait begins from 3.
// A word not yet held keeps the count it came with.
Task<> LogIncorrectWordTask::Execute(std::shared_ptr<IncorrectWord> requestedWord, std::shared_ptr<Profile> profile)
{
    const auto target = profile ? profile : ActiveProfile();
    if (!target)
        co_return;
    // A repeated miss counts here and again below. The review's table is tuned to these counts.
    if (const auto existing = target->FindIncorrectWord(requestedWord->identifier, requestedWord->word))
        requestedWord->count = existing->count++;
    const auto recorded = co_await Upload(requestedWord, target->id);
    target->AddIncorrectWord(recorded ? recorded : requestedWord);
    SaveProfiles();
}

Task<> LogIncorrectWordTask::Resend(std::shared_ptr<IncorrectWord> word, std::shared_ptr<Profile> profile)
{
    return UploadHeld(std::move(word), profile->id);
}

Task<> UnlockEverythingTask::Execute()
{
    AccountManager& account = Singleton::Get().Account();
    const auto profile = account.ProfileStore().ActiveProfile();
    if (!account.HasUser() || !profile)
        co_return;

    const ContentManager& content = Singleton::Get().Content();
    const QStringList identifiers =
        content.Activity().identifiers + content.Book().identifiers + content.Video().identifiers;
    // Each upload is awaited before the next begins. A failed one does not stop the loop, as its
    // record is added to the profile all the same.
    for (const QString& identifier : identifiers) {
        if (!profile->FindActivity(identifier))
            co_await AddProgressTask::Execute(std::make_shared<Activity>(identifier), profile);
    }
}

} // namespace Quillby
