/*
 * Sends the three account requests in one pattern: build the request from the record, send it,
 * clear the record's passwords, and block input around the whole.
 */
#include "core/tasks/AccountTasks.h"

#include "core/tasks/RequestSteps.h"

namespace Quillby {

using namespace RequestSteps;

Task<bool> PasswordResetTask::Execute(std::shared_ptr<User> user)
{
    Log::Info("Password reset request");
    // The one endpoint here that takes no user id.
    const HttpRequestPtr request = WebUtilities::PostJson(Endpoint::Password(), user);
    return InputBlockingTask::Run(ClearingPasswords(user, Succeeds(request)));
}

Task<bool> PasswordUpdateTask::Execute(std::shared_ptr<User> user)
{
    Log::Info("Update password request");
    // The id goes into the address, so without a user the task yields false and sends nothing.
    if (!user)
        co_return false;
    const HttpRequestPtr request = WebUtilities::PatchJson(Format(Endpoint::ChangePassword(), user->id), user);
    co_return co_await InputBlockingTask::Run(ClearingPasswords(user, Succeeds(request)));
}

Task<bool> AccountDeletionTask::Execute(std::shared_ptr<User> user)
{
    if (!user)
        co_return false;
    const HttpRequestPtr request = WebUtilities::DeleteJson(Format(Endpoint::DeleteAccount(), user->id), user);
    // Deletion runs under a different blocker from the other two.
    co_return co_await InputBlockingCentralTask::Run(ClearingPasswords(user, Succeeds(request)));
}

} // namespace Quillby
