#include "core/tasks/SessionTasks.h"

#include "core/analytics/AnalyticsClient.h"
#include "core/connectivity/NetworkManager.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/startup/Singleton.h"
#include "core/tasks/EndedSessionTasks.h"
#include "core/tasks/ProfileTasks.h"
#include "core/tasks/RequestSteps.h"
#include "learners/account/AccountManager.h"

namespace Quillby {

using namespace RequestSteps;
using HttpResponseExtensions::ToUser;

namespace {

using Session = std::optional<std::shared_ptr<User>>;

/// The stored session and its learners, for the backend to have what only the device holds of them. When they cannot
/// be kept, as on a full disk, the grown-up is told, and the account must stay on the device.
bool SetAsideStoredSession()
{
    AccountManager& account = Singleton::Get().Account();
    RecordList<Profile> learners;
    std::ranges::copy_if(account.ProfileStore().Profiles(), std::back_inserter(learners),
                         [](const auto& learner) { return learner != nullptr; });
    if (EndedSessionTasks::Keep(*account.UserStore().User(), std::move(learners)))
        return true;
    using Text = Keys::SignOutFailedModal;
    using LocalisationDefines::Get;
    Singleton::Get().Network().DisplayModal(Get(Text::Title), Get(Text::Body), Get(Text::Confirm), {});
    return false;
}

/// Fetches the session's learners, and makes the two the device's account. Another user's session that the device
/// still holds, such as the last pupil's on a shared device, ends as a sign-out would.
Task<bool> TakeOver(Session session, bool hasInputBlocker)
{
    if (!session)
        co_return false;
    const auto profiles = co_await GetProfilesTask::Execute(*session, hasInputBlocker);
    if (!profiles)
        co_return false;
    AccountManager& account = Singleton::Get().Account();
    const bool replacesAnother = account.HasUser() && account.UserStore().User()->id != (*session)->id;
    if (replacesAnother && !SetAsideStoredSession())
        co_return false;
    account.HandleLogin(*session, *profiles);
    if (replacesAnother)
        EndedSessionTasks::SendWhenOnline();
    co_return true;
}

Task<bool> SettingSignedInFlag(Task<bool> task)
{
    const bool isSignedIn = co_await task;
    Singleton::Get().Network().isLoggedIn = isSignedIn;
    co_return isSignedIn;
}

Task<bool> GetSession(HttpRequestPtr request)
{
    co_return co_await TakeOver(co_await Fetch(request, ToUser), false);
}

Task<bool> SignIn(const HttpRequestPtr& request)
{
    Log::Info("Getting session request");
    return SettingSignedInFlag(InputBlockingCentralTask::Run(GetSession(request)));
}

HttpRequestPtr UpgradeGuest(int guestId, const std::shared_ptr<User>& user)
{
    Log::Info("Upgrade Guest;\nUser id: {}\nUser status: Guest", guestId);
    return WebUtilities::PatchJson(Endpoint::GuestUpgrade(guestId), user);
}

Task<bool> Register(std::shared_ptr<User> user)
{
    AccountManager& account = Singleton::Get().Account();
    const bool isUpgrade = account.GetUserStatus() == UserStatus::Guest;
    const HttpRequestPtr request = isUpgrade ? UpgradeGuest(account.UserStore().User()->id, user)
                                             : WebUtilities::PostJson(Endpoint::Registration(), user);
    const Session session = co_await Fetch(request, ToUser);
    if (!session)
        co_return false;
    const auto profiles = co_await GetProfilesTask::Execute(*session, true);
    if (!profiles)
        co_return false;

    // Registering opens the games that are locked for guests.
    for (const auto& profile : *profiles) {
        profile->gameRoomVisible = true;
        // An update goes out as the stored user, who owns these learners only after an upgrade.
        if (isUpgrade) {
            account.ProfileStore().Save();
            co_await UpdateProfileTask::Execute(profile);
        }
    }

    account.HandleLogin(*session, *profiles);
    // The server has just made this session, so it needs no confirming.
    Singleton::Get().Network().isLoggedIn = true;
    Singleton::Get().Analytics().LogEvent(AnalyticsClient::Events::RegisteredAccount,
                                          {{AnalyticsClient::Properties::RegistrationSource, (*session)->platform}});
    co_return true;
}

Task<bool> CreateGuest()
{
    const auto response = co_await Send(Http::Post(Endpoint::Guest(), QString{""}));
    Session session;
    try {
        if (response)
            session = ToUser(*response);
    } catch (const JsonApiError&) {
        Log::Info("Cannot conver response to user");
    }
    co_return co_await TakeOver(session, true);
}

Task<bool> ValidateSession(std::shared_ptr<User> user)
{
    if (!user)
        co_return false;
    const HttpResponse response = co_await HttpRequestExtensions::SendAsync(Http::Get(Endpoint::Session(user->id)));
    co_return co_await TakeOver(Decode(response, ToUser), true);
}

/// The account leaves the device at once; its session ends on the backend once the progress that only the device
/// held has reached it, which may be in a later run.
Task<bool> Logout()
{
    AccountManager& account = Singleton::Get().Account();
    if (account.HasUser()) {
        if (!SetAsideStoredSession())
            co_return false;
        BeginSignOut();
    }
    account.HandleLogout();
    LogoutRequest::OnSignedOut().Raise();
    const bool hasEnded = co_await EndedSessionTasks::Send();
    if (!hasEnded)
        EndedSessionTasks::SendWhenOnline();
    co_return hasEnded;
}

} // namespace

Task<bool> LoginTask::Execute(std::shared_ptr<User> user)
{
    return ClearingPasswords(user, SignIn(WebUtilities::PostJson(Endpoint::Login(), user)));
}

Task<bool> CleverLoginTask::Execute(int id, QString authToken)
{
    return SignIn(WithSession(Http::Get(Endpoint::Session(id)), authToken));
}

Task<bool> RegistrationTask::Execute(std::shared_ptr<User> user)
{
    Log::Info("Register request");
    return InputBlockingTask::Run(ClearingPasswords(user, Register(user)));
}

Task<bool> CreateGuestTask::Execute()
{
    Log::Info("Create guest request");
    return InputBlockingTask::Run(CreateGuest());
}

Task<bool> ValidateSessionTask::Execute(std::shared_ptr<User> user)
{
    Log::Info("Validate session request");
    return SettingSignedInFlag(ValidateSession(std::move(user)));
}

Task<bool> LogoutRequest::Execute()
{
    Log::Info("Logout request");
    return InputBlockingTask::Run(Logout());
}

Event<>& LogoutRequest::OnSignedOut()
{
    static Event<> event;
    return event;
}

} // namespace Quillby
