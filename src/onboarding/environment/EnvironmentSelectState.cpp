/*
 * Shows the environment choice and sends the family to onboarding or to the school sign-in through
 * the router. The handlers are free functions, as they need nothing from the state and work only
 * on the shared singletons.
 */
#include "onboarding/environment/EnvironmentSelectState.h"

#include "core/connectivity/NetworkManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "learners/account/AccountManager.h"
#include "onboarding/environment/EnvironmentSelectController.h"

namespace Quillby {
namespace {

void GoToHomeLogin()
{
    // A school session that timed out leaves the device marked as a school's.
    Singleton::Get().Account().SetSchoolFlag(false);
    // The stored flag and the running session's flag are separate, so both are cleared before
    // onboarding opens.
    Singleton::Get().Network().isSchoolLogin = false;
    Singleton::Get().Router().GoToOnboarding();
}

void GoToSchoolLogin()
{
    Singleton::Get().Router().GoToSchoolLogin();
}

} // namespace

void EnvironmentSelectState::Initialize(Args /*args*/)
{
    auto* controller = OverwriteChild<EnvironmentSelectController>(subState);
    controller->OnHomeEnvironmentSelect.Subscribe(this, GoToHomeLogin);
    controller->OnSchoolEnvironmentSelect.Subscribe(this, GoToSchoolLogin);
}

} // namespace Quillby
