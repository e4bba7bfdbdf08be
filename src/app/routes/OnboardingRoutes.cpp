/*
 * Opens onboarding, with or without arguments, and the login; neither needs a stored account.
 */
#include "app/routes/Routing.h"
#include "onboarding/OnboardingState.h"
#include "onboarding/signin/LoginState.h"

namespace Quillby {

void Router::GoToOnboarding(std::optional<OnboardingStateArgs> args)
{
    GoToState<OnboardingState>(std::move(args));
}

void Router::GoToLogin(LoginStateArgs args)
{
    GoToState<LoginState>(std::move(args));
}

} // namespace Quillby
