/*
 * Restores the account at start-up, takes over a new session at sign-in, and deletes the stored
 * data at logout. The user and the learners live in two stores, which InitializeAsync() loads
 * before it may confirm the session. A sign-in merges what the device alone knew into the
 * backend's learner records, stores the result, and then uploads the additions in the background.
 * The uploads share their learner objects with the store, and tell by pointer whether a learner is
 * still held.
 */
#include "learners/account/AccountManager.h"

#include "core/analytics/AnalyticsClient.h"
#include "core/connectivity/NetworkManager.h"
#include "core/persistence/Persistence.h"
#include "core/startup/AlreadyInitializedException.h"
#include "core/startup/Singleton.h"
#include "core/tasks/AssignmentTasks.h"
#include "core/tasks/ProgressTasks.h"
#include "core/tasks/SessionTasks.h"
#include "engine/device/CrashReports.h"
#include "engine/device/Preferences.h"
#include "learners/account/UserActivityChecker.h"
#include "learners/progress/ProfileExtension.h"

namespace Quillby {

using namespace AccountDefines;

namespace {

/// As many as there are slots, newest first. Equal times keep their order.
RecordList<Profile> MostRecentlyActive(const RecordList<Profile>& profiles)
{
    RecordList<Profile> newest;
    // upper_bound under a descending order places a profile after those with the same time: times
    // 5, 9, 5 give 9, 5, 5, with the first 5 still ahead.
    for (const auto& profile : profiles)
        newest.insert(std::ranges::upper_bound(newest, profile->updatedAt, std::greater{}, &Profile::updatedAt),
                      profile);
    // Without the min, resize() would pad a short list with null entries.
    newest.resize(std::min<size_t>(newest.size(), MAX_PROFILE_COUNT));
    return newest;
}

/// The device's copy of that learner, unless the backend has reset the learner's progress since.
const Profile* FindPreviousCopy(const ProfileStore::Slots& copies, const Profile& learner)
{
    // The returned pointer is owned by its slot, so it must be used before the slots are refilled.
    for (const auto& copy : copies) {
        if (copy && AccountManager::IsSameLearnerSinceReset(*copy, learner))
            return copy.get();
    }
    return nullptr;
}

// Compares the pointers, not the contents: a fresh copy of the same learner does not count as
// held.
bool Holds(const auto& records, const auto& record)
{
    return std::ranges::find(records, record) != records.end();
}

} // namespace

Task<> AccountManager::InitializeAsync()
{
    if (isInitialized)
        throw AlreadyInitializedException{"AccountManager"};
    Persistence::CreateDirectories({Persist::USER_FOLDER, Persist::PROFILES_FOLDER});
    co_await userStore.Load();
    co_await profileStore.Load();

    const bool isOffline = co_await Singleton::Get().Network().IsOffline();
    // A session that was left open on a shared device is ended at this start, not confirmed.
    if (HasUser() && !isOffline && !UserActivityChecker::IsLogoutFlagSet())
        co_await ValidateSessionTask::Execute(userStore.User());
    // Set last, so that a load that throws leaves the manager open to another call.
    isInitialized = true;
}

UserStatus AccountManager::GetUserStatus() const
{
    if (!HasUser())
        return UserStatus::Missing;
    return !userStore.User()->email.isEmpty() || IsCleverUser() ? UserStatus::Registered : UserStatus::Guest;
}

bool AccountManager::IsCleverUser() const
{
    return HasUser() && userStore.User()->platform == RegisteredPlatforms::SCHOOL;
}

bool AccountManager::IsSchoolUser() const
{
    return Preferences::GetString(Persist::PLAY_ENVIRONMENT) == Persist::SCHOOL || IsCleverUser();
}

void AccountManager::SetSchoolFlag(bool useSchoolEnvironment)
{
    Preferences::SetString(Persist::PLAY_ENVIRONMENT, useSchoolEnvironment ? Persist::SCHOOL : Persist::HOME);
}

void AccountManager::HandleLogin(std::shared_ptr<User> user, const RecordList<Profile>& profiles)
{
    userStore.SetUser(user);
    userStore.Save();
    Singleton::Get().Analytics().HandleLogin(user.get());
    user->muteBackgroundAudio =
        Preferences::GetString(Persist::MUTE_BACKGROUND_AUDIO_PATH, Persist::TOGGLE_FALSE) != Persist::TOGGLE_FALSE;
    CrashReports::SetMetadata("LegacyID", user->legacyId);

    const RecordList<Profile> kept = MostRecentlyActive(profiles);
    // Merged before the files are replaced, so that they hold the unsent records at every moment.
    std::vector<UnsentProgress> uploads;
    for (const auto& profile : kept) {
        if (const Profile* previous = FindPreviousCopy(profileStore.Profiles(), *profile))
            uploads.push_back(MergeProfileProgress(*previous, profile));
    }
    // The slots must hold the new learners before the uploads begin, since Upload() skips the
    // activities and words of a learner it does not find there.
    profileStore.ReplaceProfiles(kept);
    for (const UnsentProgress& unsent : uploads)
        Upload(unsent);
}

bool AccountManager::IsSameLearnerSinceReset(const Profile& copy, const Profile& learner)
{
    // An id of 0 matches nothing by id, or two records without one would pass for the same
    // learner. With equal non-zero ids, a learner whose name has changed is still recognised.
    const bool isSameLearner = learner.Equals(&copy) || (copy.id != 0 && copy.id == learner.id);
    return isSameLearner && copy.resetAt == learner.resetAt;
}

void AccountManager::HandleLogout()
{
    userStore.Delete();
    profileStore.Delete();
    Singleton::Get().Analytics().HandleLogout();
    UserActivityChecker::HandleLogout();
}

void AccountManager::Save()
{
    userStore.Save();
    profileStore.Save();
}

AccountManager::UnsentProgress AccountManager::MergeProfileProgress(const Profile& oldProfile,
                                                                    const std::shared_ptr<Profile>& newProfile)
{
    UnsentProgress unsent{.profile = newProfile};
    for (const auto& activity : oldProfile.activities) {
        // An item that both copies hold keeps the backend's record and is not sent again.
        if (!newProfile->FindActivity(activity->identifier)) {
            ProfileExtension::AddProgress(*newProfile, activity);
            unsent.activities.push_back(activity);
        }
    }
    for (const auto& word : oldProfile.incorrectWords) {
        if (!newProfile->FindIncorrectWord(word->identifier, word->word)) {
            newProfile->incorrectWords.push_back(word);
            unsent.words.push_back(word);
        }
    }
    // The backend keeps no reports with a learner, so that every one the device holds is still to be sent.
    for (const auto& report : oldProfile.assignmentReports) {
        // Old reports 4 and 7 against a new 4: just 7 is added here, but both 4 and 7 are queued
        // below.
        if (std::ranges::find(newProfile->assignmentReports, report->id, &AssignmentActivity::id) ==
            newProfile->assignmentReports.end())
            newProfile->assignmentReports.push_back(report);
        unsent.assignmentReports.push_back(report);
    }
    return unsent;
}

// Takes its data by value, since the coroutine may still be suspended after the caller's list is
// gone.
Task<> AccountManager::Upload(UnsentProgress unsent)
{
    // Between two uploads the learner may be reset, removed or signed out.
    const auto isStored = [&] { return Holds(profileStore.Profiles(), unsent.profile); };
    for (const auto& activity : unsent.activities) {
        // The activity must also still be in the learner's own list, since clearing that list
        // leaves the learner in its slot.
        if (isStored() && Holds(unsent.profile->activities, activity))
            co_await AddProgressTask::Resend(activity, unsent.profile);
    }
    for (const auto& word : unsent.words) {
        if (isStored())
            co_await LogIncorrectWordTask::Resend(word, unsent.profile);
    }
    if (!unsent.assignmentReports.empty())
        co_await AssignmentActivityCompleteTask::Resend(unsent.profile);
}

} // namespace Quillby
