#pragma once

// The requests that begin, confirm and end a session.
//
// A task that obtains a session also fetches the account's learners and hands both to the
// AccountManager; until then nothing on the device changes. Unless its comment says otherwise, a task
// blocks input while it runs, and on failure shows a dialog and yields false. The password fields of a
// record are cleared when its request ends.

#include "engine/async/Event.h"
#include "engine/async/Task.h"
#include "learners/account/User.h"

namespace Quillby {

namespace LoginTask {
/// Signs in with a password and an e-mail address or school user name.
Task<bool> Execute(std::shared_ptr<User> user);
} // namespace LoginTask

namespace CleverLoginTask {
/// Signs in with the session that a school sign-on link carries.
Task<bool> Execute(int id, QString authToken);
} // namespace CleverLoginTask

namespace RegistrationTask {
/// Upgrades the stored guest, keeping its learners, or else registers a new account.
Task<bool> Execute(std::shared_ptr<User> user);
} // namespace RegistrationTask

namespace CreateGuestTask {
Task<bool> Execute();
}

namespace ValidateSessionTask {
/// Confirms the stored session at start-up. A refusal is silent and leaves the stored data alone.
Task<bool> Execute(std::shared_ptr<User> user);
} // namespace ValidateSessionTask

namespace LogoutRequest {
/// Clears the account from the device at once, and shows no dialog for a request that fails. What only the device held
/// of its learners still goes to the backend, in the background once the connection is back, and then the session is
/// ended there. Yields whether the backend ended the session during the call. Should the device have no room to keep
/// what its learners hold until then, the account stays, a dialog says so, and it yields false.
Task<bool> Execute();
/// Raised as a sign-out takes the account off the device.
Event<>& OnSignedOut();
} // namespace LogoutRequest

} // namespace Quillby
