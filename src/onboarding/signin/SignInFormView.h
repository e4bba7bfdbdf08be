/*
 * Holds the controls that a sign-in template must supply, so that SignInFormController can wire
 * the home and school forms through one type. QML_ANONYMOUS registers the class without a name:
 * templates cannot create it directly, only the views derived from it, which inherit these
 * required properties.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "toolkit/forms/Form.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "widgets/ButtonSingleToggleController.h"

namespace Quillby {

/// What the home and school sign-in forms have in common. The form's fields are named "email" and "password".
class SignInFormView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Form* loginForm MEMBER loginForm REQUIRED)
    Q_PROPERTY(Quillby::InputField* emailField MEMBER emailField REQUIRED)
    Q_PROPERTY(Quillby::InputField* passwordField MEMBER passwordField REQUIRED)
    Q_PROPERTY(Quillby::ButtonSingleToggleController* togglePassword MEMBER togglePassword REQUIRED)
    Q_PROPERTY(Quillby::Button* submitButton MEMBER submitButton REQUIRED)
    Q_PROPERTY(Quillby::Button* cleverLoginButton MEMBER cleverLoginButton REQUIRED)

public:
    Button* BackButton() const { return backButton; }
    Form* LoginForm() const { return loginForm; }
    // On the school form this holds a user name, so its text need not be an address.
    InputField* EmailField() const { return emailField; }
    InputField* PasswordField() const { return passwordField; }
    ButtonSingleToggleController* TogglePassword() const { return togglePassword; }
    Button* SubmitButton() const { return submitButton; }
    Button* CleverLoginButton() const { return cleverLoginButton; }

private:
    // Pointers to controls that the template assigns; they are null until then. The view does not
    // delete them.
    Button* backButton = nullptr;
    Form* loginForm = nullptr;
    InputField* emailField = nullptr;
    InputField* passwordField = nullptr;
    ButtonSingleToggleController* togglePassword = nullptr;
    Button* submitButton = nullptr;
    Button* cleverLoginButton = nullptr;
};

} // namespace Quillby
