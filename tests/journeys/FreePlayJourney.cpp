/*
 * Plays the free-play shelves through the running app, from sign-in to the item and back. Each
 * test signs a family in, launches, and enters a shelf from a home button, except the last, which
 * runs the task behind a game directly. The lookups search the scene on show, so the shelf must be
 * open first. What one run downloads stays for the next, which the offline half of the first test
 * relies on.
 */
#include "activities/host/ActivityState.h"
#include "content/ContentManager.h"
#include "content/model/activities/ActivityConfig.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/assets/AssetJson.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleStore.h"
#include "engine/device/DataFolder.h"
#include "engine/ui/ScrollView.h"
#include "learners/account/Profile.h"
#include "screens/book/BookState.h"
#include "screens/freeplay/FreePlayActivityTask.h"
#include "screens/freeplay/FreePlayView.h"
#include "screens/home/HomeState.h"
#include "screens/rewards/RewardsState.h"
#include "screens/video/VideoPlayerState.h"
#include "support/Journey.h"

#include <QFile>
#include <gmock/gmock.h>

namespace Quillby {
namespace {

using testing::IsEmpty;

constexpr auto GAME_TYPE = ActivityType::WordSelectRhinoFruitActivity;

class FreePlay : public Journey {
protected:
    static std::shared_ptr<CourseDefinition> Reading()
    {
        return Singleton::Get().Content().GetDefinitionByType<MoonbeamDefinition>();
    }

    // Going by way of home builds the shelf anew, so this also works while a shelf is already
    // open.
    static void EnterFromHome(const QString& button)
    {
        Singleton::Get().Router().GoToHome();
        Tap(button);
        WaitFor<FreePlayView>();
        Settle();
    }

    // Takes the first match in catalogue order. The search result is used unchecked, so the course
    // must hold a game of this type.
    static QString FirstGame()
    {
        return (*std::ranges::find(Reading()->GetActivityDefinitions(), GAME_TYPE, &ActivityDefinition::activityType))
            ->identifier;
    }

    /// Scrolls to it as well.
    static SceneObject* Item(const QString& identifier)
    {
        // Lets a tab tapped just before bring in its shelf.
        Driver::Step(2);
        SceneObject* item = Driver::Find(identifier);
        // Callers use the result unchecked, so a missing item ends the test here, by name.
        if (!item)
            throw std::runtime_error("No shelf shows " + identifier.toStdString());
        // The scroll needs time to end, or a centre read afterwards would belong to a moving item.
        item->GetComponentInParent<ScrollView>()->Reveal(*item);
        Driver::Advance(0.5F);
        return item;
    }

    // The mark must exist under the item even when hidden, as only its active state is asked for.
    static bool Shows(const QString& identifier, const QString& mark)
    {
        return Item(identifier)->Find(mark)->ActiveInHierarchy();
    }

    /// Opens the item, leaves it, and finds it again where it was, now on the device.
    template <class ContentState>
    static void Visit(const QString& tab, const QString& identifier)
    {
        // Four visits share these checks, so a failure has to say which item it was for.
        SCOPED_TRACE(identifier.toStdString());
        Tap(tab);
        const Vector2 place = Driver::CentreOf(Item(identifier));
        Driver::Tap(place);
        WaitFor<ContentState>();
        Settle();
        // With the shelf gone, the wait after the back button can only be met by a real return.
        EXPECT_FALSE(Driver::Find<FreePlayView>());

        Tap("BackButton");
        WaitFor<FreePlayView>();
        Settle();
        // Looked up without Item, which would scroll to it and so hide a lost scroll position.
        // Shows does scroll, so it has to come after.
        EXPECT_EQ(Driver::CentreOf(WaitFor(identifier)), place);
        EXPECT_TRUE(Shows(identifier, "SavedMark"));
        ScreenshotEveryShape("free-play-" + tab);
    }

    static void VisitOneOfEach()
    {
        Visit<ActivityState>("GamesTab", FirstGame());
        Visit<VideoPlayerState>("MusicTab", "BONUS_Unit_1_Video_Songs_RhymeSong");
        Visit<BookState>("BooksTab", "BONUS_Unit_1_Book_CrocodileSaysHello");
        Visit<RewardsState>("RewardsTab", "MBM_Unit_2_Reward_StretchyGiraffe");
    }
};

TEST_F(FreePlay, AnItemOfEachTabPlaysOnlineAndThenOffline)
{
    // The underscore after the digit keeps out units such as 10. The giraffe of unit 2 is thus
    // completed and can be played, while the feeder of unit 5 is expected to be locked.
    const QStringList completed = ItemsOf("MoonbeamDefinition").filter(QRegularExpression{"^MBM_Unit_[12]_"});
    GivenSignedInFamily({{.course = CoursePreference::Mbm, .completed = completed}});
    EarlierRun([] {
        Launch();
        EnterFromHome("Game room");
        EXPECT_TRUE(Shows(FirstGame(), "DownloadMark"));
        VisitOneOfEach();
    });

    // Comes before the launch, so this run has only the bundles the earlier one left on the
    // device.
    GoOffline();
    Launch();
    EnterFromHome("Rewards");
    EXPECT_TRUE(Shows("MBM_Unit_5_Reward_RhinoFeeder", "LockMark"));
    VisitOneOfEach();

    // Neither a game nor a toy counts as on the device without its template.
    BundleStore::Instance().ClearCache(TemplateKey(GAME_TYPE));
    BundleStore::Instance().ClearCache("StretchyGiraffe");
    // The shelf is entered again so that its marks reflect the cleared cache.
    EnterFromHome("Rewards");
    EXPECT_TRUE(Shows("MBM_Unit_2_Reward_StretchyGiraffe", "DownloadMark"));
    Tap("GamesTab");
    EXPECT_TRUE(Shows(FirstGame(), "DownloadMark"));

    // One that is not on the device waits for the connection.
    Tap("BooksTab");
    // No visit opened this book, so it was not downloaded with the others.
    Driver::Tap(Item("MBM_Unit_1_Book_SamAndTheHat"));
    WaitFor("Try again");
    GoOnline();
    Driver::Advance(6);
    Tap("Try again");
    WaitFor<BookState>();
}

TEST_F(FreePlay, AFinishedSongRecordsNothingAndAHiddenGameRoomStaysShut)
{
    GivenSignedInFamily({{.course = CoursePreference::Mbm}});
    Launch();
    // Set once there is an active learner, but before the shelf is built from it.
    ActiveLearner()->gameRoomVisible = false;
    EnterFromHome("Music room");

    Driver::Tap(Item("BONUS_Unit_1_Video_Songs_RhymeSong"));
    WaitFor<VideoPlayerState>();
    Settle();
    Driver::Advance(1);
    Driver::Tap(Vector2{});
    WaitFor("SkipButton");
    EXPECT_THAT(UndersizedButtons(), IsEmpty()) << "the video player";
    Tap("SkipButton");
    WaitFor<FreePlayView>();
    EXPECT_TRUE(ActiveLearner()->activities.empty());

    Tap("GamesTab");
    const SceneObject* locked = Item(FirstGame());
    // The item's origin in scene coordinates, to tell whether the press moves it.
    const QPointF rest = locked->mapToScene({});
    Driver::Press(Driver::CentreOf(locked));
    Driver::Step(3);
    EXPECT_NE(locked->mapToScene({}), rest) << "A locked item answers a touch at once";
    Driver::Release(Driver::CentreOf(locked));
    Driver::Advance(2);
    ScreenshotEveryShape("free-play-locked");
    EXPECT_TRUE(Shows(FirstGame(), "LockMark"));
    // Back leads home and not to the shelf, so the touch on the locked game opened nothing.
    Tap("BackButton");
    WaitFor<HomeState>();
}

TEST_F(FreePlay, AFailedDownloadLeadsBackToTheSameShelf)
{
    const QString book = "BONUS_Unit_1_Book_CrocodileSaysHello";
    GivenSignedInFamily({{.course = CoursePreference::Mbm}});
    Launch();
    EnterFromHome("Library");
    const auto manifest = AssetJson::LoadResource<BundleManifest>(BundleManifest::RESOURCE_PATH);
    // Reopened on the same manifest and folder but with an address meant to fail. Done after the
    // launch, so that only the download tapped below meets it.
    BundleStore::Instance().Open(*manifest, backend.Url() + "/nowhere/", DataFolder::CachePath() + "/bundles");
    AllowFailedRequests();

    const Vector2 place = Driver::CentreOf(Item(book));
    Driver::Tap(place);
    WaitFor("That didn't load");
    Tap("OK");
    // As in Visit, found without scrolling, so the shelf itself must have kept its place.
    EXPECT_EQ(Driver::CentreOf(WaitFor(book)), place);
    EXPECT_TRUE(Shows(book, "DownloadMark"));
}

TEST_F(FreePlay, AGeneratedGameDealsFromEveryCompletedOne)
{
    GivenSignedInFamily({{.course = CoursePreference::Mbm}});
    Launch();
    // Nothing is completed yet, so the result is the catalogue's first game as it stands.
    const auto first = Driver::Await(FreePlayActivityTask::Execute(GAME_TYPE, Reading()));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, FirstGame());
    EXPECT_FALSE(Driver::Await(FreePlayActivityTask::Execute(ActivityType::WhackItActivity, Reading())));

    // Marks the whole course as done, in memory alone, so the next call has every game to draw on.
    for (const auto& activity : Reading()->GetActivityDefinitions())
        ActiveLearner()->activities.push_back(std::make_shared<Activity>(activity->identifier));
    const auto generated = Driver::Await(FreePlayActivityTask::Execute(GAME_TYPE, Reading()));
    Driver::Step(2);
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->name, "free_play_generated");
    EXPECT_EQ(generated->WordsLength(), first->WordsLength());
    // The game handed out earlier must not be altered by the generated one.
    EXPECT_EQ(first->name, FirstGame());
    // The words may come from different games, so each recording is checked for a file of its own.
    for (const WordPtr& word : generated->words)
        EXPECT_TRUE(QFile::exists(Resources::FileName(word->word.audioClip.Url()))) << word->word.letters.toStdString();
}

} // namespace
} // namespace Quillby
