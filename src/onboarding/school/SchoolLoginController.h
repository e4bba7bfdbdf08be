#pragma once

#include "engine/async/Task.h"
#include "toolkit/forms/AbstractFormField.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class SchoolLoginView;

/// Runs the school's sign-in form. A failed sign-in shows its own dialog and leaves what was typed.
class SchoolLoginController : public HierarchyBehaviour {
    Q_OBJECT

public:
    /// The form's sign-in succeeded.
    Event<> OnLogin;
    /// Google was chosen, and the device is online.
    Event<> OnGoogleLogin;
    Event<> OnBack;

    void Initialize();

private:
    void UpdateLoginButton();
    void TogglePassword(bool isActive);
    static void HandleCleverLoginClicked();
    Task<> HandleGoogleLoginClicked();
    Task<> SubmitForm(FormFields fields);

    SchoolLoginView* view = nullptr;
};

} // namespace Quillby
