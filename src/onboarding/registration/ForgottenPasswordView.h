/*
 * Hands ForgottenPasswordController the back button, the reset button and the address field, all
 * of which QML must assign as required properties. The view checks nothing itself: the controller
 * decides when the reset button is enabled and reads the field when it is clicked.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// Asks for the address to send a password-reset mail to.
class ForgottenPasswordView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::Button* resetPasswordButton MEMBER resetPasswordButton REQUIRED)
    Q_PROPERTY(Quillby::InputField* inputField MEMBER inputField REQUIRED)

public:
    Button* BackButton() const { return backButton; }
    Button* ResetPasswordButton() const { return resetPasswordButton; }
    InputField* GetInputField() const { return inputField; }

private:
    Button* backButton = nullptr;
    Button* resetPasswordButton = nullptr;
    InputField* inputField = nullptr;
};

} // namespace Quillby
