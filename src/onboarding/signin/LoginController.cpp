/*
 * Adds the family form's own buttons to the wiring in BindForm, signs in on submit, and swaps the
 * form for the forgotten-password screen and back. Results leave as events, so the owner does the
 * navigation. Initialize has to come first, since the other methods use loginView.
 */
#include "onboarding/signin/LoginController.h"

#include "core/connectivity/NetworkManager.h"
#include "core/startup/Singleton.h"
#include "core/tasks/SessionTasks.h"
#include "learners/account/AccountDefines.h"
#include "onboarding/registration/ForgottenPasswordController.h"
#include "onboarding/signin/LoginView.h"

namespace Quillby {

void LoginController::Initialize()
{
    loginView = CreateChild<LoginView>(AccountDefines::Resources::LOGIN_VIEW);
    BindForm(loginView);
    loginView->RegisterButton()->OnClick.Subscribe(this, [this] { OnRegister.Raise(); });
    loginView->SkipButton()->OnClick.Subscribe(this, [this] { OnSkip.Raise(); });
    loginView->ForgotPasswordButton()->OnClick.Subscribe(this, &LoginController::HandleResetPassword);
}

void LoginController::SetRegistrationButtonActive(bool active)
{
    loginView->RegisterButton()->SetActive(active);
}

void LoginController::SetSkipButtonActive(bool active)
{
    loginView->SkipButton()->SetActive(active);
}

void LoginController::SetBackButtonActive(bool active)
{
    // True is a no-op: the template's own setting stands.
    if (!active)
        loginView->BackButton()->SetActive(false);
}

Task<> LoginController::SubmitForm(FormFields fields)
{
    // The school form sets this shared flag to true, so it has to be reset before each family
    // request.
    Singleton::Get().Network().isSchoolLogin = false;
    // Keeps the user from leaving the form while the request runs. Success leaves the buttons off;
    // a failure restores them for another try.
    SetButtonsEnabled(false);
    if (co_await LoginTask::Execute(std::make_shared<User>(fields, false)))
        OnLoggedIn.Raise();
    else
        SetButtonsEnabled(true);
}

void LoginController::SetButtonsEnabled(bool enabled)
{
    for (Button* button : {loginView->BackButton(), loginView->RegisterButton(), loginView->SkipButton()})
        button->SetInteractable(enabled);
}

void LoginController::HandleResetPassword()
{
    // Hidden rather than only covered, so that Tab cannot wander into it.
    loginView->Object()->SetActive(false);
    OverwriteChild<ForgottenPasswordController>(subState)->OnBack.Subscribe(this, [this] {
        DestroyObjectOf(subState);
        loginView->Object()->SetActive(true);
    });
}

} // namespace Quillby
