/*
 * Signs a pupil in from the link that a school's sign-on page sends back. HandleDeepLink sorts
 * success from failure and cuts out the id and token, and Login then ends another user's session
 * if needed, signs in and opens the first profile. The results tell the caller whether the screen
 * was changed.
 */
#include "core/deeplink/CleverDeepLinkHandler.h"

#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "core/tasks/SessionTasks.h"
#include "engine/base/Log.h"
#include "learners/account/AccountManager.h"
#include "learners/account/UserActivityChecker.h"
#include "learners/assignments/AssignmentManager.h"

namespace Quillby {
namespace {

constexpr auto SUCCESS_URL_SCHEME = "://login/success?id=";
constexpr auto FAILURE_URL_SCHEME = "://login/failure?error=";

DeepLinkResult Fail()
{
    Singleton::Get().AssignmentManager().DisplayFailedLoginModal();
    return {.isMatch = true};
}

Task<DeepLinkResult> Login(int id, QString token)
{
    Log::Info("CleverDeepLinkHandler: Login with Id {0}", id);
    // The next pupil's link: the last pupil's session ends whether or not this one can begin, so that nobody goes on
    // as them.
    AccountManager& account = Singleton::Get().Account();
    // With user 7 stored, a link for 7 goes straight to the sign-in, while one for 9 signs 7 out
    // first. HasUser is asked first because the stored user is dereferenced next.
    const bool endsAnother = account.HasUser() && account.UserStore().User()->id != id;
    if (endsAnother) {
        co_await LogoutRequest::Execute();
        // The last pupil's learners could not be set aside, and a dialog has said so: they stay signed in.
        if (account.HasUser())
            co_return {.isMatch = true};
        AssignmentManager& assignments = Singleton::Get().AssignmentManager();
        assignments.DestroyModal();
        assignments.SetAllowNotifications(true);
    }
    if (!co_await CleverLoginTask::Execute(id, token)) {
        if (!endsAnother)
            co_return Fail();
        // The screen still belongs to the pupil just signed out, so it changes before the dialog
        // is shown. The result of Fail reports no change and is dropped for one that does.
        Singleton::Get().Router().GoToEnvironmentSelect();
        Fail();
        co_return {.isMatch = true, .actionTaken = DeepLinkActionTaken::StateChanged};
    }

    UserActivityChecker::Initialize(UserActivityChecker::DEFAULT_LOGOUT_TIME);
    Singleton::Get().Router().ActivateProfileAndRedirect(0);
    co_return {.isMatch = true, .actionTaken = DeepLinkActionTaken::StateChanged};
}

} // namespace

bool CleverDeepLinkHandler::IsMatch(const QString& url) const
{
    return Contains(url, SUCCESS_URL_SCHEME) || Contains(url, FAILURE_URL_SCHEME);
}

Task<DeepLinkResult> CleverDeepLinkHandler::HandleDeepLink(QString url)
{
    if (!IsMatch(url))
        co_return {};
    Log::Info("CleverDeeplinkHandler HandleDeepLink: " + Loggable(url));

    if (!Contains(url, SUCCESS_URL_SCHEME)) {
        Log::Error("CleverDeepLinkHandler Error: " + Without(url, FAILURE_URL_SCHEME));
        co_return Fail();
    }

    // "42&abc#top" loses its fragment and splits into "42" and "abc", the id and the token. The
    // fragment goes first so that it cannot end up in the token.
    const QStringList pieces = Without(url, SUCCESS_URL_SCHEME).section('#', 0, 0).split('&');
    bool isNumber = false;
    const int id = pieces.first().toInt(&isNumber);
    // split yields at least one piece, so first() is valid even for an empty rest; a link without
    // "&" has just that one and is refused.
    if (pieces.size() < 2 || !isNumber) {
        Log::Error("CleverDeepLinkHandler Error: Unable to parse id from url " + Loggable(url));
        co_return Fail();
    }
    co_return co_await Login(id, pieces[1]);
}

} // namespace Quillby
