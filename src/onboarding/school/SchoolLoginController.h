#pragma once

#include "onboarding/signin/SignInFormController.h"

namespace Quillby {

class SchoolLoginView;

/// Runs the school's sign-in form, whose first field takes a user name.
class SchoolLoginController : public SignInFormController {
    Q_OBJECT

public:
    /// The form's sign-in succeeded.
    Event<> OnLogin;
    /// Google was chosen, and the device is online.
    Event<> OnGoogleLogin;

    void Initialize();

private:
    Task<> HandleGoogleLoginClicked();
    Task<> SubmitForm(FormFields fields) override;

    SchoolLoginView* view = nullptr;
};

} // namespace Quillby
