#pragma once

#include "onboarding/signin/SignInFormView.h"

namespace Quillby {

/// The school's sign-in form, with a second sign-on button.
class SchoolLoginView : public SignInFormView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::Button* googleLoginButton MEMBER googleLoginButton REQUIRED)

public:
    Button* GoogleLoginButton() const { return googleLoginButton; }

private:
    Button* googleLoginButton = nullptr;
};

} // namespace Quillby
