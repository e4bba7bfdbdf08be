/*
 * Adds three buttons to the shared sign-in form for LoginController to wire; the back button,
 * fields and submit button come from the base class.
 */
#pragma once

#include "onboarding/signin/SignInFormView.h"

namespace Quillby {

/// The family's sign-in form.
class LoginView : public SignInFormView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* registerButton MEMBER registerButton REQUIRED)
    Q_PROPERTY(Quillby::Button* skipButton MEMBER skipButton REQUIRED)
    Q_PROPERTY(Quillby::Button* forgotPasswordButton MEMBER forgotPasswordButton REQUIRED)

public:
    Button* RegisterButton() const { return registerButton; }
    Button* SkipButton() const { return skipButton; }
    Button* ForgotPasswordButton() const { return forgotPasswordButton; }

private:
    // Filled by QML through the REQUIRED properties above, in addition to those of the base.
    Button* registerButton = nullptr;
    Button* skipButton = nullptr;
    Button* forgotPasswordButton = nullptr;
};

} // namespace Quillby
