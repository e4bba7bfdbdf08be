#pragma once

#include "core/router/ScreenArgs.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The family's sign-in. It only reports; its owner decides where each event leads.
class LoginState : public HierarchyBehaviour {
    Q_OBJECT

public:
    using Args = LoginStateArgs;

    /// The family is signed in.
    Event<> OnConsentGiven;
    Event<> OnSkip;
    Event<> OnRegister;
    Event<> OnBack;

    /// The form alone, without back, registration or skip.
    void Initialize() { ShowForm({}); }
    /// Also marks the device as a family's.
    void Initialize(const Args& args);

    // Two steps that an owner may show in the form's place: the news leads to the consent, and that to OnConsentGiven.
    void GoToWhatsNew();
    void GoToConsent();

private:
    void ShowForm(const Args& args);

    QPointer<Behaviour> subState;
};

} // namespace Quillby
