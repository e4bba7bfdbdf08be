#pragma once

#include "learners/account/ProfileStore.h"
#include "learners/account/UserStore.h"

namespace Quillby {

enum class UserStatus { Missing, Guest, Registered };

/// The account on this device: its user and learners, restored at start-up, replaced by a sign-in and
/// cleared by a logout.
class AccountManager {
public:
    Quillby::UserStore& UserStore() { return userStore; }
    Quillby::ProfileStore& ProfileStore() { return profileStore; }

    /// Loads the stored account and, when online, confirms its session with the backend.
    Task<> InitializeAsync();

    bool HasUser() const { return userStore.User() != nullptr; }
    /// A user is stored and is not a guest.
    bool UserLoggedIn() const { return GetUserStatus() == UserStatus::Registered; }
    UserStatus GetUserStatus() const;
    /// The user came through a school's sign-on service.
    bool IsCleverUser() const;
    /// That, or the device is set up for a school.
    bool IsSchoolUser() const;
    void SetSchoolFlag(bool useSchoolEnvironment);

    /// Takes over a session and the three most recently active of its learners. What only the device
    /// knew of those learners is kept, and uploaded in the background.
    void HandleLogin(std::shared_ptr<User> user, const RecordList<Profile>& profiles);
    void HandleLogout();
    void Save();

    /// The device's copy is of the same learner as the backend's, and from after the learner's last reset.
    static bool IsSameLearnerSinceReset(const Profile& copy, const Profile& learner);

    /// The records of a learner that the backend does not have yet.
    struct UnsentProgress {
        std::shared_ptr<Profile> profile;
        RecordList<Activity> activities;
        RecordList<IncorrectWord> words;
        RecordList<AssignmentActivity> assignmentReports;
    };

    /// Adds to the new copy of a learner what only the old one holds.
    static UnsentProgress MergeProfileProgress(const Profile& oldProfile, const std::shared_ptr<Profile>& newProfile);

private:
    Task<> Upload(UnsentProgress unsent);

    Quillby::UserStore userStore;
    Quillby::ProfileStore profileStore;
    bool isInitialized = false;
};

} // namespace Quillby
