/*
 * Creates the school form, hands the shared wiring to BindForm, and turns a successful submit or a
 * Google click into an event for the owner. Neither handler navigates.
 */
#include "onboarding/school/SchoolLoginController.h"

#include "core/connectivity/NetworkManager.h"
#include "core/startup/Singleton.h"
#include "core/tasks/SessionTasks.h"
#include "learners/account/User.h"
#include "onboarding/school/SchoolLoginView.h"
#include "onboarding/school/SchoolOnboardingDefines.h"

namespace Quillby {

void SchoolLoginController::Initialize()
{
    view = CreateChild<SchoolLoginView>(SchoolOnboardingDefines::Resources::SCHOOL_LOGIN_VIEW);
    BindForm(view);
    view->GoogleLoginButton()->OnClick.Subscribe(this, &SchoolLoginController::HandleGoogleLoginClicked);
}

Task<> SchoolLoginController::HandleGoogleLoginClicked()
{
    NetworkManager& network = Singleton::Get().Network();
    if (co_await network.IsOffline())
        network.DisplayLostConnectionModal();
    else
        OnGoogleLogin.Raise();
}

Task<> SchoolLoginController::SubmitForm(FormFields fields)
{
    // Back stays off while the request runs, and also after success; only a failure turns it on
    // again.
    view->BackButton()->SetInteractable(false);
    const auto user = std::make_shared<User>(fields, false);
    // Whatever the constructor left in email moves to username, so "mia" there gives the username
    // "mia" and an empty email.
    user->username = std::exchange(user->email, {});
    Singleton::Get().Network().isSchoolLogin = true;

    if (co_await LoginTask::Execute(user))
        OnLogin.Raise();
    else
        view->BackButton()->SetInteractable(true);
}

} // namespace Quillby
