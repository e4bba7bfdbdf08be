#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "screens/widgets/ButtonSingleToggleController.h"
#include "toolkit/forms/Form.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The school's sign-in form, whose fields are named "email" and "password", and the two sign-on buttons.
class SchoolLoginView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Form* loginForm MEMBER loginForm REQUIRED)
    Q_PROPERTY(Quillby::InputField* emailField MEMBER emailField REQUIRED)
    Q_PROPERTY(Quillby::InputField* passwordField MEMBER passwordField REQUIRED)
    Q_PROPERTY(Quillby::ButtonSingleToggleController* togglePassword MEMBER togglePassword REQUIRED)
    Q_PROPERTY(Quillby::Button* loginButton MEMBER loginButton REQUIRED)
    Q_PROPERTY(Quillby::Button* cleverLoginButton MEMBER cleverLoginButton REQUIRED)
    Q_PROPERTY(Quillby::Button* googleLoginButton MEMBER googleLoginButton REQUIRED)

public:
    Button* BackButton() const { return backButton; }
    Form* LoginForm() const { return loginForm; }
    InputField* EmailField() const { return emailField; }
    InputField* PasswordField() const { return passwordField; }
    ButtonSingleToggleController* TogglePassword() const { return togglePassword; }
    Button* LoginButton() const { return loginButton; }
    Button* CleverLoginButton() const { return cleverLoginButton; }
    Button* GoogleLoginButton() const { return googleLoginButton; }

private:
    Button* backButton = nullptr;
    Form* loginForm = nullptr;
    InputField* emailField = nullptr;
    InputField* passwordField = nullptr;
    ButtonSingleToggleController* togglePassword = nullptr;
    Button* loginButton = nullptr;
    Button* cleverLoginButton = nullptr;
    Button* googleLoginButton = nullptr;
};

} // namespace Quillby
