/*
 * Runs the Account tab: it wires the view's buttons, picks the panels that suit the user's status
 * and sends password changes. Logging out, a forgotten password and the deletion of the account
 * each open as a child in the shared `subState` slot, one at a time. Their back or cancel events
 * close that slot, while a finished logout or deletion leads to onboarding.
 */
#include "parents/account/ParentsDashboardAccountController.h"

#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "core/tasks/AccountTasks.h"
#include "learners/account/AccountManager.h"
#include "onboarding/registration/ForgottenPasswordController.h"
#include "onboarding/signin/PasswordEye.h"
#include "parents/ParentsDefines.h"
#include "parents/account/ParentsDashboardAccountDeleteController.h"
#include "parents/account/ParentsDashboardAccountView.h"
#include "screens/account/LogoutController.h"
#include "widgets/ConfirmButton.h"

namespace Quillby {

namespace {

void GoToOnboarding()
{
    Singleton::Get().Router().GoToOnboarding();
}

} // namespace

Task<> ParentsDashboardAccountController::Initialize()
{
    view = CreateChild<ParentsDashboardAccountView>(ParentsDefines::Resources::ParentsDashboardAccountView());
    const AppUrlConfig& links = Singleton::Get().Router().UrlConfig();
    view->LogoutButton()->OnClick.Subscribe(this, &ParentsDashboardAccountController::Logout);
    view->OkImInButton()->OnClick.Subscribe(this, CreateAnAccount);
    view->ForgotPasswordButton()->OnClick.Subscribe(this, &ParentsDashboardAccountController::HandleResetPassword);
    view->TermsButton()->OnClick.Subscribe(this, GatedLink(links.termsUrl));
    view->PrivacyButton()->OnClick.Subscribe(this, GatedLink(links.privacyPolicyUrl));
    view->SavePasswordButton()->OnClick.Subscribe(this, &ParentsDashboardAccountController::SavePassword);
    view->DeleteButton()->OnClick.Subscribe(this, &ParentsDashboardAccountController::DeleteAnAccount);
    BindPasswordEye(view->ToggleOldPassword(), view->OldPasswordField());
    BindPasswordEye(view->ToggleNewPassword(), view->NewPasswordField());
    for (InputField* field : {view->OldPasswordField(), view->NewPasswordField()})
        field->OnValueChanged.Subscribe(this, &ParentsDashboardAccountController::PasswordValueChanged);
    // Sets the save button's first state, before either field has changed.
    PasswordValueChanged();

    AccountManager& account = Singleton::Get().Account();
    // The address is read through the user pointer, so it is fetched only for a logged-in user.
    if (account.UserLoggedIn())
        view->EmailText()->SetText(account.UserStore().User()->email);
    // The panels are set twice: now, from what the device already knows, so that they fit while
    // the user loads, and again after the load, which may have changed the status.
    SetAccountPanelsActive();
    co_await account.UserStore().Load();
    SetAccountPanelsActive();
}

void ParentsDashboardAccountController::SetAccountPanelsActive()
{
    const AccountManager& account = Singleton::Get().Account();
    const bool isGuest = account.GetUserStatus() == UserStatus::Guest;
    view->AccountDetailsNoAccount()->SetActive(isGuest);
    view->AccountDetails()->SetActive(!isGuest);
    // Needs more than an account: a user for whom `IsCleverUser` holds sees the account details
    // but no password panel.
    view->ChangePassword()->SetActive(!isGuest && !account.IsCleverUser());
}

void ParentsDashboardAccountController::PasswordValueChanged()
{
    const bool hasOldPassword = !view->OldPasswordField()->Text().isEmpty();
    const bool hasNewPassword = !view->NewPasswordField()->Text().isEmpty();
    // Both fields must hold text. With an old password typed and the new one still empty, this is
    // true && false, and the button stays disabled.
    ConfirmButton::SetEnabled(view->SavePasswordButton(), hasOldPassword && hasNewPassword);
}

Task<> ParentsDashboardAccountController::SavePassword()
{
    const auto stored = Singleton::Get().Account().UserStore().User();
    // Without a stored user there is nothing to copy, so no request is sent and no result appears.
    if (!stored)
        co_return;
    // A copy, so that the stored user never holds a password.
    const auto request = std::make_shared<User>(*stored);
    request->oldPassword = view->OldPasswordField()->Text();
    // The view has a single field for the new password, so the confirmation is filled from it too.
    request->password = request->passwordConfirmation = view->NewPasswordField()->Text();
    HandlePasswordChangeResponse(co_await PasswordUpdateTask::Execute(request));
}

void ParentsDashboardAccountController::HandlePasswordChangeResponse(bool wasSuccessful)
{
    view->PasswordChangeResult()->SetText(wasSuccessful ? "Change Successful!" : "Change Unsuccessful!");
    view->PasswordChangeResult()->SetColor(view->ResultColor(wasSuccessful));
    // Only a success empties the fields. After a failure the typed text stays for another try.
    if (wasSuccessful) {
        view->OldPasswordField()->SetText({});
        view->NewPasswordField()->SetText({});
    }
}

void ParentsDashboardAccountController::Logout()
{
    auto* logout = OverwriteChild<LogoutController>(subState);
    logout->OnLoggedOut.Subscribe(this, GoToOnboarding);
    logout->OnCancel.Subscribe(this, [this] { CloseSubState(); });
}

void ParentsDashboardAccountController::HandleResetPassword()
{
    OverwriteChild<ForgottenPasswordController>(subState)->OnBack.Subscribe(this, [this] { CloseSubState(); });
}

void ParentsDashboardAccountController::CreateAnAccount()
{
    // The way back captures nothing of this tab, which may be gone by then. It asks the router for
    // the parents' area with the Account tab chosen.
    Singleton::Get().Router().GoToOnboarding(OnboardingStateArgs{
        .state = OnboardingStates::Register,
        .onBack = [] { Singleton::Get().Router().GoToParents(DashboardSubStates::Account); },
    });
}

void ParentsDashboardAccountController::DeleteAnAccount()
{
    auto* deletion = OverwriteChild<ParentsDashboardAccountDeleteController>(subState);
    // The farewell's button raises `OnBack` before `OnComplete`, so the slot is closed first and
    // onboarding follows.
    deletion->OnBack.Subscribe(this, [this] { CloseSubState(); });
    deletion->OnComplete.Subscribe(this, GoToOnboarding);
}

} // namespace Quillby
