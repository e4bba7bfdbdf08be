/*
 * Tests the review of the alphabet course's first unit along two paths. With a signed-in learner,
 * Open() goes through the router, and PlayToTheEnd() returns only when the map is back, so another
 * item can be opened after it. Without one, Host() puts a ReviewState straight on the stage and
 * gathers its events in `raised`, mostly for reviews that cannot be played. LoadReview() supplies
 * a config that a test can alter before hosting it.
 */
#include "activities/host/ActivityCelebrationView.h"
#include "activities/review/ReviewState.h"
#include "content/ContentManager.h"
#include "content/model/activities/ReviewConfig.h"
#include "core/modal/ModalController.h"
#include "core/router/Router.h"
#include "core/startup/Singleton.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Preferences.h"
#include "learners/progress/ProfileExtension.h"
#include "screens/world/WorldView.h"
#include "support/Journey.h"
#include "support/pupil/AlphabetWay.h"

namespace Quillby {
namespace {

/// The first unit of the alphabet course, which teaches s, a, t and p.
class ReviewJourney : public Journey {
protected:
    // The stars of a review for a learner with no recorded misses; missed letters add to them.
    static constexpr int STANDARD_STARS = 8;
    static constexpr auto REVIEW = "ABC_Unit_1_Review";
    static inline const Learner BEGINNER{.course = CoursePreference::Abc, .lessonsUnlocked = true};

    // The router needs the lesson as well as the item, so both are looked up from the identifier.
    // An unknown identifier throws at value().
    static ActivityView* Open(const QString& identifier)
    {
        const auto found = Singleton::Get().Content().GetLessonAndActivityByIdentifier(identifier).value();
        Singleton::Get().Router().GoToWorldViewAndLaunchActivity({found.lesson, found.content}, 0);
        return WaitFor<ActivityView>();
    }

    static void PlayToTheEnd(Pupil& pupil, const QString& identifier, const std::function<void()>& beforeTurn = {})
    {
        // Finding the celebration is itself the end condition: the pupil plays until the search
        // returns something. An empty `beforeTurn` means that nothing extra is done before a turn.
        pupil.Play(AlphabetWay::Review(), Driver::Find<ActivityCelebrationView>, beforeTurn);
        // Stars light a step after the progress is reported, so the last one needs this time
        // before the bar is compared.
        Driver::Step(2);
        const auto* bar = Driver::Find<ActivityView>();
        EXPECT_EQ(bar->LitStarCount(), bar->StarCount());
        EXPECT_FALSE(bar->BackButton()->ActiveSelf());
        // The completion is recorded some time after the celebration appears, so it is awaited and
        // not expected at once.
        EXPECT_TRUE(
            Driver::StepUntil([&] { return ProfileExtension::IsContentComplete(*ActiveLearner(), identifier); }));
        WaitFor<WorldView>();
        Settle();
    }

    static std::shared_ptr<ReviewConfig> LoadReview()
    {
        const auto found = Singleton::Get().Content().GetLessonAndActivityByIdentifier(REVIEW).value();
        return Driver::Await(found.lesson->reviews.front()->LoadAsync());
    }

    /// The host alone, above whatever screen the app has started on.
    template <class Content>
    void Host(std::shared_ptr<Content> content)
    {
        DestroyObjectOf(state);
        Driver::Step();
        raised.clear();
        state = SceneObjectExtensions::CreateChild<ReviewState>(Scene::Stage(), content);
        state->OnBack.Subscribe(state, [this] { raised << "back"; });
        state->OnComplete.Subscribe(state, [this] { raised << "complete"; });
    }

    /// Ends the running game, and waits until the next has been uncovered.
    static void SkipStep()
    {
        // More than one activity may be found around a change of step, so the last is taken as the
        // running one. The wait is 1.45 + 1.5 = 2.95 seconds, with the picture taken about
        // halfway, while the cover is up.
        Driver::FindAll<AbstractActivity>().last()->Complete();
        Driver::Advance(1.45F);
        Driver::Screenshot("review-cover");
        Driver::Advance(1.5F);
    }

    QPointer<ReviewState> state;
    QStringList raised;
};

TEST_F(ReviewJourney, AMissedLetterComesBack)
{
    GivenSignedInFamily({BEGINNER});
    Launch();
    const QString hunt = "ABC_Unit_1_S_SoundHunt";
    // The clumsy pupil's mistakes in this hunt are what the review has to bring back, so it must
    // be finished before the review is opened.
    Pupil clumsy{Pupil::Manner::Clumsy};
    Open(hunt);
    PlayToTheEnd(clumsy, hunt);

    Pupil pupil{Pupil::Manner::Perfect};
    const ActivityView* bar = Open(REVIEW);
    // With two stars added the bar has 10, and 10 - 8 = 2.
    const int extraStars = bar->StarCount() - STANDARD_STARS;
    EXPECT_EQ(extraStars, 2);

    int picksForS = 0;
    PlayToTheEnd(pupil, REVIEW, [&] {
        Driver::Screenshot(Format("review-{0}", bar->LitStarCount()));
        // Counts the turns without drop zones in which "s" was the last sound heard. The
        // conditional applies to the whole test, so a turn adds 1 or 0.
        picksForS += Sight::Zones().isEmpty() && pupil.Heard().Last() == "s" ? 1 : 0;
    });
    // Two picks come from the letter's regular step and two from each extra star: 2 * (1 + 2) = 6.
    EXPECT_EQ(picksForS, 2 * (1 + extraStars));
}

TEST_F(ReviewJourney, OnceDownloadedItPlaysOfflineAfterARestart)
{
    GivenSignedInFamily({BEGINNER});
    // The first run only opens the review and leaves it, which must be enough to download it all
    // but must not count as completing it.
    EarlierRun([] {
        Launch();
        Open(REVIEW);
        Tap("BackButton");
        WaitFor<WorldView>();
        EXPECT_FALSE(ProfileExtension::IsContentComplete(*ActiveLearner(), REVIEW));
    });

    GoOffline();
    Launch();
    Pupil pupil{Pupil::Manner::Clumsy};
    EXPECT_EQ(Open(REVIEW)->StarCount(), STANDARD_STARS);
    PlayToTheEnd(pupil, REVIEW);
}

TEST_F(ReviewJourney, EachStepsMusicStartsOnceUnlessItIsMuted)
{
    GivenSignedInFamily({BEGINNER});
    Launch();
    Open(REVIEW);
    Driver::Advance(2);
    // Tunes are told from speech and effects by the folder in their path.
    const auto isMusic = [](const AudioClip& clip) { return clip.Url().path().contains("/Music/"); };
    const auto tunesPlaying = [&] {
        return std::ranges::count_if(Driver::FindAll<AudioSource>(), [&](const AudioSource* source) {
            return source->IsPlaying() && isMusic(source->Clip());
        });
    };
    // Listening begins after the first step's tune has started, so only later starts are counted.
    int starts = 0;
    // Ends the subscription when the test returns. Declared after `starts`, it is destroyed first,
    // so the handler never outlives the counter it refers to.
    const Lifetime listening;
    AudioDevice::Instance().OnClipStarted.Subscribe(listening,
                                                    [&](const AudioClip& clip) { starts += isMusic(clip) ? 1 : 0; });

    SkipStep();
    EXPECT_EQ(starts, 1);
    // Exactly one tune means that the previous step's music has stopped, not just that the new one
    // has begun.
    EXPECT_EQ(tunesPlaying(), 1);

    Tap("MusicButton");
    Driver::Advance(1.2F);
    EXPECT_EQ(tunesPlaying(), 0);
    EXPECT_EQ(Preferences::GetString("MuteBackgroundAudio"), "true");
    SkipStep();
    // Still 1: a step that begins while the music is muted must not start its tune.
    EXPECT_EQ(starts, 1);

    Tap("MusicButton");
    EXPECT_EQ(tunesPlaying(), 1);
}

TEST_F(ReviewJourney, AStepThatStartsARoundOfItsOwnLightsNoStar)
{
    GivenSignedInFamily({BEGINNER});
    Launch();
    const ActivityView* bar = Open(REVIEW);
    Driver::Advance(2);
    AbstractActivity* step = Driver::FindAll<AbstractActivity>().last();
    // The fall from 1 to 0 is a step beginning a round of its own. The bar must end at 2, not at 3
    // as it would if each report lit a star.
    for (const int reported : {1, 0, 2}) {
        step->Progress(reported);
        Driver::Step(2);
    }
    EXPECT_EQ(bar->LitStarCount(), 2);
}

TEST_F(ReviewJourney, UnsupportedStepsAreDroppedAndWithNoneLeftItShowsTheDialogWithoutCompleting)
{
    AllowError("Unsupported activity type");
    AllowError("ActivityState Initialize Exception");
    Launch();
    const auto review = LoadReview();
    // Every game gets a type that a review does not support, so dropping them one by one leaves
    // nothing to play.
    for (const auto& game : review->Configs())
        game->activityType = ActivityType::WordSearchActivity;
    Host(review);

    WaitFor<ModalController>();
    EXPECT_TRUE(log.Contains("AbstractMultiActivity; Unsupported activity type: WordSearchActivity"));
    Driver::Advance(8);
    EXPECT_EQ(raised, QStringList{"back"});
    EXPECT_FALSE(Driver::Find<ActivityCelebrationView>());
}

TEST_F(ReviewJourney, WhatCannotBePlayedShowsTheDialogAndGoesBackWithoutCompleting)
{
    AllowError("ActivityState Initialize Exception");
    AllowError("Nowhere");
    Launch();
    // Each case must give the dialog and a single "back". Destroying the dialog keeps the next
    // case from finding this one.
    const auto expectFailure = [this] {
        const QPointer<ModalController> dialog = WaitFor<ModalController>();
        Settle();
        Driver::Advance(8);
        EXPECT_EQ(raised, QStringList{"back"});
        DestroyObjectOf(dialog);
    };

    const auto missing = std::make_shared<ReviewDefinition>();
    missing->identifier = "ABC_Unit_1_Nowhere";
    Host(missing);
    expectFailure();

    const auto ofNoUnit = LoadReview();
    // The unit is worked out from the review's name, and the course has no unit 99.
    ofNoUnit->name = "ABC_Unit_99_Review";
    Host(ofNoUnit);
    expectFailure();

    // Each game teaches its letter, but has no pictures: whichever step comes first cannot be dealt.
    AllowError("Not enough words");
    const auto wordless = LoadReview();
    wordless->letterMatchingConfigs.clear();
    for (const auto& game : wordless->Configs())
        game->words.clear();
    Host(wordless);
    expectFailure();
}

TEST_F(ReviewJourney, WithoutAUserThereIsNoMusicButton)
{
    Launch();
    Host(LoadReview());
    // No family has been signed in, so there is no learner for whom to keep the choice.
    EXPECT_FALSE(WaitFor<ActivityView>()->BackgroundAudioButton()->ActiveSelf());
}

} // namespace
} // namespace Quillby
