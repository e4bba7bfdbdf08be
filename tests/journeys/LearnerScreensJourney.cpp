/*
 * Exercises the screens for adding, editing, unlocking and deleting learners, and for choosing
 * their course and level. Open places a screen straight under the current router state, so a
 * launch must come first. The checks compare three places: what the screen shows, what the store
 * holds and what was written to the device. Several tests cut the connection midway to see which
 * of these may change.
 */
#include "core/persistence/Persistence.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/ui/InputField.h"
#include "learners/account/AccountManager.h"
#include "screens/profiles/EditProfileView.h"
#include "screens/profiles/EditProgressController.h"
#include "screens/profiles/EditProgressElement.h"
#include "screens/profiles/EmptyProfileElement.h"
#include "screens/profiles/ProfileElement.h"
#include "screens/profiles/ProfileState.h"
#include "screens/profiles/StartingCourseSelectionController.h"
#include "screens/world/WorldController.h"
#include "support/Journey.h"

namespace Quillby {
namespace {

class LearnerScreens : public Journey {
protected:
    // Skips the usual way to the screen. The two steps give it time to set itself up before it is
    // used.
    template <class Screen, class... Args>
    static Screen* Open(Args... args)
    {
        SceneObject* host = Singleton::Get().Router().State()->Object();
        auto* screen = SceneObjectExtensions::CreateChild<Screen>(host, args...);
        Driver::Step(2);
        return screen;
    }

    static ProfileStore& Store() { return Singleton::Get().Account().ProfileStore(); }

    // Slots count from 0 in the order the list shows them. Waiting first matters, as the buttons
    // are tapped by position.
    static void Edit(int slot)
    {
        WaitFor<ProfileElement>();
        Settle();
        Driver::Step(2);
        Driver::Tap(Driver::FindAll<ProfileElement>().at(slot)->EditButton());
    }

    // Reads the file and not the store, so it shows what a restart would find.
    static std::shared_ptr<Profile> Saved(int slot)
    {
        return Driver::Await(
            Persistence::LoadOrSetAside<std::shared_ptr<Profile>>(AccountDefines::Persist::GetProfilePath(slot)));
    }

    static bool IsEnabled(const QString& name) { return WaitFor(name)->GetComponent<Selectable>()->IsInteractable(); }
};

TEST_F(LearnerScreens, ALearnerIsAddedAndThenEdited)
{
    GivenSignedInFamily({{.name = "Mia"}});
    Launch();
    Open<ProfileState>();
    ScreenshotEveryShape("learners-choose");
    Edit(0);
    // The only learner of a family cannot be deleted.
    EXPECT_FALSE(Driver::Find("DeleteButton"));
    Tap("BackButton");

    Tap("Add a learner");
    EXPECT_FALSE(IsEnabled("ConfirmButton"));
    Tap("AvatarButton");
    WaitFor("avatar_bee");
    ScreenshotEveryShape("learners-avatar");
    Tap("avatar_bee");
    // Opened again and left without a choice, which must keep the bee picked before.
    Tap("Choose a buddy");
    Tap("BackButton");
    Fill("NameField", "   ");
    EXPECT_FALSE(IsEnabled("ConfirmButton")) << "A name of spaces alone";
    // Longer than allowed, so the field has to cut it while it is being filled.
    Fill("NameField", QString(70, u'n'));
    EXPECT_EQ(WaitFor("NameField")->GetComponent<InputField>()->Text(), QString(AccountDefines::MAX_NAME_LENGTH, u'n'))
        << "Held to what the backend keeps as it is typed";
    Fill("NameField", " <i>Noé</i> {1} ");
    ScreenshotEveryShape("learners-add");
    Driver::PressKey(Qt::Key_Return);
    WaitFor<ProfileElement>();
    EXPECT_TRUE(Sees("<i>Noé</i> {1}"));
    EXPECT_EQ(Saved(1)->avatar, "avatar_bee");
    EXPECT_EQ(Saved(1)->name, "<i>Noé</i> {1}") << "Kept without the spaces around it";

    Edit(1);
    // Emptied by keyboard, to see the button turn off again for a name that was valid.
    Tap("NameField");
    Driver::PressKey(Qt::Key_A, Qt::ControlModifier);
    Driver::PressKey(Qt::Key_Backspace);
    EXPECT_FALSE(IsEnabled("ConfirmButton"));
    Fill("NameField", "Noé");
    Tap("Hidden");
    Tap("Moonbeam");
    Driver::Advance(0.5F);
    ScreenshotEveryShape("learners-edit");
    Tap("Save");
    WaitFor<ProfileElement>();
    const auto saved = Saved(1);
    EXPECT_EQ(saved->name, "Noé");
    EXPECT_EQ(saved->avatar, "avatar_bee");
    EXPECT_FALSE(saved->gameRoomVisible);
    EXPECT_EQ(saved->coursePreference, static_cast<int>(CoursePreference::Mbm));
    // Adding the learner sent no such request, and both changes went out together with the one
    // save.
    EXPECT_EQ(backend.Requests("PATCH").size(), 1);
}

TEST_F(LearnerScreens, TheTogglesShowTheLearnerAndStayOnTheDeviceWithoutASave)
{
    GivenSignedInFamily({{.course = CoursePreference::Complete}});
    // A finished learner's preference belongs to no single course, and the error about that is
    // expected.
    AllowError("corresponding with preference Complete");
    Launch();
    Open<ProfileState>();
    Edit(0);
    for (const ToggleButton* course : WaitFor<EditProfileView>()->WorkingOn()->ToggleButtons())
        EXPECT_TRUE(course->IsOn()) << "a learner who has finished works on both";

    Tap("Hidden");
    // Left without saving: the toggle is kept on the device, but the backend hears nothing of it.
    Tap("BackButton");
    WaitFor<ProfileElement>();
    EXPECT_FALSE(Saved(0)->gameRoomVisible);
    EXPECT_EQ(Saved(0)->coursePreference, static_cast<int>(CoursePreference::Complete));
    EXPECT_TRUE(backend.Requests("PATCH").isEmpty());
}

TEST_F(LearnerScreens, UnlockingAndDeletingSurviveALostConnection)
{
    GivenSignedInFamily({{.name = "Mia"}, {.name = "Leo"}});
    Launch();
    Open<ProfileState>();
    // Noted now, because this learner moves up to slot 0 once the first is deleted.
    const QString other = Store().Profiles()[1]->name;
    Edit(0);

    GoOffline();
    Tap("UnlockAllButton");
    ScreenshotEveryShape("learners-unlock");
    Tap("Unlock");
    Tap("OK");
    // Unlocking holds on the device even though the request failed.
    EXPECT_TRUE(Saved(0)->lessonsUnlocked);
    EXPECT_FALSE(IsEnabled("UnlockAllButton"));
    Tap("DeleteButton");
    Tap("OK");
    // Without a connection the question is not even asked.
    EXPECT_FALSE(Sees("Delete this learner?"));

    GoOnline();
    Tap("DeleteButton");
    WaitFor("Keep learner");
    ScreenshotEveryShape("learners-delete");
    // The connection is lost between the question and the answer, so both learners must remain.
    // The dialog stays open for another try.
    GoOffline();
    Tap("Delete");
    Tap("OK");
    EXPECT_EQ(Store().GetProfilesCount(), 2);

    GoOnline();
    Tap("Delete");
    WaitFor<ProfileElement>();
    EXPECT_EQ(Store().GetProfilesCount(), 1);
    EXPECT_EQ(Saved(0)->name, other);
}

TEST_F(LearnerScreens, ASchoolSignOnOffersItsOneLearnerAlone)
{
    GivenSchoolUser();
    Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
    WaitFor<WorldController>(120);
    Settle();
    Open<ProfileState>();
    WaitFor<ProfileElement>();
    EXPECT_EQ(Driver::FindAll<ProfileElement>().size(), 1);
    // A school user has no free places, where a family would be offered some.
    EXPECT_TRUE(Driver::FindAll<EmptyProfileElement>().isEmpty());
}

TEST_F(LearnerScreens, TheStartingCourseActivatesTheNewLearnerRatherThanANamesake)
{
    const QString name = "Mia {0} <b>";
    GivenSignedInFamily({{.name = name}});
    Launch();
    // Not yet in the store, and told apart from the learner already there by its avatar alone.
    const auto namesake = std::make_shared<Profile>();
    namesake->name = name;
    namesake->avatar = "avatar_rhino";
    // Empty until the screen answers, which keeps "not called" distinct from false.
    std::optional<bool> isAbc;
    auto* choice = Open<StartingCourseSelectionController>(namesake);
    choice->OnContinueToWorld.Subscribe(choice, [&](bool abc) { isAbc = abc; });
    EXPECT_TRUE(Sees("Where should " + name + " start?"));

    Tap("PickMbmButton");
    ScreenshotEveryShape("learners-starting-course");
    // The failed attempt must leave nothing behind, so that the second one adds the learner at
    // index 1.
    GoOffline();
    Tap("ContinueButton");
    Tap("OK");
    GoOnline();
    Tap("ContinueButton");
    Settle();
    EXPECT_EQ(isAbc, false);
    EXPECT_EQ(Store().ActiveProfileIndex(), 1);
    EXPECT_EQ(ActiveLearner()->coursePreference, static_cast<int>(CoursePreference::Mbm));
}

TEST_F(LearnerScreens, TheLevelPickerStaysWithinItsLevels)
{
    Launch();
    auto* row = Open<EditProgressElement>("Account/LevelPicker");
    row->Object()->FillParent();
    const auto* picker = Open<EditProgressController>(EditProgressController::Args{0, 5, row});
    // Given 0, the picker starts at 1, and a reset leads back there and not to 0.
    EXPECT_EQ(picker->ProgressLevel(), 1);
    Tap("4");
    EXPECT_EQ(picker->ProgressLevel(), 4);
    Tap("Reset");
    EXPECT_EQ(picker->ProgressLevel(), 1);
}

} // namespace
} // namespace Quillby
