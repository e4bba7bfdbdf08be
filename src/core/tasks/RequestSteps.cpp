#include "core/tasks/RequestSteps.h"

#include "core/connectivity/NetworkManager.h"
#include "core/startup/Singleton.h"
#include "core/web/WebDefines.h"
#include "learners/account/AccountManager.h"

#include <QScopeGuard>

namespace Quillby::RequestSteps {

namespace {

/// A reply that went out before a sign-out began may come back refused before the sign-out's own reply does.
int signOutsBegun = 0;

constexpr int UNAUTHORIZED = 401;

QString StoredSession()
{
    return Http::GetSuperHeaders().value(WebDefines::Header::AUTHORIZATION_HEADER);
}

} // namespace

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

void BeginSignOut()
{
    ++signOutsBegun;
}

Task<std::optional<HttpResponse>> Send(HttpRequestPtr request)
{
    const QString session = StoredSession();
    const int signOuts = signOutsBegun;
    const HttpResponse response = co_await HttpRequestExtensions::SendAsync(request);
    if (response.isSuccessful)
        co_return response;
    // A reply that finds its session ended, or ending, most often refused for that very reason, is no one's to hear
    // of: the user who is signed in now, or the next one, would see a dialog about a request they never made.
    if (!session.isEmpty() && (session != StoredSession() || signOuts != signOutsBegun)) {
        Log::Info("A failed reply to {0} came after its session ended ({1})", response.url, response.statusCode);
        co_return std::nullopt;
    }
    RequestErrorHandling::StandardError(response);
    co_return std::nullopt;
}

Task<HttpResponse> SendInBackground(HttpRequestPtr request)
{
    const QString session = StoredSession();
    const HttpResponse response = co_await HttpRequestExtensions::SendAsync(request);
    if (response.isSuccessful)
        co_return response;
    Log::Info("A request in the background to {0} failed ({1})", response.url, response.statusCode);
    if (response.statusCode == UNAUTHORIZED && !session.isEmpty() && session == StoredSession())
        Singleton::Get().Network().isLoggedIn = false;
    co_return response;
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
