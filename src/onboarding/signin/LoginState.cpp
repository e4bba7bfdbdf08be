/*
 * Shows one child at a time in subState and passes its outcome on as this object's events. The
 * form, the news page and the consent page each take the place of the one before. A sign-in on the
 * form and a confirmed consent both end in OnConsentGiven.
 */
#include "onboarding/signin/LoginState.h"

#include "core/startup/Singleton.h"
#include "learners/account/AccountManager.h"
#include "onboarding/signin/ConsentView.h"
#include "onboarding/signin/LoginController.h"
#include "onboarding/signin/WhatsNewView.h"
#include "widgets/ConfirmButton.h"

namespace Quillby {

void LoginState::Initialize(const Args& args)
{
    Singleton::Get().Account().SetSchoolFlag(false);
    // The callback is optional; an empty one is not subscribed.
    if (args.onBack)
        OnBack.Subscribe(this, args.onBack);
    ShowForm(args);
}

void LoginState::ShowForm(const Args& args)
{
    auto* form = OverwriteChild<LoginController>(subState);
    form->OnSkip.Subscribe(this, [this] { OnSkip.Raise(); });
    form->OnRegister.Subscribe(this, [this] { OnRegister.Raise(); });
    form->OnBack.Subscribe(this, [this] { OnBack.Raise(); });
    // A sign-in goes straight to the final event, without passing through the news or consent
    // steps.
    form->OnLoggedIn.Subscribe(this, [this] { OnConsentGiven.Raise(); });
    form->SetRegistrationButtonActive(args.includeRegistrationButton);
    form->SetSkipButtonActive(args.includeSkipButton);
    form->SetBackButtonActive(args.includeBackButton);
}

void LoginState::GoToWhatsNew()
{
    const auto* view = OverwriteChild<WhatsNewView>(subState, AccountDefines::Resources::WHATS_NEW_VIEW);
    view->ContinueButton()->OnClick.Subscribe(this, &LoginState::GoToConsent);
}

void LoginState::GoToConsent()
{
    const auto* view = OverwriteChild<ConsentView>(subState, AccountDefines::Resources::CONSENT_VIEW);
    Button* confirm = view->ConfirmButton();
    // Starts off, since the handler below runs only when the toggle changes; from then on the
    // button follows it.
    ConfirmButton::SetEnabled(confirm, false);
    view->AcknowledgmentToggle()->OnValueChanged.Subscribe(
        this, [confirm](bool isOn) { ConfirmButton::SetEnabled(confirm, isOn); });
    confirm->OnClick.Subscribe(this, [this] { OnConsentGiven.Raise(); });
}

} // namespace Quillby
