/*
 * Takes families and guests through sign-in, registration, the grown-ups' gate, consent and the
 * account overview, the way a user would with taps and keys. Each test first prepares what the
 * backend or the device already knows, then launches the app and follows one path with its
 * detours. The detours matter as much as the goal: going back, being refused or closing a dialog
 * must lead to the right screen and keep what was typed. Later checks often depend on earlier
 * steps of the same test, so the order of the taps is part of what is tested.
 */
#include "core/connectivity/NetworkManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/base/Errors.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Preferences.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/InputField.h"
#include "learners/account/AccountManager.h"
#include "onboarding/OnboardingDefines.h"
#include "onboarding/environment/EnvironmentSelectState.h"
#include "onboarding/overview/AccountOverviewController.h"
#include "onboarding/registration/RegistrationController.h"
#include "onboarding/signin/LoginState.h"
#include "screens/gate/ParentsGateController.h"
#include "support/Journey.h"

namespace Quillby {
namespace {

class FamilySignIn : public Journey {
protected:
    static AccountManager& Account() { return Singleton::Get().Account(); }
    // Waits until the field exists and looks it up on each call, so callers need not hold a
    // pointer across a change of screen.
    static InputField* Field(const QString& name) { return WaitFor(name)->GetComponent<InputField>(); }
    static bool CanSubmit() { return WaitFor("SubmitButton")->GetComponent<Selectable>()->IsInteractable(); }

    // Submits with Return from the last field and does not wait for the outcome, because that
    // differs by test: an error dialog for a taken address, the grown-ups' gate for a free one.
    static void Register(const QString& email)
    {
        Fill("EmailField", email);
        Fill("PasswordField", PASSWORD);
        Fill("CopyPasswordField", PASSWORD);
        Driver::PressKey(Qt::Key_Return);
    }

    static void LaunchAtHome()
    {
        Launch();
        Tap("At home");
    }
};

TEST_F(FamilySignIn, AWrongPasswordIsExplainedAndTheRightOneSignsIn)
{
    GivenFamily({{.name = "Mia"}, {.name = "Leo"}});
    LaunchAtHome();
    // Set by hand so that its absence below proves that the way to the sign-in removes it, and not
    // merely that it was never there.
    Preferences::SetInt(OnboardingDefines::HAS_SHOWN_OVERVIEW, 1);
    Tap("Yes");
    Fill("EmailField", EMAIL);
    EXPECT_FALSE(Preferences::HasKey(OnboardingDefines::HAS_SHOWN_OVERVIEW));
    EXPECT_FALSE(CanSubmit());
    // Typing goes to the field that has the focus, so the next line reaches the password field
    // only if Tab moves on from the email field.
    Driver::PressKey(Qt::Key_Tab);
    Driver::Type("not-the-password");
    ScreenshotEveryShape("sign-in");

    // Has to come before the key press, since the refused sign-in is a failed request that this
    // test brings about on purpose.
    AllowFailedRequests();
    Driver::PressKey(Qt::Key_Return);
    WaitFor("That email address and password don't match. Please check them and try again.");
    Tap("OK");
    EXPECT_EQ(Field("EmailField")->Text(), EMAIL);
    EXPECT_EQ(Field("PasswordField")->Text(), "not-the-password");
    Tap("TogglePassword");
    EXPECT_EQ(Field("PasswordField")->GetContentType(), InputField::Standard);

    // Emptied first, so that the pasted password does not join the wrong one that the form has
    // kept.
    Fill("PasswordField", "");
    Clipboard::SetText(PASSWORD);
    Driver::PressKey(Qt::Key_V, Qt::ControlModifier);
    Tap("SubmitButton");
    WaitFor("Mia");
    WaitFor("Leo");
}

TEST_F(FamilySignIn, AForgottenPasswordIsAskedForAndTheFormKeepsItsTexts)
{
    GivenFamily({{}});
    LaunchAtHome();
    Tap("LoginButton");
    // Differs from the address used for the reset, so the check at the end can tell whether the
    // sign-in form kept its own text or took over the other.
    Fill("EmailField", "typed@example.com");
    Tap("Forgot your password?");
    Tap("EmailField");
    // Pressed before an address is typed here. The count of exactly one request below shows that
    // this early press sent nothing.
    Driver::PressKey(Qt::Key_Return);
    Driver::Type(EMAIL);
    ScreenshotEveryShape("forgotten-password");
    Driver::PressKey(Qt::Key_Return);
    WaitFor("Check your email");
    Tap("OK");

    EXPECT_EQ(QDir(backend.DataFolder() + "/mail").entryList(QDir::Files).size(), 1);
    EXPECT_EQ(backend.Requests("POST /api/v1/users/password").size(), 1);
    EXPECT_EQ(Field("EmailField")->Text(), "typed@example.com");
    Tap("BackButton");
    WaitFor("GuestButton");
}

TEST_F(FamilySignIn, RegistrationNeedsALongPasswordTwiceAndAFreeAddress)
{
    // Collects the links that the app opens, so the test can compare them; it has to live as long
    // as links may be tapped.
    const RecordingUrlOpener browser;
    GivenFamily({{}});
    LaunchAtHome();
    Tap("Create an account");
    EXPECT_FALSE(CanSubmit());
    EXPECT_FALSE(Driver::Find("SkipButton"));
    ScreenshotEveryShape("registration");

    Fill("EmailField", EMAIL);
    // "12345" twice matches but is too short, "123456" with "123457" is long enough but differs,
    // and "123456" twice passes.
    for (const auto& [password, copy, isValid] :
         {std::tuple{"12345", "12345", false}, {"123456", "123457", false}, {"123456", "123456", true}}) {
        // The copy is filled before the password, so the form has to judge the pair again when the
        // first field changes, not only when the copy does.
        Fill("CopyPasswordField", copy);
        Fill("PasswordField", password);
        EXPECT_EQ(CanSubmit(), isValid) << password << ' ' << copy;
        // The two must differ, so the hint shows exactly while the pair is invalid, even for the
        // six-character password whose copy is wrong.
        EXPECT_NE(Sees("6 characters"), isValid);
    }
    // A press that could only fail is not offered.
    Fill("EmailField", "  ");
    // The passwords are still the valid pair from the last row, so the blank address alone must
    // disable the button.
    EXPECT_FALSE(CanSubmit());

    Tap("Terms of Service");
    WaitFor<ParentsGateController>();
    Tap("BackButton");
    Tap("Privacy Policy");
    PassGate();
    // A single entry proves two things: the refused gate did not open the terms, and the passed
    // one opened the privacy policy.
    EXPECT_EQ(browser.urls, QStringList{Singleton::Get().Router().UrlConfig().privacyPolicyUrl});

    AllowFailedRequests();
    Register(EMAIL);
    WaitFor("That email address already has an account. Try signing in instead.");
    // Typed with the dialog in front; the letters must not reach the field that had the focus,
    // which the check of the copy field confirms.
    Driver::Type("XYZ");
    Driver::PressKey(Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(Sees("already has an account"));
    EXPECT_EQ(Field("CopyPasswordField")->Text(), PASSWORD) << "Typed while the dialog was open";

    Tap("SignInButton");
    WaitFor<LoginState>();
    Tap("BackButton");
    EXPECT_EQ(Field("EmailField")->Text(), EMAIL) << "Kept while the sign-in was looked at";
    EXPECT_EQ(Field("CopyPasswordField")->Text(), PASSWORD);
    Tap("BackButton");
    WaitFor("GuestButton");
}

TEST_F(FamilySignIn, AReturningGuestCanCarryOnOrRegisterAndKeepsTheLearner)
{
    GivenGuest({{.name = "Mia"}});
    LaunchAtHome();
    WaitFor<RegistrationController>();
    // For a guest with a learner the registration is the first screen after the choice of place,
    // and it offers no way back.
    EXPECT_FALSE(Driver::Find("BackButton"));
    ScreenshotEveryShape("registration-guest");

    // The sign-in leads back to the registration that opened it, and so does a gate denied on the way from it.
    Tap("I already have an account");
    Tap("BackButton");
    Tap("I already have an account");
    Tap("Create an account");
    WaitFor<ParentsGateController>();
    Tap("BackButton");
    WaitFor<RegistrationController>();
    Tap("I already have an account");
    Tap("Create an account");
    PassGate();
    Tap("Carry on as a guest");
    WaitFor("Mia");

    // As from the account tab of the grown-ups' area.
    int timesBack = 0;
    // The callback only counts and does not change the screen. Of the two taps on Back, the first
    // leaves the sign-in for the registration and the second runs the callback, hence a count of
    // 1. The form is still open afterwards, so it can be filled in next.
    Singleton::Get().Router().GoToOnboarding(OnboardingStateArgs{OnboardingStates::Register, [&] { ++timesBack; }});
    Tap("I already have an account");
    Tap("BackButton");
    Tap("BackButton");
    EXPECT_EQ(timesBack, 1);
    Register(EMAIL);
    PassGate();
    // The guest's learner is now found under the new account, so registering has carried it over.
    WaitFor("Mia");
    EXPECT_TRUE(Account().UserLoggedIn());
}

TEST_F(FamilySignIn, ANewAccountIsNeverAskedToSignIn)
{
    LaunchAtHome();
    Tap("Create an account");
    Register(EMAIL);
    // The first tap counts, while the wait for the registration still fades.
    const QPointer gate = WaitFor<ParentsGateController>();
    Driver::Tap(Driver::Find("BackButton"));
    // The pointer turns null once the gate is destroyed, so the check below demands that the gate
    // is gone within these two steps.
    Driver::Step(2);
    EXPECT_FALSE(gate);
    WaitFor<EnvironmentSelectState>();
    EXPECT_FALSE(Driver::Find<LoginState>());

    // The account exists although the gate was refused, so choosing home again must lead back to
    // the gate and not to the sign-in.
    Tap("At home");
    WaitFor<ParentsGateController>();
    EXPECT_FALSE(Driver::Find<LoginState>());
    PassGate();
    WaitFor("NameField");
    EXPECT_TRUE(Account().UserLoggedIn());
}

TEST_F(FamilySignIn, ASessionThatWasNotConfirmedMustSignInAgain)
{
    GivenSignedInFamily({{.name = "Mia"}, {.name = "Leo"}});
    Launch();
    Router& router = Singleton::Get().Router();
    // A confirmed session goes on behind the gate.
    for (const bool isConfirmed : {true, false}) {
        // The same call to the router follows in both passes, so this flag alone decides between
        // the gate and a sign-in without a Back button.
        Singleton::Get().Network().isLoggedIn = isConfirmed;
        router.GoToOnboarding();
        Settle();
        if (isConfirmed) {
            WaitFor<ParentsGateController>();
            EXPECT_FALSE(Driver::Find<LoginState>());
        } else {
            WaitFor<LoginState>();
            EXPECT_FALSE(Driver::Find("BackButton"));
        }
    }
    // A state that the router does not know must raise an exception rather than open some default
    // screen.
    EXPECT_THROW(router.GoToOnboarding(OnboardingStateArgs{static_cast<OnboardingStates>(7)}), OutOfRangeException);
}

TEST_F(FamilySignIn, ConsentIsGivenOnlyOnceItIsTicked)
{
    Launch();
    Singleton::Get().Router().GoToLogin({});
    auto* login = WaitFor<LoginState>();
    int consents = 0;
    login->OnConsentGiven.Subscribe(login, [&] { ++consents; });
    login->GoToWhatsNew();
    ScreenshotEveryShape("whats-new");
    Tap("ContinueButton");

    Driver::Tap(WaitFor("ConfirmButton"));
    // The press before the tick must neither give consent now nor be remembered: after the tick
    // and a second press the count is 1, not 2.
    EXPECT_EQ(consents, 0);
    Tap("ConsentToggle");
    ScreenshotEveryShape("consent");
    Tap("ConfirmButton");
    EXPECT_EQ(consents, 1);
}

TEST_F(FamilySignIn, TheOverviewShowsEveryLearnerWithTheirSteps)
{
    const RecordingUrlOpener browser;
    const QStringList reading = ItemsOf("MoonbeamDefinition");
    // Keeps the items of units 1 and 2 only, which the overview is expected to show as "Step 2"; a
    // learner with nothing completed shows "Step 0".
    const QStringList twoSteps = reading.filter(QRegularExpression("_Unit_[12]_"));
    // The name carries a markup tag and a placeholder, and the overview has to show both as plain
    // characters.
    GivenSignedInFamily({{.name = "Zoë <b>{0}", .course = CoursePreference::Mbm, .completed = twoSteps},
                         {.name = "Gone"},
                         {.name = "Leo"}});
    Launch();
    // Puts a null among the profiles before the overview is built, so the overview has to get past
    // it and still show the others.
    Account().ProfileStore().OverrideProfile(1, nullptr);
    auto* overview =
        SceneObjectExtensions::CreateChild<AccountOverviewController>(Scene::Stage(), OverviewStatus::None);
    // Removes the screen that the launch opened, so the texts and taps below can only meet the
    // overview.
    DestroyObjectOf(Singleton::Get().Router().State());
    int selections = 0;
    overview->OnProfileSelected.Subscribe(overview, [&] { ++selections; });

    for (const char* text : {"Play as Zoë <b>{0}", "Moonbeam", "Step 2", "Just starting", "Step 0", EMAIL})
        WaitFor(text);
    ScreenshotEveryShape("account-overview");
    Tap("Play as Leo");
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(ActiveLearner()->name, "Leo");

    Tap("Call us");
    WaitFor<ParentsGateController>();
    Tap("BackButton");
    Tap("Email us");
    PassGate();
    // The call was refused at the gate and the email let through, so one link is expected, and it
    // must be the mail one.
    ASSERT_EQ(browser.urls.size(), 1);
    EXPECT_TRUE(browser.urls.first().startsWith("mailto:"));
}

} // namespace
} // namespace Quillby
