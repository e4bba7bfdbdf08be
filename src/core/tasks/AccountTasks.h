#pragma once

// The requests about an account's password and existence. Each blocks input while it runs, shows a
// dialog and yields false on failure, and clears the record's password fields when it ends.

#include "engine/async/Task.h"
#include "learners/account/User.h"

namespace Quillby {

namespace PasswordResetTask {
/// Asks for a reset mail to the record's address.
Task<bool> Execute(std::shared_ptr<User> user);
} // namespace PasswordResetTask

namespace PasswordUpdateTask {
/// Takes the stored user with its three password fields filled.
Task<bool> Execute(std::shared_ptr<User> user);
} // namespace PasswordUpdateTask

namespace AccountDeletionTask {
/// Takes the stored user with its password filled. Follow it with a logout, which clears the device.
Task<bool> Execute(std::shared_ptr<User> user);
} // namespace AccountDeletionTask

} // namespace Quillby
