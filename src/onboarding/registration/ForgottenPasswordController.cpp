/*
 * Asks for an address, sends the reset request and confirms it in a modal. Back and the
 * confirmation's button both raise OnBack, so the owner has a single signal for closing the
 * screen.
 */
#include "onboarding/registration/ForgottenPasswordController.h"

#include "core/CoreDefines.h"
#include "core/localisation/LocalisationDefines.h"
#include "core/modal/ModalController.h"
#include "core/tasks/AccountTasks.h"
#include "onboarding/OnboardingDefines.h"
#include "onboarding/registration/ForgottenPasswordView.h"
#include "widgets/ConfirmButton.h"

namespace Quillby {

void ForgottenPasswordController::Initialize()
{
    view = CreateChild<ForgottenPasswordView>(OnboardingDefines::Resources::FORGOTTEN_PASSWORD_VIEW);
    view->BackButton()->OnClick.Subscribe(this, [this] { OnBack.Raise(); });

    Button* reset = view->ResetPasswordButton();
    // The field's handler runs only on a change, so the button has to be disabled here for the
    // empty start.
    ConfirmButton::SetEnabled(reset, false);
    reset->OnClick.Subscribe(this, &ForgottenPasswordController::HandleResetClicked);

    InputField* email = view->GetInputField();
    // Only emptiness is tested, so any character, even a space, enables the button.
    email->OnValueChanged.Subscribe(
        this, [reset](const QString& text) { ConfirmButton::SetEnabled(reset, !text.isEmpty()); });
    // Submitting from the keyboard goes through the button, which leaves one handler for both
    // ways.
    email->OnSubmit.Subscribe(this, [reset] { reset->Click(); });
}

Task<> ForgottenPasswordController::HandleResetClicked()
{
    const auto user = std::make_shared<User>();
    user->email = view->GetInputField()->Text();
    // On failure no confirmation appears, and the form stays open with its text for another try.
    if (!co_await PasswordResetTask::Execute(user))
        co_return;

    using LocalisationDefines::Get;
    using Texts = Keys::ForgottenPasswordModal;
    CreateChild<ModalController>(ModalArgs{
        .title = Get(Texts::Title),
        .body = Get(Texts::Body),
        .buttons = {{Get(Texts::OK), CoreDefines::Colors::Purple, [this] { OnBack.Raise(); }, true}},
        .isPortrait = true,
    });
}

} // namespace Quillby
