#include "core/tasks/RequestSteps.h"

#include "core/connectivity/NetworkManager.h"
#include "core/startup/Singleton.h"
#include "core/web/WebDefines.h"
#include "learners/account/AccountManager.h"

#include <QScopeGuard>

namespace Quillby::RequestSteps {

std::optional<int> StoredUserId()
{
    if (const auto& user = Singleton::Get().Account().UserStore().User())
        return user->id;
    Log::Error("The request is not sent, as no user is stored.");
    return std::nullopt;
}

std::shared_ptr<Profile> ActiveProfile()
{
    auto profile = Singleton::Get().Account().ProfileStore().ActiveProfile();
    if (!profile)
        Log::Error("The request is not sent, as no learner is active.");
    return profile;
}

HttpRequestPtr WithSession(const HttpRequestPtr& request, const QString& token)
{
    using namespace WebDefines::Header;
    return request->SetHeader(AUTHORIZATION_HEADER, AUTHORIZATION_TOKEN + token);
}

Task<std::optional<HttpResponse>> Send(HttpRequestPtr request)
{
    const HttpResponse response = co_await HttpRequestExtensions::SendAsync(request);
    if (response.isSuccessful)
        co_return response;
    RequestErrorHandling::StandardError(response);
    co_return std::nullopt;
}

void UnreadableReply(const HttpResponse& response)
{
    Guarded([&] { Singleton::Get().Network().DisplayNetworkErrorModal(response); });
}

Task<bool> Succeeds(HttpRequestPtr request)
{
    co_return (co_await Send(request)).has_value();
}

Task<bool> ClearingPasswords(std::shared_ptr<User> user, Task<bool> task)
{
    const auto clear = qScopeGuard([&] {
        if (user)
            user->ClearPasswords();
    });
    co_return co_await task;
}

} // namespace Quillby::RequestSteps
