#include "onboarding/OnboardingState.h"

#include "core/connectivity/NetworkManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/device/Preferences.h"
#include "engine/device/UrlOpener.h"
#include "learners/account/AccountManager.h"
#include "onboarding/OnboardingDefines.h"
#include "onboarding/registration/RegistrationController.h"
#include "onboarding/signin/LoginState.h"
#include "onboarding/welcome/WelcomeController.h"
#include "screens/gate/ParentsGateController.h"

namespace Quillby {
namespace {

UserStatus Status()
{
    return Singleton::Get().Account().GetUserStatus();
}

bool MayLeaveSignIn()
{
    return Status() == UserStatus::Missing ||
           (Status() == UserStatus::Registered && Singleton::Get().Account().ProfileStore().GetProfilesCount() > 1);
}

} // namespace

void OnboardingState::Initialize(const std::optional<Args>& args)
{
    const Args entry = args.value_or(Args{});
    switch (entry.state) {
    case OnboardingStates::Welcome: GoToWelcome(); return;
    case OnboardingStates::Login: GoToLogin(entry.onBack); return;
    case OnboardingStates::AccountOverview: GoToAccountOverview(); return;
    case OnboardingStates::Register: GoToRegister(entry.onBack); return;
    }
    throw OutOfRangeException(Format("There is no onboarding step {0}.", static_cast<int>(entry.state)), "state");
}

Task<> OnboardingState::GoToWelcome()
{
    NetworkManager& network = Singleton::Get().Network();
    const bool isOffline = co_await network.IsOffline();

    if (Status() == UserStatus::Missing)
        ShowWelcome();
    else if (!isOffline && !network.isLoggedIn)
        GoToLogin(std::nullopt);
    else if (Status() == UserStatus::Guest)
        GoToRegister(std::nullopt);
    else
        GoToLogin(BackToWelcome());
}

void OnboardingState::ShowWelcome()
{
    auto* welcome = OverwriteChild<WelcomeController>(subState);
    welcome->OnLogin.Subscribe(this, [this] { GoToLogin(BackToWelcome()); });
    welcome->OnAccountCreate.Subscribe(this, [this] { GoToRegister(BackToWelcome()); });
    welcome->OnCleverLogin.Subscribe(this,
                                     [] { UrlOpener::Open(Singleton::Get().Router().UrlConfig().CleverAuthUrl()); });
    welcome->OnContinue.Subscribe(this, &OnboardingState::GoToAccountOverview);
    welcome->OnReturnClicked.Subscribe(this, [] { Singleton::Get().Router().GoToEnvironmentSelect(); });
}

void OnboardingState::GoToLogin(const WayBack& onBack)
{
    Preferences::DeleteKey(OnboardingDefines::HAS_SHOWN_OVERVIEW);
    auto* login = OverwriteChild<LoginState>(subState, LoginState::Args{.includeBackButton = onBack && MayLeaveSignIn(),
                                                                        .includeRegistrationButton = true,
                                                                        .onBack = onBack.value_or(Action{})});
    // A denied gate must leave something on screen.
    const Action onDenied = onBack && *onBack ? *onBack : Action{[this, onBack] { GoToLogin(onBack); }};
    login->OnRegister.Subscribe(this, [this, onBack, onDenied] {
        GoToParentGate([this, onBack] { GoToRegisterFromLogin(onBack); }, onDenied);
    });
    login->OnConsentGiven.Subscribe(this, &OnboardingState::GoToAccountOverview);
}

void OnboardingState::GoToRegister(const WayBack& onBack)
{
    auto* registration = ShowRegistration(onBack.has_value(), onBack);
    if (onBack && *onBack)
        registration->OnBack.Subscribe(this, *onBack);
}

void OnboardingState::GoToRegisterFromLogin(const WayBack& onBack)
{
    ShowRegistration(true, onBack)->OnBack.Subscribe(this, [this, onBack] { GoToLogin(onBack); });
}

RegistrationController* OnboardingState::ShowRegistration(bool includeBackButton, const WayBack& loginBack)
{
    // Only a guest has anything to skip to, and one who returns has no other way back to their learner.
    const RegistrationController::Args args{.includeBackButton = includeBackButton,
                                            .includeSkipButton = Status() == UserStatus::Guest};
    auto* registration = OverwriteChild<RegistrationController>(subState, args);
    registration->OnSkip.Subscribe(this, &OnboardingState::GoToAccountOverview);
    registration->OnRegistered.Subscribe(this, &OnboardingState::GoToGateAndContinue);
    registration->OnSignIn.Subscribe(this, [this, loginBack] { GoToLogin(loginBack); });
    return registration;
}

void OnboardingState::GoToAccountOverview()
{
    if (Status() == UserStatus::Missing)
        GoToGateAndContinue();
    else
        Singleton::Get().Router().GoToHomeWithOverview();
}

void OnboardingState::GoToGateAndContinue()
{
    const auto carryOn = [this] {
        if (Status() == UserStatus::Registered)
            GoToAccountOverview();
        else
            GoToRegister(BackToWelcome());
    };
    GoToParentGate(carryOn, BackToWelcome());
}

void OnboardingState::GoToParentGate(const Action& onSuccess, const Action& onBack)
{
    auto* gate = OverwriteChild<ParentsGateController>(subState);
    gate->OnAccepted.Subscribe(this, onSuccess);
    gate->OnDenied.Subscribe(this, [gate, onBack] {
        onBack();
        DestroyObjectOf(gate);
    });
}

Action OnboardingState::BackToWelcome()
{
    return [this] { GoToWelcome(); };
}

} // namespace Quillby
