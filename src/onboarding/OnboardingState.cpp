/*
 * Runs onboarding one step at a time: a GoTo method replaces the child held in subState and
 * subscribes the new child's events to the methods that lead on. Nothing about progress is stored
 * here, so decisions come from the account status and the network at the moment they are needed.
 * The way back travels along as an action, handed from step to step inside the subscribed lambdas.
 * Registering from the sign-in, or continuing without an account, passes the grown-up gate first.
 * The flow ends in the router, which opens home or the environment choice.
 */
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

// A device without an account may leave the sign-in, and so may a registered one with at least two
// learners. With one learner the count test 1 > 1 fails, and a guest fails both halves, so neither
// gets a back button from this rule.
bool MayLeaveSignIn()
{
    return Status() == UserStatus::Missing ||
           (Status() == UserStatus::Registered && Singleton::Get().Account().ProfileStore().GetProfilesCount() > 1);
}

} // namespace

void OnboardingState::Initialize(const std::optional<Args>& args)
{
    // Without arguments the default-constructed Args decide the first step.
    const Args entry = args.value_or(Args{});
    switch (entry.state) {
    case OnboardingStates::Welcome: GoToWelcome(); return;
    case OnboardingStates::Login: GoToLogin(entry.onBack); return;
    case OnboardingStates::AccountOverview: GoToAccountOverview(); return;
    case OnboardingStates::Register: GoToRegister(entry.onBack); return;
    }
    // Reached only by a value that matches no case above, such as a number cast to the enum, since
    // each case returns.
    throw OutOfRangeException(Format("There is no onboarding step {0}.", static_cast<int>(entry.state)), "state");
}

// The order of the tests matters. A device without an account gets the welcome even when offline.
// Any other that is online but not logged in must sign in, guests included, so a guest reaches the
// registration here only when offline or logged in. What remains for the last branch is a
// registered account that is offline and not logged in.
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
    else if (network.isLoggedIn)
        // A session that the server confirmed, a new account's among them, is never asked to sign in again.
        GoToGateAndContinue();
    else
        GoToLogin(BackToWelcome());
}

// Both the sign-in and the registration get a way back to the welcome, while the Clever button
// leaves the app for a web address and keeps this child in place.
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

void OnboardingState::GoToLogin(const WayBack& onBack, bool alwaysShowBack)
{
    // Clearing the mark here means that the next account overview sets it afresh for whoever signs
    // in.
    Preferences::DeleteKey(OnboardingDefines::HAS_SHOWN_OVERVIEW);
    // Without onBack there is no button, whatever alwaysShowBack says. With it, either
    // alwaysShowBack or MayLeaveSignIn must also agree.
    auto* login = OverwriteChild<LoginState>(
        subState, LoginState::Args{.includeBackButton = onBack && (alwaysShowBack || MayLeaveSignIn()),
                                   .includeRegistrationButton = true,
                                   .onBack = onBack.value_or(Action{})});
    // A denied gate must leave something on screen.
    const Action onDenied =
        onBack && *onBack ? *onBack : Action{[this, onBack, alwaysShowBack] { GoToLogin(onBack, alwaysShowBack); }};
    // The lambdas hold copies of onBack and onDenied, because the references passed to this method
    // are gone by the time a button is pressed.
    login->OnRegister.Subscribe(this, [this, onBack, alwaysShowBack, onDenied] {
        GoToParentGate([this, onBack, alwaysShowBack] { GoToRegisterFromLogin(onBack, alwaysShowBack); }, onDenied);
    });
    login->OnConsentGiven.Subscribe(this, &OnboardingState::GoToAccountOverview);
}

// The way back is optional, but the link to the sign-in is always wired, and returning from there
// calls this method again with the same onBack, so the original route survives the detour.
void OnboardingState::GoToRegister(const WayBack& onBack, const RegistrationController::Draft& draft)
{
    auto* registration = ShowRegistration(onBack.has_value(), draft);
    if (onBack && *onBack)
        registration->OnBack.Subscribe(this, *onBack);
    // The sign-in that its link opens leads back to it, whoever is stored, with what had been typed.
    registration->OnSignIn.Subscribe(this, [this, onBack, registration] {
        // The typed text is read before GoToLogin replaces the registration, whose fields could
        // not be asked afterwards.
        GoToLogin([this, onBack, typed = registration->Typed()] { GoToRegister(onBack, typed); }, true);
    });
}

// Here the back button and the sign-in link do the same thing: both reopen the sign-in this
// registration came from, with its own way back and button rule unchanged.
void OnboardingState::GoToRegisterFromLogin(const WayBack& onBack, bool alwaysShowBack)
{
    auto* registration = ShowRegistration(true);
    const auto backToLogin = [this, onBack, alwaysShowBack] { GoToLogin(onBack, alwaysShowBack); };
    registration->OnBack.Subscribe(this, backToLogin);
    registration->OnSignIn.Subscribe(this, backToLogin);
}

// Wires what both kinds of registration share, skipping and success. The caller adds OnBack and
// OnSignIn to the returned controller, which stays usable only until the next step takes its place
// in subState.
RegistrationController* OnboardingState::ShowRegistration(bool includeBackButton,
                                                          const RegistrationController::Draft& draft)
{
    // Only a guest has anything to skip to, and one who returns has no other way back to their learner.
    const RegistrationController::Args args{
        .includeBackButton = includeBackButton, .includeSkipButton = Status() == UserStatus::Guest, .draft = draft};
    auto* registration = OverwriteChild<RegistrationController>(subState, args);
    registration->OnSkip.Subscribe(this, &OnboardingState::GoToAccountOverview);
    registration->OnRegistered.Subscribe(this, &OnboardingState::GoToGateAndContinue);
    return registration;
}

// Without an account there is no home to open, so continuing from the welcome leads through the
// gate to the registration. With one, guest or registered, the router takes over.
void OnboardingState::GoToAccountOverview()
{
    if (Status() == UserStatus::Missing)
        GoToGateAndContinue();
    else
        Singleton::Get().Router().GoToHomeWithOverview();
}

void OnboardingState::GoToGateAndContinue()
{
    // The status is read when the gate is accepted, not when it opens. Only a registered account
    // goes on to GoToAccountOverview, which therefore opens home and cannot lead round to this
    // gate again.
    const auto carryOn = [this] {
        if (Status() == UserStatus::Registered)
            GoToAccountOverview();
        else
            GoToRegister(BackToWelcome());
    };
    // Once there is an account, the welcome would only lead back to this gate.
    const Action onDenied = Status() == UserStatus::Missing
                                ? BackToWelcome()
                                : Action{[] { Singleton::Get().Router().GoToEnvironmentSelect(); }};
    GoToParentGate(carryOn, onDenied);
}

// Callers must pass an onBack that can be called, since it is invoked unchecked. That is why
// GoToLogin swaps an empty one for a return to the sign-in.
void OnboardingState::GoToParentGate(const Action& onSuccess, const Action& onBack)
{
    auto* gate = OverwriteChild<ParentsGateController>(subState);
    gate->OnAccepted.Subscribe(this, onSuccess);
    // The way back may end in a router call instead of a new child in subState, so the gate is
    // removed explicitly.
    gate->OnDenied.Subscribe(this, [gate, onBack] {
        onBack();
        DestroyObjectOf(gate);
    });
}

// Leads through GoToWelcome and not straight to ShowWelcome, so the account and the session are
// judged again. A guest stored in the meantime is sent to the sign-in or the registration instead.
Action OnboardingState::BackToWelcome()
{
    return [this] { GoToWelcome(); };
}

} // namespace Quillby
