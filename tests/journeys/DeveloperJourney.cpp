/*
 * Drives the running app through its developer tools by key presses and taps on visible texts.
 * Both tests sign a family in before the launch and summon the debug menu with its activation key.
 * The first walks through the menu's pages and the object inspector, and after each step searches
 * the menu's labels for the password and the session token. The second opens the prototype demos,
 * deletes a game that the load test has downloaded, and opens two course shells. Its steps build
 * on each other: the game's identifier is read off the load test's result, so that demo must run
 * last.
 */
#include "activities/framework/AbstractActivity.h"
#include "content/ContentManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/ui/InputField.h"
#include "learners/account/AccountManager.h"
#include "screens/shells/CourseShells.h"
#include "support/Journey.h"
#include "toolkit/debugmenu/DebugMenu.h"
#include "toolkit/debugmenu/inspector/InspectorStack.h"

namespace Quillby {
namespace {

void Summon()
{
    Driver::PressKey(DefaultDebugMenuSummoner::ACTIVATE_KEY);
}

TEST_F(Journey, NoPageOfTheDebugMenuShowsASecret)
{
    GivenSignedInFamily({{.course = CoursePreference::Mbm, .completed = ItemsOf("MoonbeamDefinition", 1)}});
    Launch();
    Singleton::Get().Router().GoToSchoolLogin();
    Fill("PasswordField", PASSWORD);
    const QString token = Singleton::Get().Account().UserStore().User()->authenticationToken;
    // The labels are looked up anew on each call, so the check covers whatever page is showing at
    // that moment. Both secrets are searched for as parts of a text, so one embedded in a longer
    // line fails too.
    const auto expectNoSecret = [&] {
        for (const Label* label : DebugMenu::Instance().Object()->GetComponentsInChildren<Label>(true))
            EXPECT_FALSE(label->Text().contains(PASSWORD) || label->Text().contains(token))
                << label->Text().toStdString();
    };

    // The menu is built when first summoned, and its log goes back to the start.
    Log::Info("A line from before the menu");
    Summon();
    Log::Info("The last line");
    for (const char* step :
         {"Log", "The last line", "Report by email", "Information", "Device", "Inspector", "Scene", "Main"}) {
        Tap(step);
        if (step == QString("Log"))
            EXPECT_NE(Driver::FindText("A line from before the menu"), nullptr);
        expectNoSecret();
    }
    const SceneObject* field = Driver::Find("PasswordField");
    // Of everything below the field's parent, only the field itself and its descendants are
    // inspected, since these are the objects through which the typed password could show.
    for (const SceneObject* object : field->Parent()->GetComponentsInChildren<SceneObject>(true)) {
        if (!field->isAncestorOf(object) && object != field)
            continue;
        Driver::Find<InspectorStack>()->AddInspectorView(object);
        expectNoSecret();
        // The view is taken off again before the next object is inspected, so the stack does not
        // grow with the loop.
        Driver::Find<InspectorStack>()->Back();
        Driver::Step();
    }
    Tap("Close");
}

TEST_F(Journey, TheDeveloperScreensOpenFromTheDebugMenu)
{
    GivenSignedInFamily({{.course = CoursePreference::Mbm, .completed = ItemsOf("MoonbeamDefinition", 1)}});
    Launch();
    Summon();
    Tap("Prototype screen");
    for (const char* demo : {"Skeleton", "Vector", "Load test"}) {
        Tap(demo);
        Driver::Advance(demo == QString("Load test") ? 8 : 1);
        Driver::Screenshot(QString("prototype-") + demo);
    }
    // This has to stop the test on failure: the first word of the "loaded in" text becomes the
    // identifier looked up next, and without that text it would be empty.
    ASSERT_TRUE(Driver::Find<AbstractActivity>() && Sees("loaded in") && Sees("60"));

    // The load test has just downloaded this one.
    const QString game = Driver::VisibleTexts().filter("loaded in").value(0).section(' ', 0, 0);
    const auto item = Singleton::Get().Content().GetLessonAndActivityByIdentifier(game)->content;
    Tap("Content");
    Driver::Advance(5);
    Driver::Screenshot("prototype-content");
    for (Label* row : Driver::FindAll<Label>()) {
        if (row->Text() == game + ": 0")
            row->GetComponentInParent<Button>()->Select();
    }
    Tap(game + ": 0");
    Tap("Delete");
    // The item was fetched before the deletion, so this asks the same object again and shows that
    // its answer follows the change.
    EXPECT_FALSE(Driver::Await(item->IsDownloaded()));

    for (const char* shell : {"Alphabet", "Spelling"}) {
        // The menu is summoned in each pass, so the second pass also shows that it opens from
        // within a shell.
        Summon();
        Tap("Course shells ▶");
        Tap(shell);
        WaitFor<CourseShellView>();
    }
}

} // namespace
} // namespace Quillby
