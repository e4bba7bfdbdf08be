#pragma once

#include "onboarding/signin/SignInFormController.h"

namespace Quillby {

class LoginView;

/// Runs the family's sign-in form, and the forgotten-password screen in its place while that is open.
class LoginController : public SignInFormController {
    Q_OBJECT

public:
    Event<> OnSkip;
    Event<> OnRegister;
    Event<> OnLoggedIn;

    void Initialize();
    void SetRegistrationButtonActive(bool active);
    void SetSkipButtonActive(bool active);
    /// Never shows a back button that is hidden.
    void SetBackButtonActive(bool active);

private:
    Task<> SubmitForm(FormFields fields) override;
    void SetButtonsEnabled(bool enabled);
    void HandleResetPassword();

    LoginView* loginView = nullptr;
    QPointer<Behaviour> subState;
};

} // namespace Quillby
