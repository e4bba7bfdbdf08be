/*
 * Opens the environment selection and the school login without asking for a stored account, as
 * GoToAccountState itself falls back on the former when there is none.
 */
#include "app/routes/Routing.h"
#include "onboarding/environment/EnvironmentSelectState.h"
#include "onboarding/school/SchoolOnboardingState.h"

namespace Quillby {

void Router::GoToEnvironmentSelect(EnvironmentSelectStateArgs args)
{
    GoToState<EnvironmentSelectState>(args);
}

void Router::GoToSchoolLogin(SchoolOnboardingStateArgs args)
{
    GoToState<SchoolOnboardingState>(args);
}

} // namespace Quillby
