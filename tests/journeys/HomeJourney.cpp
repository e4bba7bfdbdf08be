/*
 * Walks the home screen: its course cards, the gate before outside links, the form for new
 * learners and the learner picker. Tests sign a family in, launch, and then go home by the router
 * or start where the launch leaves them. Covered works on whatever is on screen at that moment, so
 * pages must have come to rest before it is called.
 */
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/base/Format.h"
#include "engine/device/UrlOpener.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "learners/account/AccountManager.h"
#include "screens/gate/ParentsGateController.h"
#include "screens/home/HomeState.h"
#include "screens/home/HomeView.h"
#include "screens/video/VideoPlayerState.h"
#include "screens/welcomeback/WelcomeBackProfileView.h"
#include "screens/world/WorldState.h"
#include "support/Journey.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using testing::IsEmpty;

class Home : public Journey {
protected:
    // The wait lets the pages finish scrolling, so that Page and the buttons can be relied on
    // afterwards.
    static void GoHome()
    {
        Singleton::Get().Router().GoToHome();
        Driver::Advance(1.5F);
    }

    // Counts from 0: the alphabet is page 0, Moonbeam 1 and spelling 2.
    static int Page() { return Driver::Find<HomeView>()->ScrollBehaviour()->CurrentPage(); }

    // Expects the name form to be open and ends at the offer to start, without taking it. The name
    // is looked for exactly as typed, so markup or placeholders in it must come through as plain
    // text.
    static void AddLearner(const QString& name, const QString& knowsLetters)
    {
        Fill("NameField", name);
        Tap("Add learner");
        WaitFor(knowsLetters);
        EXPECT_TRUE(Sees("Does " + name + " already know"));
        Tap(knowsLetters);
        WaitFor("Start learning");
        EXPECT_TRUE(Sees(name + " will start with"));
    }
};

/// Each named button on screen that lies over another, over words that are not its own or over the app's name, as
/// "button over other". The cast answers a touch too, but stands where it likes.
QStringList Covered()
{
    QList<const Button*> buttons;
    for (const Button* button : Driver::FindAll<Button>())
        if (Driver::IsOnScreen(button) && button->IsInteractable() && !button->Name().isEmpty())
            buttons << button;
    QList<std::pair<const QQuickItem*, QString>> words;
    for (const Label* label : Driver::FindAll<Label>())
        if (Driver::IsOnScreen(label) && !label->PlainText().trimmed().isEmpty())
            words.emplace_back(label, label->PlainText());
    // The app's name is not a Label, so it is added by hand.
    if (const auto* name = Scene::Stage()->findChild<QQuickItem*>("Wordmark"); Driver::IsOnScreen(name))
        words.emplace_back(name, "Quillby");

    // Scene coordinates make items with different parents comparable.
    const auto area = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    // Items inside one another are left out, or each button would be reported for its own caption.
    const auto overlap = [&](const QQuickItem* one, const QQuickItem* other) {
        return !one->isAncestorOf(other) && !other->isAncestorOf(one) && area(one).intersects(area(other));
    };
    QStringList covered;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        // Starting after i reports each pair once: three buttons give 0-1, 0-2 and 1-2.
        for (qsizetype j = i + 1; j < buttons.size(); ++j)
            if (overlap(buttons[i], buttons[j]))
                covered << Format("{0} over {1}", buttons[i]->Name(), buttons[j]->Name());
        for (const auto& [item, text] : words)
            if (overlap(buttons[i], item))
                covered << Format("{0} over \"{1}\"", buttons[i]->Name(), text);
    }
    return covered;
}

TEST_F(Home, NoButtonCoversAnotherOrTheNameAtAnyShape)
{
    // One learner with default values. A single pair of braces would give a family without
    // learners.
    GivenSignedInFamily({{}});
    Launch();
    // A 4:3 screen, a much wider one of the same height, and an upright one.
    for (const QSize size : {QSize{1024, 768}, QSize{1707, 768}, QSize{768, 1365}}) {
        Driver::Resize(size);
        GoHome();
        // Fetched for each size, as going home may have replaced the view.
        WorldScrollBehaviour* pages = WaitFor<HomeView>()->ScrollBehaviour();
        Settle();
        for (int page = 0; page < pages->ElementCount(); ++page) {
            pages->GoToPage(page, true);
            Driver::Advance(1);
            EXPECT_THAT(Covered(), IsEmpty()) << "page " << page << " at " << size.width() << "x" << size.height();
        }
    }
}

TEST_F(Home, OpensOnTheLearnersCourseAndOnlyTheFirstOfTwoTapsCounts)
{
    GivenSignedInFamily({{.course = CoursePreference::Mbm}});
    Launch();
    GoHome();
    EXPECT_EQ(Page(), 1);
    ScreenshotEveryShape("home-moonbeam");

    Tap("LeftButton");
    WaitFor("Alphabet");
    Driver::Advance(1.5F);
    ScreenshotEveryShape("home-alphabet");
    // The alphabet is the first page, so there is nothing further left.
    EXPECT_FALSE(Driver::Find("LeftButton"));

    // Dragging leftwards brings the next page, back to Moonbeam.
    Driver::Drag({400, 200}, {-400, 200}, 90);
    Tap("MoonbeamCardButton");
    // Tapped at once after the card, while the first tap is still taking effect. The world must
    // open, and the visit to the game room must not even be logged.
    Driver::Tap(Driver::Find("GamesButton"));
    Driver::Advance(0.5F);
    ScreenshotEveryShape("home-play");
    WaitFor<WorldState>();
    EXPECT_FALSE(log.Contains("VisitedGameRoom"));
}

TEST_F(Home, WithoutACourseOpensOnTheCardOfTheFirstUnfinishedOne)
{
    // The catalogue holds the spelling course second, and its card is third.
    GivenSignedInFamily({{.completed = ItemsOf("ABCDefinition")}});
    Launch();
    GoHome();
    // The expected number is the position of the card. The catalogue's index would give 1.
    EXPECT_EQ(Page(), 2);
}

TEST_F(Home, StillAnswersAfterTheIntroVideoWasLeft)
{
    GivenSignedInFamily({{.name = "Mia"}});
    Launch();
    // The second round shows that home still takes taps after the video was left.
    for (int visit = 0; visit < 2; ++visit) {
        Tap("AbcCardButton");
        WaitFor<VideoPlayerState>();
        Settle();
        // Home stays in the scene beneath the video, so being found is not enough to tell that it
        // is in front.
        EXPECT_FALSE(Driver::Find<HomeView>()->IsInFront());
        Tap("BackButton");
    }
}

TEST_F(Home, AnOutsideLinkOpensOnlyBehindTheGate)
{
    // Collects the addresses the app opens, so it has to be in place before anything can open one.
    const RecordingUrlOpener browser;
    GivenSignedInFamily({{.course = CoursePreference::Zel}});
    Launch();
    GoHome();
    ScreenshotEveryShape("home-spelling");
    Tap("RightButton");
    EXPECT_FALSE(Driver::Find("RightButton"));
    Driver::Advance(1.5F);
    ScreenshotEveryShape("home-about");

    Tap("AboutCardButton");
    WaitFor<ParentsGateController>();
    // Reaching the gate must not have opened the link yet.
    EXPECT_TRUE(browser.urls.isEmpty());
    Driver::Advance(0.6F);
    Driver::Type("1985");
    Driver::PressKey(Qt::Key_Return);
    Driver::Advance(0.6F);
    EXPECT_EQ(browser.urls, QStringList{Singleton::Get().Router().UrlConfig().learningProgramUrl});

    Tap("LeftButton");
    Tap("SpellingCardButton");
    WaitFor<WorldState>();
}

TEST_F(Home, NewLearnersKeepTheirNamesAndCoursesAndANamesakeIsNotMixedUp)
{
    // An accented letter, markup, a placeholder and an ampersand, each of which would come out
    // changed if the name were treated as a format or as rich text.
    const QString name = "Zoë <b>{0}</b> & Co";
    GivenSignedInFamily({});
    EarlierRun([&] {
        Launch();
        GoHome();
        EXPECT_FALSE(Driver::Find("BackButton"));

        // The first attempt fails for want of a connection. It must leave the form where it was,
        // so that the same name can be sent again.
        GoOffline();
        AllowError("Unable to create profile");
        Fill("NameField", name);
        ScreenshotEveryShape("new-learner");
        Tap("Add learner");
        Tap("OK");
        EXPECT_FALSE(Sees("already know"));
        GoOnline();

        AddLearner(name, "Not yet");
        ScreenshotEveryShape("start-learning");
        // A further learner can be given up, back to where it was offered.
        Tap("Add another learner");
        Tap("BackButton");
        WaitFor("Start learning");
        Tap("Add another learner");
        AddLearner("Maximiliana-Wilhelmina Featherstonehaugh the Third", "Not yet");
        Tap("Add another learner");
        AddLearner(name, "Yes");
        // Three learners fill the family, so no further one is offered.
        EXPECT_FALSE(Sees("Add another learner"));
        // The namesake sits at index 0, so a lookup by name would activate the wrong learner.
        EXPECT_EQ(Singleton::Get().Account().ProfileStore().ActiveProfileIndex(), 2);
        Tap("Start learning");
        WaitFor<WorldState>();
    });

    Launch();
    Singleton::Get().Router().GoToWelcomeBack();
    Driver::Advance(1);
    ScreenshotEveryShape("welcome-back");
    const auto entries = Driver::FindAll<WelcomeBackProfileView>();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries.last()->PlayAsText()->PlainText(), "Play as " + name);
    // Compared without regard to order but with duplicates: "Not yet" was answered twice and gives
    // 1 each time, "Yes" once and gives 2.
    std::multiset<int> courses;
    for (const auto& learner : Singleton::Get().Account().ProfileStore().Profiles())
        courses.insert(learner->coursePreference);
    EXPECT_EQ(courses, (std::multiset{1, 1, 2}));
}

TEST_F(Home, ThePickerListsTheOldestFirstAndOpensTheOnePicked)
{
    GivenSignedInFamily({{.name = "Mia"}, {.name = "Leo"}, {.name = "Ava"}});
    Launch();
    ProfileStore& store = Singleton::Get().Account().ProfileStore();
    // Held by pointer, since the store is changed below and the final check asks for this very
    // learner.
    const auto oldest = store.Profiles()[2];
    const auto other = store.Profiles()[1];
    // An empty creation date has to sort before the real ones.
    oldest->createdAt = {};
    // Empties the first slot, so the picker must pass over a gap and list two learners out of
    // three slots.
    store.OverrideProfile(0, nullptr);
    // Someone else is active, so picking the oldest has to make a change.
    store.ActivateProfile(1);

    Tap("ProfileButton");
    const auto entries = Driver::FindAll<WelcomeBackProfileView>();
    ScreenshotEveryShape("learner-picker");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->ProfileName()->Text(), oldest->name);
    EXPECT_EQ(entries[1]->ProfileName()->Text(), other->name);
    EXPECT_FALSE(Driver::Find("BackButton"));
    Tap(oldest->name);
    EXPECT_EQ(ActiveLearner(), oldest);
}

} // namespace
} // namespace Quillby
