/*
 * Walks through the part of the app meant for grown-ups by tapping and typing as a user would,
 * then checks the screen, the account stores, the clipboard, the recorded addresses and the
 * requests the backend received. A test sets up an account, launches, asks the router for a tab
 * and answers the birth-year gate, in that order, because the gate stands between the router and
 * the tabs. The first fixture holds these steps, and a recorder shows which addresses the app
 * tried to open. A second fixture builds on it for the downloads of one unit.
 */
#include "activities/host/ActivityView.h"
#include "content/ContentManager.h"
#include "content/downloads/DownloadContent.h"
#include "content/downloads/DownloadTasks.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/device/Clipboard.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Preferences.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/InputField.h"
#include "learners/account/AccountManager.h"
#include "onboarding/OnboardingState.h"
#include "onboarding/school/SchoolOnboardingState.h"
#include "parents/ParentsState.h"
#include "parents/content/LessonIcon.h"
#include "parents/profiles/ParentsDashboardProfilesView.h"
#include "screens/gate/ParentsGateController.h"
#include "screens/home/HomeState.h"
#include "screens/video/VideoPlayerState.h"
#include "screens/world/WorldState.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using testing::IsEmpty;
using Tab = DashboardSubStates;

// Shared steps for tests that start outside the gate and end up on one of the tabs.
class ParentsArea : public Journey {
protected:
    static AccountManager& Account() { return Singleton::Get().Account(); }
    static const AppUrlConfig& Links() { return Singleton::Get().Router().UrlConfig(); }

    // Without arguments the family has one learner, Mia, on the Abc course. The account is
    // prepared before the launch, so the app starts with it already signed in.
    void LaunchFamily(const QList<Learner>& learners = {{.name = "Mia", .course = CoursePreference::Abc}})
    {
        GivenSignedInFamily(learners);
        Launch();
    }

    // Answers the gate with a fixed birth year and returns once the gate is gone, so that a later
    // look-up cannot hit its controls. It expects a gate to appear and fails if none does, which
    // is how the tests prove that a way in is gated. The ASSERT ends only this helper, not the
    // test that called it.
    static void PassGate()
    {
        // A QPointer turns null when its object is destroyed, which is what the wait below looks
        // for. A plain pointer would keep its old value.
        const QPointer gate = WaitFor<ParentsGateController>();
        Fill("BirthYear", "1985");
        Tap("ContinueButton");
        ASSERT_TRUE(Driver::StepUntil([&] { return !gate; }));
    }

    // Goes through the router, so it works from whichever screen is showing. Each call expects to
    // meet the gate again, even when the gate was passed earlier in the same test.
    static void Open(Tab tab)
    {
        Singleton::Get().Router().GoToParents(tab);
        PassGate();
    }

    /// Taps a control of one card or row, among several that have it.
    static void TapIn(const SceneObject* holder, const QString& name)
    {
        // The caller found `holder` before this wait, so the card or row has to outlive it. The
        // control inside is looked up afterwards.
        Settle();
        Driver::Tap(holder->Find(name));
    }

    // Finds the learner's name on screen and climbs from it to the card around it. This only tells
    // cards apart while the learners have different names.
    static SceneObject* CardOf(const QString& learner)
    {
        return WaitFor(learner)->GetComponentInParent<ProfileElement>()->Object();
    }

    // Collects the addresses instead of showing them, for as long as the test runs. Setting
    // `opens` to false plays a device on which nothing opens them.
    RecordingUrlOpener opener;
};

TEST_F(ParentsArea, EveryWayInBeginsAtTheGate)
{
    LaunchFamily();
    // Each tab is paired with a text to wait for as proof that it opened. `None` expects the same
    // text that the next test finds under HomeTab, so no choice of tab means the home tab.
    const QList<std::pair<Tab, QString>> tabs{
        {Tab::None, "Rate Quillby"},   {Tab::Account, "Change password"},   {Tab::Profiles, "Play as Mia"},
        {Tab::Help, "Device details"}, {Tab::Settings, "Background music"}, {Tab::Content, "Delete all"},
    };
    for (const auto& [tab, text] : tabs) {
        // Asks the router directly rather than through Open, to look at the moment between the
        // request and the answer: a second later the tabs must still be absent.
        Singleton::Get().Router().GoToParents(tab);
        Driver::Advance(1);
        EXPECT_FALSE(Driver::Find("ProfilesTab"));
        if (tab == Tab::None)
            ScreenshotEveryShape("parents-gate");
        PassGate();
        WaitFor(text);
        ScreenshotEveryShape(Format("parents-tab{0}", static_cast<int>(tab)));
    }

    // Leaves the area, comes back in by its button and meets the gate once more. Going back from
    // the gate leads home and not into the tabs.
    Tap("BackButton");
    Tap("ParentsButton");
    WaitFor<ParentsGateController>();
    Tap("BackButton");
    WaitFor<HomeState>();
}

TEST_F(ParentsArea, EveryLinkOutPassesTheGate)
{
    // The other journeys get the wide templates.
    Driver::Resize({1024, 768});
    LaunchFamily();
    Open(Tab::Home);
    // Follows the link twice. The first time it turns back at the gate, and nothing may have been
    // opened; the second time it passes, and exactly one address must have been.
    const auto expectGated = [&](const std::function<void()>& follow, const QString& url) {
        follow();
        WaitFor<ParentsGateController>();
        Tap("BackButton");
        EXPECT_THAT(opener.urls, IsEmpty());
        follow();
        PassGate();
        // Guards the takeFirst below, which needs an entry. Taking the address out empties the
        // list again, so the next call can start from the same check.
        ASSERT_EQ(opener.urls.size(), 1);
        // Only the beginning is compared, because the mail link goes on after the words given in
        // the table.
        EXPECT_TRUE(opener.urls.takeFirst().startsWith(url)) << url.toStdString();
    };
    // Each row holds the tab to tap, the text of the button and the start of the address it should
    // open.
    const QList<std::array<QString, 3>> buttons{
        {"HomeTab", "Rate Quillby", Links().androidStoreUrl},
        {"HomeTab", "How Quillby teaches", Links().learningProgramUrl},
        {"AccountTab", "Terms of Service", Links().termsUrl},
        {"AccountTab", "Privacy Policy", Links().privacyPolicyUrl},
        {"HelpTab", "Common questions", Links().faqsUrl},
        {"HelpTab", "Email", Links().SupportEmailUrl() + "Please%20write"},
        {"HelpTab", "Chat", Links().chatUrl},
        {"HelpTab", "Call", Links().TelUrl()},
    };
    for (const auto& [tab, button, url] : buttons) {
        Tap(tab);
        expectGated([&] { Tap(button); }, url);
    }
    EXPECT_TRUE(log.Contains("Analytics event: ReviewUs"));

    // Both legal links sit in one object, so they cannot be tapped by name. An offset of -80 from
    // its centre hits the terms and one of 80 the privacy policy.
    const auto tapLegalLine = [](float offset) {
        Driver::Tap(Driver::CentreOf(WaitFor("LegalLinks")) + Vector2{offset, 0});
    };
    expectGated([&] { tapLegalLine(-80); }, Links().termsUrl);
    expectGated([&] { tapLegalLine(80); }, Links().privacyPolicyUrl);

    // This link lies on a page below the tab. After the gate the reader must be back at the same
    // report, not at the start of the area.
    Tap("ProfilesTab");
    Tap("Progress");
    expectGated([] { Tap("About the courses"); }, Links().learningProgramUrl);
    EXPECT_TRUE(Sees("Mia's progress"));
}

// The gate is passed as usual and only the opening fails. The dialog then has to give the reader
// something to use by hand.
TEST_F(ParentsArea, ALinkThatNothingOpensShowsItsAddress)
{
    LaunchFamily();
    opener.opens = false;
    AllowError("Nothing on this device opens");
    Open(Tab::Help);
    Tap("Email");
    PassGate();
    WaitFor("This link didn't open");
    ScreenshotEveryShape("link-not-opened");
    // For a mail link, path() leaves out the scheme and the query, so what must be seen is the
    // bare address without the prepared message.
    EXPECT_TRUE(Sees(QUrl(Links().SupportEmailUrl()).path()));
    EXPECT_FALSE(Sees("Please%20write"));
    Tap("OK");
    EXPECT_FALSE(Sees("This link didn't open"));
    WaitFor("HelpTab");
}

TEST_F(ParentsArea, TheSmallerPagesOpenWithoutTheGateAndTheMusicChoiceIsKept)
{
    LaunchFamily();
    Open(Tab::Home);
    // No PassGate follows these taps. If one of the pages were gated, the next look-up would not
    // find its control.
    Tap("Credits");
    WaitFor("Instruments");
    ScreenshotEveryShape("parents-credits");
    Tap("BackButton");
    Tap("Contact us");
    Tap("Device details");
    Tap("Copy device details");
    ScreenshotEveryShape("parents-device");
    // Four lines end in a space and a break, and the user code closes the text with no break after
    // it.
    EXPECT_EQ(Clipboard::Text().count(" \n"), 4);
    EXPECT_TRUE(Clipboard::Text().endsWith("User Code: " + Account().UserStore().User()->legacyId));
    // The notice must still be there after 0.9 seconds and be gone after 0.9 + 1.3 = 2.2.
    Tap("Copy device details");
    Driver::Advance(0.9F);
    EXPECT_TRUE(Sees("Copied to the clipboard"));
    Driver::Advance(1.3F);
    EXPECT_FALSE(Sees("Copied to the clipboard"));
    // Leaves the page while the notice is still up, then lets its time run out with the page gone.
    Tap("Copy device details");
    Tap("BackButton");
    Driver::Advance(2);

    Tap("SettingsTab");
    // The music starts unmuted, so the first tap mutes it and the second brings it back. The
    // user's flag and the stored preference must agree each time; the preference is kept as text.
    for (const bool isMuted : {true, false}) {
        Tap("MusicSwitch");
        EXPECT_EQ(Account().UserStore().User()->muteBackgroundAudio, isMuted);
        EXPECT_EQ(Preferences::GetString("MuteBackgroundAudio"), isMuted ? "true" : "false");
    }
}

TEST_F(ParentsArea, ALearnerIsAddedEditedPlayedAsAndDeleted)
{
    LaunchFamily();
    Open(Tab::Profiles);
    // Refers to the store's own list, which has one learner here and is read at index 1 after the
    // second has been added.
    const auto& learners = Account().ProfileStore().Profiles();

    // The new learner gets the same name as the first on purpose, so only the index can show which
    // of the two is active.
    Tap("AddLearnerButton");
    Fill("NameField", "Mia");
    Tap("ConfirmButton");
    Tap("PickMbmButton");
    Tap("ContinueButton");
    WaitFor<WorldState>();
    EXPECT_EQ(Account().ProfileStore().ActiveProfileIndex(), 1) << "The new learner, not her older namesake";

    Open(Tab::Profiles);
    // Both cards say Mia now, so CardOf could not choose between them. The first card found
    // belongs to the learner at index 1, as the check of `learners[1]` below confirms.
    TapIn(Driver::Find<ProfileElement>()->Object(), "EditButton");
    Fill("NameField", "Ben");
    Tap("ConfirmButton");
    WaitFor("Play as Ben");
    EXPECT_EQ(learners[1]->name, "Ben");

    Tap("Play as Mia");
    WaitFor<HomeState>();
    EXPECT_EQ(ActiveLearner(), learners[0]);

    Open(Tab::Profiles);
    // The names differ again, so the card can be found by name. The button on the edit page only
    // asks, and the second tap confirms.
    TapIn(CardOf("Ben"), "EditButton");
    Tap("DeleteButton");
    Tap("Delete");
    WaitFor("Play as Mia");
    EXPECT_FALSE(Sees("Ben"));
    EXPECT_EQ(Account().ProfileStore().GetProfilesCount(), 1);

    // One card is left, so its edit button can be tapped by name. Offline, the form must not open
    // at all.
    GoOffline();
    Tap("EditButton");
    WaitFor("Try again");
    EXPECT_FALSE(Driver::Find("NameField"));
}

// Two learners leave room for one more, and the third takes it: the add button gives way to the
// note that the account is full.
TEST_F(ParentsArea, AThirdLearnerLeavesTheGateBehindAndFillsTheAccount)
{
    LaunchFamily({{.name = "Mia"}, {.name = "Ben"}});
    Open(Tab::Profiles);
    WaitFor("AddLearnerButton");
    EXPECT_FALSE(Driver::IsOnScreen(Driver::Find("FullNote")));

    Tap("AddLearnerButton");
    Fill("NameField", "Ava");
    Tap("ConfirmButton");
    // Continues without picking a course, unlike the test above, and lands in a first video
    // instead of on the map.
    Tap("ContinueButton");
    WaitFor<VideoPlayerState>();
    Tap("BackButton");
    WaitFor<HomeState>();
    EXPECT_FALSE(Driver::Find<ParentsState>()) << "Back from the new learner's first video leads past the gate";
    EXPECT_EQ(ActiveLearner()->name, "Ava");

    Open(Tab::Profiles);
    WaitFor("FullNote");
    ScreenshotEveryShape("parents-profiles-full");
    EXPECT_FALSE(Driver::Find("AddLearnerButton"));
}

TEST_F(ParentsArea, WithASingleCourseANewLearnerStartsItAtOnce)
{
    LaunchFamily();
    // The catalogue is cut down to one course before the tab opens. With nothing to choose from,
    // the map follows the name directly and no course is picked.
    ContentManager& content = Singleton::Get().Content();
    content.SetCourseDefinitions({content.GetDefinitionByType<MoonbeamDefinition>()});
    Open(Tab::Profiles);
    Tap("AddLearnerButton");
    Fill("NameField", "Mia");
    Tap("ConfirmButton");
    WaitFor<WorldState>();
    EXPECT_EQ(Account().ProfileStore().ActiveProfileIndex(), 1);
    EXPECT_EQ(ActiveLearner()->coursePreference, static_cast<int>(CoursePreference::Mbm));
}

TEST_F(ParentsArea, AResetClearsOneLearnersReportEvenWhenTheBackendIsAway)
{
    // Both learners get 45 finished items, so each report has something to reset.
    const QStringList completed = ItemsOf("ABCDefinition", 45);
    LaunchFamily(
        {{.name = "Mia", .completed = completed}, {.name = "Ben", .avatar = "avatar_bee", .completed = completed}});
    Open(Tab::Profiles);

    // Mia's reset goes through online. Ben's is confirmed after the connection is lost, when his
    // report is already on screen.
    for (const QString name : {"Mia", "Ben"}) {
        TapIn(CardOf(name), "ProgressButton");
        WaitFor("Each step teaches the names and sounds of a few letters.");
        ScreenshotEveryShape("parents-report");
        Tap("Reset progress");
        // Cancelling must leave the report alone: a reset takes the button away, so the second tap
        // on it would fail.
        Tap("Cancel");
        if (name == "Ben")
            GoOffline();
        Tap("Reset progress");
        Tap("Reset");
        Settle();
        EXPECT_FALSE(Sees("Each step teaches"));
        EXPECT_FALSE(Sees("Reset progress"));
        // The next card is back on the profiles tab. After Ben there is no further card to reach.
        if (name == "Mia")
            Tap("BackButton");
    }
    // Index 1 is Ben, whose progress is cleared on the device although his reset happened offline.
    // The single request below is therefore the one made for Mia.
    EXPECT_THAT(Account().ProfileStore().Profiles()[1]->activities, IsEmpty());
    EXPECT_EQ(backend.Requests("reset").size(), 1);
}

TEST_F(ParentsArea, AChangedPasswordSignsIn)
{
    constexpr auto NEW_PASSWORD = "slow-tortoise-9";
    LaunchFamily();
    Open(Tab::Account);
    WaitFor(EMAIL);
    Fill("NewPasswordField", NEW_PASSWORD);
    // A new password alone is not enough to save; the old one has to be given too.
    EXPECT_FALSE(WaitFor("SavePasswordButton")->GetComponent<Selectable>()->IsInteractable());

    AllowFailedRequests();
    Fill("OldPasswordField", "not-the-password");
    Tap("Save");
    WaitFor("That didn't work");
    // These keys arrive while the dialog covers the form. Return must close the dialog, and the
    // letters must not reach the field below, which is checked after it.
    Driver::Type("XYZ");
    Driver::PressKey(Qt::Key_Return);
    WaitFor("Change Unsuccessful!");
    EXPECT_FALSE(Sees("That didn't work"));
    EXPECT_EQ(WaitFor("OldPasswordField")->GetComponent<InputField>()->Text(), "not-the-password")
        << "Typed while the dialog was open";
    // Only the old password is typed again. The new one is still in its field from before the
    // refusal.
    Fill("OldPasswordField", PASSWORD);
    Tap("Save");
    WaitFor("Change Successful!");
    ScreenshotEveryShape("parents-password");
    EXPECT_FALSE(WaitFor("SavePasswordButton")->GetComponent<Selectable>()->IsInteractable());
    const User& user = *Account().UserStore().User();
    // The three texts are joined, so the result is empty only if each of them is. No password may
    // stay in the user object after the change.
    EXPECT_EQ(user.password + user.oldPassword + user.passwordConfirmation, "");

    Tap("Sign out");
    // The button on the tab and the one in the dialog have the same text. Waiting for the dialog
    // makes sure that the second tap goes to the dialog.
    WaitFor("DialogTitle");
    Tap("Sign out");
    WaitFor<OnboardingState>();
    Tap("LoginButton");
    Fill("EmailField", EMAIL);
    // The last proof that the backend took the change: the new password signs in.
    Fill("PasswordField", NEW_PASSWORD);
    Driver::PressKey(Qt::Key_Return);
    Settle();
    EXPECT_TRUE(Account().UserLoggedIn());
}

// A plain file stands where a folder is needed, so the progress cannot be set aside. Signing out
// would then lose it, which is why the account and the learner must still be there afterwards.
TEST_F(ParentsArea, ASignOutWithNoRoomToKeepTheProgressStaysSignedInAndSaysSo)
{
    LaunchFamily();
    // Where the folder of the ended sessions would be made.
    ASSERT_TRUE(DataFolder::Write(DataFolder::File("EndedSessions"), "taken"));
    AllowError("could not be set aside");
    Open(Tab::Account);
    Tap("Sign out");
    WaitFor("DialogTitle");
    Tap("Sign out");
    WaitFor("You're still signed in");
    ScreenshotEveryShape("sign-out-failed");
    Tap("OK");
    EXPECT_TRUE(Account().HasUser());
    EXPECT_EQ(ActiveLearner()->name, "Mia");
    WaitFor("Account details");
}

TEST_F(ParentsArea, ADeletedAccountLeavesTheDeviceBeforeTheFarewellIsClosed)
{
    LaunchFamily();
    Open(Tab::Account);
    // Opens the page, leaves it and opens it again, to show that going in does not yet delete
    // anything.
    Tap("Delete account");
    Tap("BackButton");
    Tap("Delete account");

    AllowFailedRequests();
    Fill("DeletionPasswordField", "not-the-password");
    ScreenshotEveryShape("parents-deletion");
    Tap("DeleteAccountButton");
    Tap("DialogButton");
    // A refused password must leave the account alone. The rest of the test needs it, hence
    // ASSERT.
    ASSERT_TRUE(Account().HasUser());

    Fill("DeletionPasswordField", PASSWORD);
    Tap("DeleteAccountButton");
    WaitFor("Thank you for reading with Quillby.");
    ScreenshotEveryShape("parents-farewell");
    // Both stores are read again, so the checks see what the device holds and not what is left in
    // memory. This comes before the farewell is closed, since the app could be quit on that page.
    Driver::Await(Account().UserStore().Load());
    Driver::Await(Account().ProfileStore().Load());
    EXPECT_FALSE(Account().HasUser());
    EXPECT_EQ(Account().ProfileStore().GetProfilesCount(), 0);

    Tap("Continue");
    WaitFor<OnboardingState>();
}

TEST_F(ParentsArea, AGuestIsOfferedAnAccountAndComesBackThroughTheGate)
{
    GivenGuest({{.name = "Mia"}});
    Launch();
    Open(Tab::Account);
    EXPECT_FALSE(Sees("Change password"));
    EXPECT_FALSE(Sees("Delete account"));
    ScreenshotEveryShape("parents-guest");
    Tap("Create an account");
    WaitFor("CopyPasswordField");
    // Looks in at the sign-in page and returns to the form, so the two pages are walked through in
    // both directions.
    Tap("I already have an account");
    Tap("BackButton");
    WaitFor("CopyPasswordField");
    // Leaving the form returns to the parents' area from outside it, so the gate has to be
    // answered again before the tab shows.
    Tap("BackButton");
    PassGate();
    WaitFor("Create an account");
}

TEST_F(ParentsArea, ASchoolHasFourTabsAndPlaysAsTheLearnerOnItsCard)
{
    LaunchFamily({{.name = "Mia", .course = CoursePreference::Mbm}, {.name = "Sam", .course = CoursePreference::Mbm}});
    // Turns the family into a school once the app is running and before a tab is opened.
    Account().SetSchoolFlag(true);
    const auto& learners = Account().ProfileStore().Profiles();
    // Mia is first in the store and has the date of today, yet the card must be Sam's. Neither the
    // order nor the later date may decide which learner is shown.
    learners[0]->createdAt = DateTime::UtcNow();
    learners[1]->createdAt = DateTime{};

    // A school has no home or account tab, so asking for these, or for no tab, must lead to the
    // learner's card.
    for (const Tab hidden : {Tab::None, Tab::Home, Tab::Account}) {
        Open(hidden);
        WaitFor("Play as Sam");
        EXPECT_FALSE(Driver::Find("HomeTab") || Driver::Find("AccountTab") || Sees("Mia"));
    }
    ScreenshotEveryShape("parents-school");
    // Playing must pick the learner named on the card. Taking the first in the store would give
    // Mia.
    Tap("Play as Sam");
    WaitFor<WorldState>();
    EXPECT_EQ(ActiveLearner()->name, "Sam");

    Open(Tab::Help);
    ScreenshotEveryShape("parents-school-help");
    EXPECT_FALSE(Sees("Chat"));
    for (const auto* link : {"Common questions", "Contact school support"}) {
        Tap(link);
        PassGate();
    }
    // Nothing was taken out of the list this time, so both addresses are there in the order of the
    // taps.
    ASSERT_EQ(opener.urls.size(), 2);
    EXPECT_EQ(opener.urls[0], Links().faqsSchoolUrl);
    EXPECT_TRUE(opener.urls[1].startsWith(Links().SupportEmailSchoolUrl()));

    Tap("ProfilesTab");
    Tap("LogoutButton");
    WaitFor("DialogTitle");
    Tap("Sign out");
    // A school returns to its own sign-in screen, not to the one for families.
    WaitFor<SchoolOnboardingState>();
}

// Works on the first unit of the Abc course and reads its state from the row it has in the content
// tab.
class Downloads : public ParentsArea {
protected:
    static const UnitDefinition& Unit() { return *Course()->units.front(); }
    static Router::Course Course() { return Singleton::Get().Content().GetDefinitionByType<AbcDefinition>(); }
    static SceneObject* Row() { return WaitFor(Unit().identifier); }

    // Counts the lessons in the row whose tick is switched on. With the first and last lesson
    // fetched, for example, it gives 2.
    static qsizetype Ticks()
    {
        return std::ranges::count_if(Row()->GetComponentsInChildren<LessonIcon>(),
                                     [](const LessonIcon* icon) { return icon->Tick()->ActiveSelf(); });
    }

    /// Brings a lesson's items into the cache, as playing it does.
    static void Fetch(const LessonDefinition& lesson)
    {
        EXPECT_TRUE(Driver::Await(DownloadOperationProvidersTask::Execute(lesson.orderedPlayableContent)));
    }
};

TEST_F(Downloads, AUnitIsDownloadedPlayedOfflineAndDeleted)
{
    // With the lessons unlocked, a lesson can be opened from the map without playing others first.
    LaunchFamily({{.name = "Mia", .course = CoursePreference::Abc, .lessonsUnlocked = true}});
    Open(Tab::Content);
    EXPECT_EQ(Ticks(), 0);
    TapIn(Row(), "DownloadUnitButton");
    WaitFor("On this device");
    EXPECT_EQ(Ticks(), std::ssize(Unit().lessons));
    // The button stays in the row and is only switched off, so it is still found.
    EXPECT_FALSE(Row()->Find("DownloadUnitButton")->ActiveSelf());
    ScreenshotEveryShape("parents-downloaded");

    // From here on the activity can only open from what was downloaded.
    GoOffline();
    const LessonDefinition& lesson = *Unit().lessons.front();
    Singleton::Get().Router().GoToWorld(Course());
    Tap(lesson.identifier);
    Tap(lesson.activities.front()->identifier);
    WaitFor<ActivityView>();

    Open(Tab::Content);
    Tap("DeleteUnitButton");
    Tap("Delete");
    EXPECT_EQ(Ticks(), 0);
    EXPECT_FALSE(Driver::Find("DeleteUnitButton"));
    // Still offline and with the files deleted, a new download has to fail and offer another try.
    TapIn(Row(), "DownloadUnitButton");
    WaitFor("Try again");
}

TEST_F(Downloads, DeletionsAreConfirmedAndOutliveTheTab)
{
    LaunchFamily();
    // Two lessons out of the unit are enough for the row to call it partly downloaded.
    Fetch(*Unit().lessons.front());
    Fetch(*Unit().lessons.back());
    Open(Tab::Content);
    WaitFor("Partly downloaded");
    ScreenshotEveryShape("parents-downloads");
    Tap("Delete all");
    WaitFor("Delete downloads?");
    EXPECT_LT(Driver::CentreOf(WaitFor("Keep downloads")).x(), Driver::CentreOf(WaitFor("Delete")).x())
        << "The way out comes first, as in the learner's delete dialog";
    Tap("Keep downloads");
    EXPECT_EQ(Ticks(), 2);
    Tap("Delete all");
    Tap("Delete");
    EXPECT_EQ(Ticks(), 0) << "The review lesson goes too";

    // The dialog is opened from the tab and confirmed after the app has gone home, so the deletion
    // must not depend on the tab still being there. Each round fetches the lesson again, because
    // the one before deleted it.
    for (const auto* button : {"DeleteUnitButton", "Delete all"}) {
        Fetch(*Unit().lessons.front());
        Open(Tab::Content);
        Tap(button);
        Singleton::Get().Router().GoToHome();
        Tap("Delete");
        Settle();
        EXPECT_FALSE(Driver::Await(DownloadLessonContent::HasDownloadedLesson(*Unit().lessons.front())));
    }
}

} // namespace
} // namespace Quillby
