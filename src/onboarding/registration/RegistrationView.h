/*
 * Gives C++ typed access to the controls of a registration form that is laid out in QML. The QML
 * template assigns each control to a property, the MEMBER clause stores the pointer straight into
 * the matching private field, and the getters hand it on. The view adds no behaviour of its own:
 * it neither compares the passwords nor reacts to clicks, so whoever creates it has to subscribe
 * to the controls. The properties have no NOTIFY signal, so a QML binding that reads one will not
 * follow a later change.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "toolkit/forms/Form.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "widgets/ButtonSingleToggleController.h"

namespace Quillby {

/// The form for a new account. Its fields are named "email", "password" and "confirm_password".
class RegistrationView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Button* continueButton MEMBER continueButton REQUIRED)
    Q_PROPERTY(Quillby::Form* registrationForm MEMBER registrationForm REQUIRED)
    Q_PROPERTY(Quillby::Button* termsButton MEMBER termsButton REQUIRED)
    Q_PROPERTY(Quillby::Button* privacyButton MEMBER privacyButton REQUIRED)
    Q_PROPERTY(Quillby::Button* signInButton MEMBER signInButton REQUIRED)
    Q_PROPERTY(Quillby::Label* title MEMBER title REQUIRED)
    Q_PROPERTY(Quillby::InputField* emailField MEMBER emailField REQUIRED)
    Q_PROPERTY(Quillby::InputField* passwordField MEMBER passwordField REQUIRED)
    Q_PROPERTY(Quillby::InputField* copyPasswordField MEMBER copyPasswordField REQUIRED)
    Q_PROPERTY(Quillby::ButtonSingleToggleController* togglePassword MEMBER togglePassword REQUIRED)
    Q_PROPERTY(Quillby::ButtonSingleToggleController* toggleCopyPassword MEMBER toggleCopyPassword REQUIRED)
    Q_PROPERTY(Quillby::Label* passwordWarning MEMBER passwordWarning REQUIRED)
    Q_PROPERTY(Quillby::Button* submitButton MEMBER submitButton REQUIRED)

public:
    // The getters are const yet return mutable pointers, so code that holds a const view can still
    // subscribe to a control or disable it.
    Button* BackButton() const { return backButton; }
    Button* ContinueButton() const { return continueButton; }
    Form* RegistrationForm() const { return registrationForm; }
    Button* TermsButton() const { return termsButton; }
    Button* PrivacyButton() const { return privacyButton; }
    Button* SignInButton() const { return signInButton; }
    Label* Title() const { return title; }
    InputField* EmailField() const { return emailField; }
    InputField* PasswordField() const { return passwordField; }
    InputField* CopyPasswordField() const { return copyPasswordField; }
    ButtonSingleToggleController* TogglePassword() const { return togglePassword; }
    ButtonSingleToggleController* ToggleCopyPassword() const { return toggleCopyPassword; }
    Label* PasswordWarning() const { return passwordWarning; }
    Button* SubmitButton() const { return submitButton; }

private:
    // Null from construction until the template's values arrive. Each property above is REQUIRED,
    // so QML reports an error rather than create a view that leaves one unset.
    Button* backButton = nullptr;
    Button* continueButton = nullptr;
    Form* registrationForm = nullptr;
    Button* termsButton = nullptr;
    Button* privacyButton = nullptr;
    Button* signInButton = nullptr;
    Label* title = nullptr;
    InputField* emailField = nullptr;
    InputField* passwordField = nullptr;
    InputField* copyPasswordField = nullptr;
    ButtonSingleToggleController* togglePassword = nullptr;
    ButtonSingleToggleController* toggleCopyPassword = nullptr;
    Label* passwordWarning = nullptr;
    Button* submitButton = nullptr;
};

} // namespace Quillby
