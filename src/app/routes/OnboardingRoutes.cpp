#include "app/routes/Routing.h"

namespace Quillby {

void Router::GoToOnboarding(std::optional<OnboardingStateArgs> /*args*/)
{
    LogMissingScreen("OnboardingState");
}

void Router::GoToLogin(LoginStateArgs /*args*/)
{
    LogMissingScreen("LoginState");
}

} // namespace Quillby
