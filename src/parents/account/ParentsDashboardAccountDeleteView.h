/*
 * Gives the deletion's controller typed access to the parts of a QML template. Each property is
 * REQUIRED, so a template that leaves one out fails to load. The controller shows the farewell in
 * place of the password slide once the account is deleted.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "widgets/ButtonSingleToggleController.h"

namespace Quillby {

/// The two slides of an account's deletion: the one that asks for the password, and the farewell.
class ParentsDashboardAccountDeleteView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* passwordModal MEMBER passwordModal REQUIRED)
    Q_PROPERTY(Quillby::SceneObject* successModal MEMBER successModal REQUIRED)
    Q_PROPERTY(Quillby::InputField* passwordField MEMBER passwordField REQUIRED)
    Q_PROPERTY(Quillby::ButtonSingleToggleController* togglePassword MEMBER togglePassword REQUIRED)
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Button* passwordCancelButton MEMBER passwordCancelButton REQUIRED)
    Q_PROPERTY(Quillby::Button* deleteAccountButton MEMBER deleteAccountButton REQUIRED)
    Q_PROPERTY(Quillby::Button* completeButton MEMBER completeButton REQUIRED)

public:
    SceneObject* PasswordModal() const { return passwordModal; }
    // The controller activates this slide after a deletion and does not touch it before, so its
    // first state is the template's.
    SceneObject* SuccessModal() const { return successModal; }
    InputField* PasswordField() const { return passwordField; }
    ButtonSingleToggleController* TogglePassword() const { return togglePassword; }
    Button* BackButton() const { return backButton; }
    Button* PasswordCancelButton() const { return passwordCancelButton; }
    // Disabled while the password is empty and while a deletion is under way.
    Button* DeleteAccountButton() const { return deleteAccountButton; }
    Button* CompleteButton() const { return completeButton; }

private:
    // The pointers are null until the QML engine sets them, so the getters are of use only after
    // the template has been created. Nothing here deletes the objects.
    SceneObject* passwordModal = nullptr;
    SceneObject* successModal = nullptr;
    InputField* passwordField = nullptr;
    ButtonSingleToggleController* togglePassword = nullptr;
    Button* backButton = nullptr;
    Button* passwordCancelButton = nullptr;
    Button* deleteAccountButton = nullptr;
    Button* completeButton = nullptr;
};

} // namespace Quillby
