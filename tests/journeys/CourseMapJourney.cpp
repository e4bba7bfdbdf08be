/*
 * Takes a learner through the course map: opening cards, playing what they hold, losing and
 * regaining the connection, and reaching rewards and certificates. Most tests replace a shipped
 * course with a short sketch through Shorten, so that a few items reach its end. Then they go to
 * the map, tap cards by identifier and read the outcome with Cards. The members course and items
 * describe the course in play and are filled after Launch, as the content has to be loaded first.
 * The remaining tests use shipped courses as they are.
 */
#include "activities/host/ActivityState.h"
#include "content/ContentManager.h"
#include "content/PlaylistManager.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetJson.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleStore.h"
#include "engine/device/DataFolder.h"
#include "learners/account/AccountManager.h"
#include "learners/progress/ProfileExtension.h"
#include "screens/book/BookState.h"
#include "screens/rewards/RewardProgressView.h"
#include "screens/rewards/RewardsView.h"
#include "screens/video/VideoPlayerState.h"
#include "screens/world/WorldView.h"
#include "screens/world/pages/ContentButtonElement.h"
#include "support/CourseSketch.h"
#include "support/HeldReplies.h"
#include "support/Journey.h"
#include "support/pupil/PickWay.h"
#include "support/pupil/SpellingWay.h"

#include <QDir>

namespace Quillby {

namespace {

class CourseMapJourney : public Journey {
protected:
    /// Replaces the course of that name with a short one, laid out as for `SketchCourse` and made of shipped items.
    void Shorten(const QString& name, const QStringList& units)
    {
        ContentManager& content = Singleton::Get().Content();
        std::map<ContentType, QStringList> shipped;
        for (const auto& real : content.CourseDefinitions()) {
            for (const auto& item : real->GetContentDefinitions()) {
                const auto game = std::dynamic_pointer_cast<ActivityDefinition>(item);
                // Activities qualify only if they are of the one game type the sketch uses; other
                // kinds of item all qualify.
                if (game ? game->activityType == GAME : item->ContentType() != ContentType::Activity)
                    shipped[item->ContentType()] << item->identifier;
            }
        }

        course = SketchCourse(name, units);
        for (const auto& game : course->GetActivityDefinitions())
            game->activityType = GAME;
        for (const auto& lesson : course->lessons) {
            // Each item takes the next unused identifier of its kind, so no two share one, and
            // items lists them in playing order. The shipped courses must hold enough of each
            // kind. The same units pick the same items again after a restart, which lets saved
            // progress match.
            for (const auto& item : lesson->orderedPlayableContent)
                items << (item->identifier = shipped[item->ContentType()].takeFirst());
        }

        ContentManager::CourseList courses = content.CourseDefinitions();
        *std::ranges::find(courses, name, &CourseDefinition::name) = course;
        content.SetCourseDefinitions(courses);
    }

    void LaunchOnMap(const QString& name, const QStringList& units)
    {
        Launch();
        Shorten(name, units);
        Singleton::Get().Router().GoToWorld(course);
        WaitForMap();
    }

    static void WaitForMap()
    {
        WaitFor<WorldView>();
        Driver::Advance(1.5F);
    }

    static void SkipVideo()
    {
        // The pointer turns null when the state is destroyed. Waiting for that keeps a later wait
        // for a video from finding this one.
        const QPointer<VideoPlayerState> video = WaitFor<VideoPlayerState>();
        Tap("SkipButton");
        ASSERT_TRUE(Driver::StepUntil([&] { return !video; }));
    }

    static void ReadBook()
    {
        const BookState* book = WaitFor<BookState>();
        do {
            // The tap comes before the check, as the one on the last page is what ends the book.
            Tap("RightButton");
        } while (book->CurrentPage());
    }

    static void PlayGame(const Way& way = PickWay::Spoken())
    {
        Pupil pupil{Pupil::Manner::Perfect};
        const QPointer<ActivityState> game = WaitFor<ActivityState>();
        // The pupil plays until the skip button appears, which marks the game as done.
        pupil.Play(way, [] { return Driver::Find("SkipButton") != nullptr; });
        Tap("SkipButton");
        ASSERT_TRUE(Driver::StepUntil([&] { return !game; }));
    }

    /// One sign an item of the first lesson: v ticked, o open, x locked.
    QString Cards() const
    {
        QString signs;
        for (const auto& item : course->lessons[0]->orderedPlayableContent) {
            const auto* card = WaitFor(item->identifier)->GetComponent<ContentButtonElement>();
            // Completion is asked first, so a finished card is ticked whatever its lock says.
            signs += card->IsComplete() ? 'v' : card->IsUnlocked() ? 'o' : 'x';
        }
        return signs;
    }

    static constexpr ActivityType GAME = ActivityType::WordSelectRhinoFruitActivity;
    static inline const Learner READER{.course = CoursePreference::Mbm};
    std::shared_ptr<CourseDefinition> course;
    QStringList items;
};

TEST_F(CourseMapJourney, AFinishedGameIsTickedAndTheNextCardPlaysOfflineAfterARestart)
{
    GivenSignedInFamily({READER});
    EarlierRun([this] {
        LaunchOnMap(MoonbeamDefinition::NAME, {"aab"});
        EXPECT_EQ(Cards(), "oxx");
        Tap(items[0]);
        PlayGame();
        WaitForMap();
        EXPECT_EQ(Cards(), "vox");
    });
    // Counted while still online: the finished game has to be reported once.
    EXPECT_EQ(backend.Requests("POST").filter("activities").size(), 1);

    GoOffline();
    LaunchOnMap(MoonbeamDefinition::NAME, {"aab"});
    // The backend is out of reach, so this tick comes from what the device has kept.
    EXPECT_EQ(Cards(), "vox");
    Tap(items[1]);
    PlayGame();
    WaitForMap();
    EXPECT_EQ(Cards(), "vvo");
    EXPECT_TRUE(log.Contains("Lesson is already downloaded."));
}

TEST_F(CourseMapJourney, ADownloadThatFailsHalfWayReturnsToTheMapAndLaterGoesOn)
{
    GivenSignedInFamily({READER});
    LaunchOnMap(MoonbeamDefinition::NAME, {"vvb"});
    const auto openStore = [this](const QString& spoilt) {
        const auto manifest = AssetJson::LoadResource<BundleManifest>(BundleManifest::RESOURCE_PATH);
        for (BundleInfo& bundle : manifest->bundles)
            bundle.size += bundle.name == spoilt ? 1 : 0;
        BundleStore::Instance().Open(*manifest, backend.Url() + "/bundles/", DataFolder::CachePath() + "/bundles");
    };

    AllowError("does not match the manifest");
    openStore(items[1]);
    Tap(items[0]);
    WaitFor("That didn't load");
    ScreenshotEveryShape("load-failed");
    Tap("OK");
    WaitForMap();
    EXPECT_EQ(Cards(), "oxx");
    // The first bundle arrived and the second failed. Opened again with true sizes, the store
    // fetches the second and third, which makes four; a fifth request would be the first bundle
    // over again.
    EXPECT_EQ(backend.Requests("/bundles/").size(), 2);

    openStore({});
    Tap(items[0]);
    SkipVideo();
    WaitForMap();
    EXPECT_EQ(Cards(), "vox");
    EXPECT_EQ(backend.Requests("/bundles/").size(), 4) << "what had arrived was fetched again";
}

TEST_F(CourseMapJourney, AVideoThatCannotBeLoadedDoesNotCountAsWatched)
{
    GivenSignedInFamily({READER});
    LaunchOnMap(MoonbeamDefinition::NAME, {"v"});
    Driver::Await(course->GetContentDefinition(items[0])->DownloadAsync());
    const QFileInfo cached = QDir(DataFolder::CachePath() + "/bundles").entryInfoList({items[0] + "-*"}).at(0);
    // The spoilt file keeps its size, so a check of the size cannot find it out. Being offline,
    // the app cannot fetch another.
    DataFolder::Write(cached.filePath(), QByteArray(cached.size(), 'x'));
    GoOffline();
    AllowError("Unable to play");

    Tap(items[0]);
    WaitFor("That didn't load");
    Tap("OK");
    WaitForMap();
    EXPECT_EQ(Cards(), "o");
}

TEST_F(CourseMapJourney, ALockedCardShakesWithItsLockAtOnce)
{
    GivenSignedInFamily({READER});
    LaunchOnMap(MoonbeamDefinition::NAME, {"aab"});
    SceneObject* locked = WaitFor(items[1]);
    auto* motion = locked->GetComponentInChildren<Animator>();
    Driver::Press(Driver::CentreOf(locked));
    Driver::Step(2);
    // The finger is still down here, so the answer has to come from the press and not from a
    // completed tap.
    EXPECT_EQ(motion->CurrentClip(2), "Shake") << "before the finger is lifted";
    Driver::Release(Driver::CentreOf(locked));
}

TEST_F(CourseMapJourney, ALaunchThatMeetsNoConnectionLeavesAMapToTryAgainFrom)
{
    GivenSignedInFamily({READER});
    Launch();
    Shorten(MoonbeamDefinition::NAME, {"b"});
    GoOffline();
    Singleton::Get().Router().GoToWorldViewAndLaunchActivity({course->lessons[0], course->lessons[0]->books[0]}, 0);
    // Closes the message of the failed launch. The map behind it has to work, as the next tap
    // shows.
    Tap("OK");

    Tap(items[0]);
    WaitFor("Try again");
    ScreenshotEveryShape("no-connection");
    GoOnline();
    Driver::Advance(11); // The dialog goes by the periodic check.
    Tap("Try again");
    WaitFor<BookState>();
}

TEST_F(CourseMapJourney, ASpellingLessonIsLeftAndResumedAsAPlaylist)
{
    GivenSignedInFamily({READER});
    Launch();
    course = Singleton::Get().Content().GetDefinitionByType<ZELDefinition>();
    items = ItemsOf(ZELDefinition::NAME);
    Singleton::Get().Router().GoToWorld(course);
    WaitForMap();
    const PlaylistManager& playlist = Singleton::Get().Playlist();
    // In this course the map is tapped by lesson, and the lesson's items follow one another
    // without a return to the map.
    const QString bench = course->lessons[0]->identifier;

    GoOffline();
    Tap(bench);
    Tap("OK");
    EXPECT_FALSE(playlist.GetPlaylist()) << "an abandoned launch left its playlist behind";
    GoOnline();

    Tap(bench);
    SkipVideo();
    PlayGame(SpellingWay::Sort());
    SkipVideo();
    WaitFor("DoneKey");
    // Leaves the second game with its word unfinished.
    Driver::Type("ca");
    Tap("BackButton");
    WaitForMap();
    // Video, game and video are done, while the game that was left does not count.
    EXPECT_EQ(ActiveLearner()->activities.size(), 3U);
    EXPECT_FALSE(playlist.GetPlaylist());

    Tap(bench);
    SkipVideo();
    // Watching the second video again adds nothing, so the count stays at 3 until the game is
    // finished.
    EXPECT_EQ(ActiveLearner()->activities.size(), 3U) << "it did not resume at the last game's video";
    PlayGame(SpellingWay::TypeSeen());
    WaitForMap();
    EXPECT_EQ(ActiveLearner()->lastCompletedActivity, items[3]);
    // Counts over both visits: finishing the lesson in two parts must still be told as one
    // completed lesson.
    for (const auto& [event, count] : {std::pair{"LessonCompleted", 1}, {"FirstZELLesson", 1}, {"StepCompleted", 0}})
        EXPECT_EQ(log.Texts().filter(QString("Analytics event: ") + event).size(), count) << event;
}

TEST_F(CourseMapJourney, TheClosingBookLeadsThroughTheRewardAndTheCertificateToTheNextCourse)
{
    GivenSignedInFamily({READER});
    Launch();
    // Taken before Shorten puts the sketch in place of the shipped course that owns them.
    const auto rewards = Singleton::Get().Content().GetDefinitionByType<AbcDefinition>()->rewards;
    Shorten(AbcDefinition::NAME, {"b"});
    course->rewards = rewards;
    // The rewards were put in after the sketch was made, so the lookups have to be built anew
    // before the map opens.
    course->BuildDictionaries();
    Singleton::Get().Router().GoToWorld(course);

    Tap(items[0]);
    ReadBook();
    WaitFor<RewardProgressView>();
    EXPECT_TRUE(log.Contains("CourseCompleted"));
    Tap("ContinueButton");
    WaitFor("Mia");
    Driver::Advance(1);
    ScreenshotEveryShape("map-certificate");
    Tap("CertificateContinueButton");
    // Only a map with a course before it has this button, so its presence shows the move to the
    // next course.
    WaitFor("PreviousWorldButton");
}

TEST_F(CourseMapJourney, TheRewardOfAFinishedUnitOpensInFreePlay)
{
    GivenSignedInFamily({READER});
    Launch();
    const auto rewards = Singleton::Get().Content().GetDefinitionByType<MoonbeamDefinition>()->rewards;
    Shorten(MoonbeamDefinition::NAME, {"b", "b"});
    // One finished book is now enough for the first reward. The second keeps its shipped
    // requirement and must still show its lock.
    rewards[0]->unlockRequirement = rewards[0]->progressCount = 1;
    course->rewards = rewards;
    course->BuildDictionaries();
    Singleton::Get().Router().GoToWorld(course);

    Tap(items[0]);
    ReadBook();
    Tap("RewardsButton");
    EXPECT_TRUE(WaitFor(rewards[1]->identifier)->Find("LockMark")->ActiveInHierarchy());
    Tap(rewards[0]->identifier);
    WaitFor<RewardsView>();
}

TEST_F(CourseMapJourney, TheLastCoursesCertificateClosesOntoItsMap)
{
    GivenSignedInFamily({READER});
    LaunchOnMap(MoonbeamDefinition::NAME, {"b"});
    Tap(items[0]);
    ReadBook();
    Tap("CertificateContinueButton");
    // No course follows, so the button leads back to the same map with its single book ticked.
    EXPECT_EQ(Cards(), "v");
}

TEST_F(CourseMapJourney, ASchoolLearnerSignsOutFromTheMap)
{
    GivenSchoolUser();
    Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
    Singleton::Get().Router().ActivateProfileAndRedirect(0);
    WaitFor("ParentsAreaButton");
    EXPECT_FALSE(Driver::Find("BackButton"));
    ScreenshotEveryShape("map-school");

    Tap("LogoutButton");
    WaitFor("Stay signed in");
    ScreenshotEveryShape("logout");
    Tap("Stay signed in");
    EXPECT_TRUE(Singleton::Get().Account().HasUser());

    Tap("LogoutButton");
    Tap("Sign out");
    // Signing out takes some steps, so the account is watched until the user is gone.
    EXPECT_TRUE(Driver::StepUntil([] { return !Singleton::Get().Account().HasUser(); }));
}

TEST_F(CourseMapJourney, ACardTappedWhileAReplayedClosingBookIsReportedPlays)
{
    HeldReplies replies;
    GivenSchoolUser();
    Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
    Shorten(MoonbeamDefinition::NAME, {"bb"});
    for (const QString& item : items)
        ProfileExtension::AddProgress(*ActiveLearner(), std::make_shared<Activity>(item));
    Singleton::Get().Router().GoToWorld(course);
    WaitForMap();

    Tap(items[1]);
    // Held from here on, so the requests made during launch still got their answers.
    replies.Hold("/assignments.json");
    ReadBook();
    ASSERT_TRUE(Driver::StepUntil([&] { return replies.Count() > 0; }));
    Tap(items[0]);
    const QPointer<BookState> book = WaitFor<BookState>();
    replies.Release();
    Driver::Advance(1);
    // The late answer belongs to the first book. It must neither close the one opened since nor
    // bring up a certificate over it.
    EXPECT_TRUE(book);
    EXPECT_FALSE(Driver::Find("CertificateContinueButton"));
}

TEST_F(CourseMapJourney, AnAssignedItemAheadOfTheLearnerReturnsToItsOwnLesson)
{
    GivenSchoolUser();
    Launch(backend.SignOnLink(SCHOOL_USERNAME, PASSWORD));
    Shorten(AbcDefinition::NAME, {"bb bb b"});
    // The last item of the second lesson, which the learner's own progress has not reached.
    backend.SetAssignment(SCHOOL_USERNAME, {{items[3]}, "Read this one"});
    Tap("Let's go!");
    ReadBook();
    Tap("Hooray!");
    WaitForMap();
    ScreenshotEveryShape("map-after-assigned-item");
    EXPECT_TRUE(Driver::Find(items[3]));
    // The map has to open at the lesson of the assigned item, where the first lesson's cards are
    // not found.
    EXPECT_FALSE(Driver::Find(items[0]));
}

TEST_F(CourseMapJourney, EveryPageOfTheShippedMapsFitsTheNarrowestScreen)
{
    GivenSignedInFamily({{.completed = ItemsOf(AbcDefinition::NAME, 9), .lessonsUnlocked = true}});
    Launch();
    Driver::Resize({1024, 768});
    // World coordinates have their origin in the middle of the screen, so 1024 by 768 reaches from
    // -512 to 512 and from -384 to 384.
    const QRectF window(-512, -384, 1024, 768);
    for (const auto& shipped : Singleton::Get().Content().CourseDefinitions()) {
        if (shipped->CoursePreferenceIdentifier() == CoursePreference::None)
            continue;
        Singleton::Get().Router().GoToWorld(shipped);
        WaitForMap();
        for (const auto& unit : shipped->units) {
            // Lessons are looked up and measured after the jump to their unit's page and a second
            // for it to settle.
            Driver::Find<WorldView>()->ScrollBehaviour()->GoToPage(unit->level, true);
            Driver::Advance(1);
            for (const auto& lesson : unit->lessons)
                EXPECT_TRUE(window.contains(WaitFor(lesson->identifier)->WorldRect()))
                    << qPrintable(lesson->identifier);
            // Takes pictures of every fifth level, while the check of the rectangles covers them
            // all.
            if (unit->level % 5 == 0)
                ScreenshotEveryShape("map-" + unit->identifier);
        }
    }
}

} // namespace

} // namespace Quillby
