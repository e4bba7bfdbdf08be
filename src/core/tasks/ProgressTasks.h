#pragma once

// The uploads of what a learner did. They show no dialog and keep the record on the device whatever the
// reply; what did not arrive is sent again after the next session check. Without a profile they take
// the learner who is active when they begin.

#include "engine/async/Task.h"
#include "learners/account/Profile.h"

namespace Quillby {

namespace AddProgressTask {
Task<> Execute(std::shared_ptr<Activity> requestedProgress, std::shared_ptr<Profile> profile = nullptr);
/// Uploads a record that the profile holds already.
Task<> Resend(std::shared_ptr<Activity> progress, std::shared_ptr<Profile> profile);
} // namespace AddProgressTask

namespace LogIncorrectWordTask {
Task<> Execute(std::shared_ptr<IncorrectWord> requestedWord, std::shared_ptr<Profile> profile = nullptr);
/// Uploads a record that the profile holds already, without counting another miss.
Task<> Resend(std::shared_ptr<IncorrectWord> word, std::shared_ptr<Profile> profile);
} // namespace LogIncorrectWordTask

namespace UnlockEverythingTask {
/// For developers: completes every activity, book and video for the active learner.
Task<> Execute();
} // namespace UnlockEverythingTask

} // namespace Quillby
