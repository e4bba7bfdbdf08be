#pragma once

// The requests about learner profiles. A failed one shows a dialog and yields false or nothing.
// Changing, resetting or removing the device's copy is the caller's step.

#include "engine/async/Task.h"
#include "learners/account/Profile.h"
#include "learners/account/User.h"

namespace Quillby {

namespace GetProfilesTask {
/// Presents the given session, which need not be stored yet.
Task<std::optional<RecordList<Profile>>> Execute(std::shared_ptr<User> session, bool hasInputBlocker);
} // namespace GetProfilesTask

namespace CreateProfileTask {
/// Stores the backend's copy in the first empty slot. Without one it yields false and sends nothing.
Task<bool> Execute(std::shared_ptr<Profile> requestedProfile);
} // namespace CreateProfileTask

namespace UpdateProfileTask {
Task<bool> Execute(std::shared_ptr<Profile> profile);
}

namespace DeleteProfileTask {
Task<bool> Execute(std::shared_ptr<User> session, std::shared_ptr<Profile> profile);
}

namespace ResetProfileProgressTask {
/// Notes the time of the reset in the profile, so that what is learned afterwards counts as new.
Task<bool> Execute(std::shared_ptr<Profile> profile);
} // namespace ResetProfileProgressTask

} // namespace Quillby
