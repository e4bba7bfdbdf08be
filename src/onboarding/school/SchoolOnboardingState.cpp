/*
 * Puts the school sign-in form on screen and gives its three events their destinations: a profile,
 * the browser, or the environment choice. The handlers are free functions, as they work only on
 * global services and not on this object.
 */
#include "onboarding/school/SchoolOnboardingState.h"

#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/device/UrlOpener.h"
#include "learners/account/AccountManager.h"
#include "learners/account/UserActivityChecker.h"
#include "onboarding/school/SchoolLoginController.h"

namespace Quillby {
namespace {

void UserLoggedIn()
{
    UserActivityChecker::Initialize(UserActivityChecker::DEFAULT_LOGOUT_TIME);
    Singleton::Get().Router().ActivateProfileAndRedirect(0);
}

void GoToGoogleClassLogin()
{
    UrlOpener::Open(Singleton::Get().Router().UrlConfig().GoogleAuthUrl());
}

// Takes back the flag that Initialize set, before the router leaves this screen.
void NavigateBack()
{
    Singleton::Get().Account().SetSchoolFlag(false);
    Singleton::Get().Router().GoToEnvironmentSelect();
}

} // namespace

void SchoolOnboardingState::Initialize(Args /*args*/)
{
    // Any earlier checker ends here; UserLoggedIn starts one again after sign-in.
    UserActivityChecker::DestroyUserActivityChecker();
    Singleton::Get().Account().SetSchoolFlag(true);

    auto* controller = OverwriteChild<SchoolLoginController>(subState);
    controller->OnLogin.Subscribe(this, UserLoggedIn);
    controller->OnGoogleLogin.Subscribe(this, GoToGoogleClassLogin);
    controller->OnBack.Subscribe(this, NavigateBack);
}

} // namespace Quillby
