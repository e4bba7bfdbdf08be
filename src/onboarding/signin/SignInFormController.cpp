/*
 * Wires the parts that both sign-in forms share, so a derived controller calls BindForm once,
 * after creating its view, and supplies SubmitForm.
 */
#include "onboarding/signin/SignInFormController.h"

#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/device/UrlOpener.h"
#include "onboarding/signin/PasswordEye.h"
#include "onboarding/signin/SignInFormView.h"
#include "widgets/ConfirmButton.h"

namespace Quillby {

void SignInFormController::BindForm(const SignInFormView* view)
{
    view->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    // SubmitForm is virtual, so this member pointer reaches the derived class's override.
    view->LoginForm()->OnSubmitForm.Subscribe(this, &SignInFormController::SubmitForm);
    view->CleverLoginButton()->OnClick.Subscribe(
        this, [] { UrlOpener::Open(Singleton::Get().Router().UrlConfig().CleverAuthUrl()); });
    BindPasswordEye(view->TogglePassword(), view->PasswordField());

    // Only emptiness is tested: "a" with an empty password keeps submit off, "a" with "b" turns it
    // on.
    const auto updateSubmitButton = [view] {
        const bool hasEmail = !view->EmailField()->Text().isEmpty();
        const bool hasPassword = !view->PasswordField()->Text().isEmpty();
        ConfirmButton::SetEnabled(view->SubmitButton(), hasEmail && hasPassword);
    };
    view->EmailField()->OnValueChanged.Subscribe(this, updateSubmitButton);
    view->PasswordField()->OnValueChanged.Subscribe(this, updateSubmitButton);
    // Sets the first state, before either field has reported a change.
    updateSubmitButton();
}

} // namespace Quillby
