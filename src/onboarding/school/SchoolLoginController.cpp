#include "onboarding/school/SchoolLoginController.h"

#include "core/connectivity/NetworkManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "core/tasks/SessionTasks.h"
#include "engine/device/UrlOpener.h"
#include "learners/account/User.h"
#include "onboarding/school/SchoolLoginView.h"
#include "onboarding/school/SchoolOnboardingDefines.h"
#include "screens/widgets/ConfirmButton.h"

namespace Quillby {

void SchoolLoginController::Initialize()
{
    view = CreateChild<SchoolLoginView>(SchoolOnboardingDefines::Resources::SCHOOL_LOGIN_VIEW);
    view->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    view->LoginForm()->OnSubmitForm.Subscribe(this, &SchoolLoginController::SubmitForm);
    view->TogglePassword()->OnClick.Subscribe(this, &SchoolLoginController::TogglePassword);
    view->CleverLoginButton()->OnClick.Subscribe(this, HandleCleverLoginClicked);
    view->GoogleLoginButton()->OnClick.Subscribe(this, &SchoolLoginController::HandleGoogleLoginClicked);
    view->EmailField()->OnValueChanged.Subscribe(this, &SchoolLoginController::UpdateLoginButton);
    view->PasswordField()->OnValueChanged.Subscribe(this, &SchoolLoginController::UpdateLoginButton);
    UpdateLoginButton();
}

void SchoolLoginController::UpdateLoginButton()
{
    const bool hasEmail = !view->EmailField()->Text().isEmpty();
    const bool hasPassword = !view->PasswordField()->Text().isEmpty();
    ConfirmButton::SetEnabled(view->LoginButton(), hasEmail && hasPassword);
}

void SchoolLoginController::TogglePassword(bool isActive)
{
    view->PasswordField()->SetContentType(isActive ? InputField::Standard : InputField::Password);
}

void SchoolLoginController::HandleCleverLoginClicked()
{
    UrlOpener::Open(Singleton::Get().Router().UrlConfig().CleverAuthUrl());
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
    view->BackButton()->SetInteractable(false);
    const auto user = std::make_shared<User>(fields, false);
    user->username = std::exchange(user->email, {});
    Singleton::Get().Network().isSchoolLogin = true;

    if (co_await LoginTask::Execute(user))
        OnLogin.Raise();
    else
        view->BackButton()->SetInteractable(true);
}

} // namespace Quillby
