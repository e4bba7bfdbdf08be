/*
 * Gives the Account tab's controller typed access to the parts of a QML template. The template
 * must set each property, as all are REQUIRED, and the class holds no logic beyond the choice of a
 * result colour. Which panels show, and when the save button works, is decided by the controller.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "widgets/ButtonSingleToggleController.h"

namespace Quillby {

/// The Account tab. Of its three panels, a guest sees the first and everyone else the others.
class ParentsDashboardAccountView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* accountDetailsNoAccount MEMBER accountDetailsNoAccount REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* accountDetails MEMBER accountDetails REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* changePassword MEMBER changePassword REQUIRED)
    Q_PROPERTY(Quillby::Label* emailText MEMBER emailText REQUIRED)
    Q_PROPERTY(Quillby::Label* passwordChangeResult MEMBER passwordChangeResult REQUIRED)
    Q_PROPERTY(Quillby::Button* logoutButton MEMBER logoutButton REQUIRED)
    Q_PROPERTY(Quillby::Button* forgotPasswordButton MEMBER forgotPasswordButton REQUIRED)
    Q_PROPERTY(Quillby::Button* termsButton MEMBER termsButton REQUIRED)
    Q_PROPERTY(Quillby::Button* privacyButton MEMBER privacyButton REQUIRED)
    Q_PROPERTY(Quillby::Button* deleteButton MEMBER deleteButton REQUIRED)
    Q_PROPERTY(Quillby::Button* okImInButton MEMBER okImInButton REQUIRED)
    Q_PROPERTY(Quillby::Button* savePasswordButton MEMBER savePasswordButton REQUIRED)
    Q_PROPERTY(Quillby::InputField* oldPasswordField MEMBER oldPasswordField REQUIRED)
    Q_PROPERTY(Quillby::InputField* newPasswordField MEMBER newPasswordField REQUIRED)
    Q_PROPERTY(Quillby::ButtonSingleToggleController* toggleOldPassword MEMBER toggleOldPassword REQUIRED)
    Q_PROPERTY(Quillby::ButtonSingleToggleController* toggleNewPassword MEMBER toggleNewPassword REQUIRED)
    /// The colours of `passwordChangeResult`.
    Q_PROPERTY(QColor successColor MEMBER successColor REQUIRED)
    Q_PROPERTY(QColor failureColor MEMBER failureColor REQUIRED)

public:
    // The controller activates either this panel or `AccountDetails`, never both: this one for a
    // guest, the other for everyone else.
    SceneObject* AccountDetailsNoAccount() const { return accountDetailsNoAccount; }
    SceneObject* AccountDetails() const { return accountDetails; }
    // Shown only together with `AccountDetails`, and not for every user who sees that.
    SceneObject* ChangePassword() const { return changePassword; }
    // Set only for a logged-in user; otherwise it keeps the template's text.
    Label* EmailText() const { return emailText; }
    // Gets its text and its colour together, once a password change has been answered.
    Label* PasswordChangeResult() const { return passwordChangeResult; }
    Button* LogoutButton() const { return logoutButton; }
    Button* ForgotPasswordButton() const { return forgotPasswordButton; }
    Button* TermsButton() const { return termsButton; }
    Button* PrivacyButton() const { return privacyButton; }
    Button* DeleteButton() const { return deleteButton; }
    // Leads a guest to registration, from which the way back returns to this tab.
    Button* OkImInButton() const { return okImInButton; }
    // Enabled only while both password fields hold text.
    Button* SavePasswordButton() const { return savePasswordButton; }
    InputField* OldPasswordField() const { return oldPasswordField; }
    InputField* NewPasswordField() const { return newPasswordField; }
    // Each toggle is bound to its own field, so the old and the new password have separate eyes.
    ButtonSingleToggleController* ToggleOldPassword() const { return toggleOldPassword; }
    ButtonSingleToggleController* ToggleNewPassword() const { return toggleNewPassword; }

    // The reference is to a member, so it is valid only as long as the view. A failed change, for
    // example, passes false and gets `failureColor`.
    const QColor& ResultColor(bool wasSuccessful) const { return wasSuccessful ? successColor : failureColor; }

private:
    SceneObject* accountDetailsNoAccount = nullptr;
    SceneObject* accountDetails = nullptr;
    SceneObject* changePassword = nullptr;
    Label* emailText = nullptr;
    Label* passwordChangeResult = nullptr;
    Button* logoutButton = nullptr;
    Button* forgotPasswordButton = nullptr;
    Button* termsButton = nullptr;
    Button* privacyButton = nullptr;
    Button* deleteButton = nullptr;
    Button* okImInButton = nullptr;
    Button* savePasswordButton = nullptr;
    InputField* oldPasswordField = nullptr;
    InputField* newPasswordField = nullptr;
    ButtonSingleToggleController* toggleOldPassword = nullptr;
    ButtonSingleToggleController* toggleNewPassword = nullptr;
    // A default QColor is invalid, so neither colour is usable before the template sets it.
    QColor successColor;
    QColor failureColor;
};

} // namespace Quillby
