#pragma once

#include "core/router/ScreenArgs.h"
#include "onboarding/registration/RegistrationController.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// A family's way in: the welcome carousel, the sign-in, the registration and the grown-up gate between them, one at a
/// time, until home opens with the learner picker. It keeps nothing, so every step decides from the account as it is.
class OnboardingState : public HierarchyBehaviour {
    Q_OBJECT

public:
    using Args = OnboardingStateArgs;

    /// Throws OutOfRangeException for an unknown entry step.
    void Initialize(const std::optional<Args>& args);

private:
    /// Where a step's back button leads. Without a value there is no such button; an empty action leads nowhere.
    using WayBack = std::optional<Action>;

    Task<> GoToWelcome();
    void ShowWelcome();
    /// `alwaysShowBack` shows the back button whoever is stored; otherwise only where MayLeaveSignIn allows it.
    void GoToLogin(const WayBack& onBack, bool alwaysShowBack = false);
    /// `draft` is what the grown-up had typed before they looked at the sign-in.
    void GoToRegister(const WayBack& onBack, const RegistrationController::Draft& draft = {});
    void GoToRegisterFromLogin(const WayBack& onBack, bool alwaysShowBack);
    RegistrationController* ShowRegistration(bool includeBackButton, const RegistrationController::Draft& draft = {});
    void GoToAccountOverview();
    void GoToParentGate(const Action& onSuccess, const Action& onBack);
    void GoToGateAndContinue();
    Action BackToWelcome();

    QPointer<Behaviour> subState;
};

} // namespace Quillby
