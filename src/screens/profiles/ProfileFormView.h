/*
 * Exposes the controls that ProfileFormController::SetUpForm wires for both forms. QML cannot
 * create this type by name, only the forms derived from it. Every property is required, so the
 * controller uses the getters without null checks.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Picture.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// What the add-learner and edit-learner forms have in common.
class ProfileFormView : public HierarchyBehaviour {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quillby::Button* confirmButton MEMBER confirmButton REQUIRED)
    Q_PROPERTY(Quillby::Button* backButton MEMBER backButton REQUIRED)
    Q_PROPERTY(Quillby::InputField* nameInputField MEMBER nameInputField REQUIRED)
    Q_PROPERTY(Quillby::Button* setAvatarButton MEMBER setAvatarButton REQUIRED)
    Q_PROPERTY(Quillby::Picture* avatar MEMBER avatar REQUIRED)

public:
    Button* ConfirmButton() const { return confirmButton; }
    Button* BackButton() const { return backButton; }
    InputField* NameInputField() const { return nameInputField; }
    Button* SetAvatarButton() const { return setAvatarButton; }
    Picture* Avatar() const { return avatar; }

private:
    Button* confirmButton = nullptr;
    Button* backButton = nullptr;
    InputField* nameInputField = nullptr;
    Button* setAvatarButton = nullptr;
    // Also holds the form's choice: the picker writes its sprite here, and WriteFormTo reads the
    // avatar's name back from it.
    Picture* avatar = nullptr;
};

} // namespace Quillby
