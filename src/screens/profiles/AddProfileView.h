#pragma once

#include "engine/ui/Button.h"
#include "screens/profiles/ProfileFormView.h"

namespace Quillby {

/// The add-learner form. The avatar's picture is a second way to the picker.
class AddProfileView : public ProfileFormView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* setAvatarIconButton MEMBER setAvatarIconButton REQUIRED)

public:
    Button* SetAvatarIconButton() const { return setAvatarIconButton; }

private:
    Button* setAvatarIconButton = nullptr;
};

} // namespace Quillby
