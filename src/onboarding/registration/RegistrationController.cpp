/*
 * Shows the registration form, checks the fields as they change and submits them as a new user.
 * Initialize fills in a draft, if any, and Typed reads the same three fields back, so an owner can
 * rebuild the form after replacing this controller. Going back, skipping, signing in and a
 * successful registration are only reported as events. The terms and privacy links open behind the
 * grown-up gate, in subState.
 */
#include "onboarding/registration/RegistrationController.h"

#include "core/localisation/LocalisationDefines.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "core/tasks/SessionTasks.h"
#include "engine/base/Format.h"
#include "engine/device/UrlOpener.h"
#include "learners/account/AccountDefines.h"
#include "onboarding/registration/RegistrationView.h"
#include "onboarding/signin/PasswordEye.h"
#include "screens/gate/ParentsGateController.h"
#include "widgets/ConfirmButton.h"

namespace Quillby {

void RegistrationController::Initialize(Args args)
{
    using LocalisationDefines::Get;

    view = CreateChild<RegistrationView>(AccountDefines::Resources::REGISTRATION_VIEW);
    view->Title()->SetText(Get(Keys::RegistrationView::Title));
    view->PasswordWarning()->SetText(
        Format(Get(Keys::RegistrationView::PasswordWarning), MINIMUM_CHARACTERS_IN_PASSWORD));
    view->BackButton()->SetActive(args.includeBackButton);
    view->ContinueButton()->SetActive(args.includeSkipButton);

    view->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });
    view->ContinueButton()->OnClick.Subscribe(this, [this] { OnSkip.Raise(); });
    view->SignInButton()->OnClick.Subscribe(this, [this] { OnSignIn.Raise(); });
    view->RegistrationForm()->OnSubmitForm.Subscribe(this, &RegistrationController::SubmitForm);

    const AppUrlConfig& links = Singleton::Get().Router().UrlConfig();
    LinkBehindGate(view->TermsButton(), links.termsUrl);
    LinkBehindGate(view->PrivacyButton(), links.privacyPolicyUrl);

    BindPasswordEye(view->TogglePassword(), view->PasswordField());
    BindPasswordEye(view->ToggleCopyPassword(), view->CopyPasswordField());
    // The draft is written before the change handlers are subscribed, so it is not judged while
    // half filled in. The direct call below then sets the warning and the submit button once, for
    // an empty draft as well.
    view->EmailField()->SetText(args.draft.email);
    view->PasswordField()->SetText(args.draft.password);
    view->CopyPasswordField()->SetText(args.draft.copyPassword);
    for (InputField* field : {view->EmailField(), view->PasswordField(), view->CopyPasswordField()})
        field->OnValueChanged.Subscribe(this, &RegistrationController::FieldValueChanged);
    FieldValueChanged();
}

// Reads the live fields in the order of Draft's members, so it needs Initialize to have run and
// the view to exist still.
RegistrationController::Draft RegistrationController::Typed() const
{
    return {view->EmailField()->Text(), view->PasswordField()->Text(), view->CopyPasswordField()->Text()};
}

// The address is captured by value, as it is needed only after the click and the gate, long after
// this call.
void RegistrationController::LinkBehindGate(Button* button, const QString& url)
{
    button->OnClick.Subscribe(this, [this, url] {
        ParentsGateController::OpenSelfClosing(Object(), subState, [url] { UrlOpener::Open(url); });
    });
}

void RegistrationController::FieldValueChanged()
{
    const QString password = view->PasswordField()->Text();
    // The warning covers both rules: two matching passwords one character short show it, and so do
    // two long ones that differ. The email plays no part in it and affects only the submit button,
    // where an address of nothing but spaces counts as empty.
    const bool isValid =
        password.size() >= MINIMUM_CHARACTERS_IN_PASSWORD && password == view->CopyPasswordField()->Text();
    view->PasswordWarning()->SetActive(!isValid);
    // As on the sign-in form, a press that could only fail is not offered.
    ConfirmButton::SetEnabled(view->SubmitButton(), isValid && !view->EmailField()->Text().trimmed().isEmpty());
}

// The fields are taken by value because the coroutine is suspended while the request runs, and a
// reference could outlive its source.
Task<> RegistrationController::SubmitForm(FormFields fields)
{
    // Back and skip are blocked during the request, so that neither takes the grown-up away before
    // its result is known. After a success they stay blocked, since OnRegistered hands over to the
    // owner, and only a failure releases them.
    SetButtonsEnabled(false);
    if (co_await RegistrationTask::Execute(std::make_shared<User>(fields, true)))
        OnRegistered.Raise();
    else
        SetButtonsEnabled(true);
}

void RegistrationController::SetButtonsEnabled(bool enabled)
{
    view->BackButton()->SetInteractable(enabled);
    view->ContinueButton()->SetInteractable(enabled);
}

} // namespace Quillby
