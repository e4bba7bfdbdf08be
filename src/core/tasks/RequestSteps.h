#pragma once

#include "core/loading/InputBlockingTask.h"
#include "core/web/Endpoint.h"
#include "core/web/HttpRequestExtensions.h"
#include "core/web/HttpResponseExtensions.h"
#include "core/web/RequestErrorHandling.h"
#include "core/web/WebUtilities.h"
#include "engine/base/Log.h"
#include "toolkit/http/Http.h"

/// The steps that the request tasks are made of.
namespace Quillby::RequestSteps {

/// The stored user's id; none, with an error in the log, when nobody is signed in.
std::optional<int> StoredUserId();
/// None, with an error in the log, when the active slot is empty.
std::shared_ptr<Profile> ActiveProfile();

/// Makes the request present that session in place of the stored one.
HttpRequestPtr WithSession(const HttpRequestPtr& request, const QString& token);

/// Marks the stored session as ending from now on.
void BeginSignOut();
/// A successful reply; none after the standard failure path. A failure that arrives once the session that sent it
/// has ended, or has begun to end, is only logged.
Task<std::optional<HttpResponse>> Send(HttpRequestPtr request);
/// For a reply that is not read.
Task<bool> Succeeds(HttpRequestPtr request);
/// For a request that the user did not ask for and is not waiting on. A failure is logged and shown to no one, and
/// ends the signed-in state only when the backend refused the session that is still stored.
Task<HttpResponse> SendInBackground(HttpRequestPtr request);

/// None for a failed reply, and for one that does not decode. The latter is logged, though never its
/// body, which may hold a token, and the user is not told of it.
template <typename Data>
std::optional<Data> Decode(const std::optional<HttpResponse>& response, Data (*decoder)(const HttpResponse&))
{
    try {
        if (response && response->isSuccessful)
            return decoder(*response);
    } catch (const JsonApiError& error) {
        Log::Error("Something went wrong here. {0}", error.what());
    }
    return std::nullopt;
}

/// A reply that arrives but cannot be read is a failure that the user is told of, as a refusal is.
void UnreadableReply(const HttpResponse& response);

/// The decoded reply; none after a dialog.
template <typename Data>
Task<std::optional<Data>> Fetch(HttpRequestPtr request, Data (*decoder)(const HttpResponse&))
{
    const std::optional<HttpResponse> response = co_await Send(request);
    std::optional<Data> data = Decode(response, decoder);
    if (response && !data)
        UnreadableReply(*response);
    co_return data;
}

/// The decoded reply, or none, in the background.
template <typename Data>
Task<std::optional<Data>> FetchInBackground(HttpRequestPtr request, Data (*decoder)(const HttpResponse&))
{
    co_return Decode(co_await SendInBackground(request), decoder);
}

template <typename T>
Task<T> BlockInputIf(bool hasInputBlocker, Task<T> task)
{
    return hasInputBlocker ? InputBlockingTask::Run(task) : task;
}

/// Clears the record's passwords when the task that sends them ends, however it ends.
Task<bool> ClearingPasswords(std::shared_ptr<User> user, Task<bool> task);

} // namespace Quillby::RequestSteps
