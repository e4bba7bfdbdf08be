/*
 * Builds accounts on the backend by sending one request at a time and waiting for each answer.
 * Family and Guest register a user and keep the one that comes back as the session, whose token
 * then authorises the calls for learners and activities. StoreOnDevice reads the learners back
 * from the backend and puts them, with the session, into the device's stores.
 */
#include "support/SeededAccount.h"

#include "core/web/Endpoint.h"
#include "core/web/HttpRequestExtensions.h"
#include "core/web/HttpResponseExtensions.h"
#include "core/web/WebDefines.h"
#include "core/web/WebUtilities.h"
#include "learners/account/AccountManager.h"
#include "support/Driver.h"
#include "toolkit/http/Http.h"

namespace Quillby {
namespace {

using namespace HttpResponseExtensions;
using WebUtilities::PostJson;

// Without a session the request goes out with no token, as it must when the account is only being
// made.
HttpResponse Send(const HttpRequestPtr& request, const User* session = nullptr)
{
    using namespace WebDefines::Header;
    if (session)
        request->SetHeader(AUTHORIZATION_HEADER, AUTHORIZATION_TOKEN + session->authenticationToken);
    HttpResponse response = Driver::Await(HttpRequestExtensions::SendAsync(request));
    if (!response.isSuccessful)
        throw std::runtime_error((response.url + " was refused: " + response.text.value_or(QString())).toStdString());
    return response;
}

} // namespace

SeededAccount SeededAccount::Family(const QString& email, const QString& password)
{
    const auto user = std::make_shared<User>();
    user->email = email;
    user->password = user->passwordConfirmation = password;
    user->GetCurrentPlatform();
    return SeededAccount(ToUser(Send(PostJson(Endpoint::Registration(), user))));
}

SeededAccount SeededAccount::Guest()
{
    const auto user = std::make_shared<User>();
    user->GetCurrentPlatform();
    return SeededAccount(ToUser(Send(PostJson(Endpoint::Guest(), user))));
}

void SeededAccount::AddLearner(const std::shared_ptr<Profile>& learner, const QStringList& completed) const
{
    // The activities are filed under the id that the backend gives the new learner, so this answer
    // has to come first.
    const int id = ToProfile(Send(PostJson(Endpoint::Profiles(session->id), learner), session.get()))->id;
    for (const QString& identifier : completed)
        Send(PostJson(Endpoint::Activities(session->id, id), std::make_shared<Activity>(identifier)), session.get());
}

void SeededAccount::StoreOnDevice() const
{
    AccountManager device;
    const auto learners = ToProfiles(Send(Http::Get(Endpoint::Profiles(session->id)), session.get()));
    // The last learner in the answer gets slot 0: A, B, C are stored as C, B, A.
    for (int slot = 0; const auto& learner : learners | std::views::reverse)
        device.ProfileStore().SetProfile(slot++, learner);
    device.UserStore().SetUser(session);
    device.UserStore().Save();
    // Send puts the token on each request itself, so nothing here needs the header to remain in
    // Http.
    Http::RemoveSuperHeader(WebDefines::Header::AUTHORIZATION_HEADER);
}

} // namespace Quillby
