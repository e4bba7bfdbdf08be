/*
 * Puts an ActivityState straight on the stage, without the router, and checks what it shows and
 * raises when a game is won, left, destroyed or cannot be played. Host() replaces the state and
 * empties `raised`, into which the state's events write "back", "complete" or "next", so an
 * expectation covers the latest host alone. Games are won by calling Complete() on the activity
 * instead of playing it. Each test launches the app before it hosts anything.
 */
#include "activities/host/ActivityCelebrationView.h"
#include "activities/host/ActivityState.h"
#include "activities/host/GameCompleteView.h"
#include "content/ContentManager.h"
#include "content/PlaylistManager.h"
#include "content/model/activities/WordSelectConfigs.h"
#include "core/modal/ModalController.h"
#include "core/startup/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Preferences.h"
#include "support/GameBench.h"
#include "support/Journey.h"
#include "widgets/ToggleButton.h"

namespace Quillby {
namespace {

/// The host alone, above whatever screen the app has started on.
class ActivityHostJourney : public Journey {
protected:
    // Builds a small playable game of three words. The name matters to some tests: it can match a
    // playlist item or decide the scenery of the celebration.
    static std::shared_ptr<WordSelectActivityConfig> Config(const QString& name = "MBM_Unit_1_fruit")
    {
        auto config = std::make_shared<WordSelectActivityConfig>();
        config->name = name;
        config->activityType = ActivityType::WordSelectRhinoFruitActivity;
        config->schemaType = SchemaType::FullWord;
        config->words = SketchWords("cat dog hen");
        config->wordsInRound = config->wordCount = 3;
        for (const WordPtr& word : config->words)
            word->word.audioClip = {};
        return config;
    }

    // Takes a definition or a ready config; the template hands the pointer on with its own type.
    template <class Content>
    void Host(std::shared_ptr<Content> content)
    {
        // The old host is destroyed and a step passes before the list is cleared, so nothing it
        // raises on its way out is counted for the new one.
        DestroyObjectOf(state);
        Driver::Step();
        raised.clear();
        state = SceneObjectExtensions::CreateChild<ActivityState>(Scene::Stage(), content);
        state->OnBack.Subscribe(state, [this] { raised << "back"; });
        state->OnComplete.Subscribe(state, [this] { raised << "complete"; });
        state->OnCompletedPlaylistContent.Subscribe(state, [this] { raised << "next"; });
    }

    // Also checks, before any time passes, that winning hides the back button, so a finished game
    // cannot be left while its ending runs.
    void HostAndWin(const std::shared_ptr<ActivityConfig>& config)
    {
        Host(config);
        WaitFor<AbstractActivity>()->Complete();
        EXPECT_FALSE(Driver::Find<ActivityView>()->BackButton()->ActiveSelf());
    }

    // Turns null by itself when the host is destroyed.
    QPointer<ActivityState> state;
    // Events in the order they came. Tests compare the whole list, so a repeated or unexpected
    // event fails them.
    QStringList raised;
};

TEST_F(ActivityHostJourney, TheEndIsReportedOnceAndAsThePlaylistRequires)
{
    Launch();
    // With no playlist set, the end is "complete". Skipping twice must not report it twice, and
    // the time that follows would reveal a late second report.
    HostAndWin(Config());
    Tap("SkipButton");
    Tap("SkipButton");
    Driver::Advance(8);
    EXPECT_EQ(raised, QStringList{"complete"});

    const auto lesson =
        Singleton::Get().Content().GetDefinitionByType<MoonbeamDefinition>()->GetLessonDefinitions().front();
    // From here on the configs are named after items of this lesson, since the ending depends on
    // whether the item is the playlist's last.
    Singleton::Get().Playlist().SetPlaylist(lesson);
    HostAndWin(Config(lesson->orderedPlayableContent.front()->identifier));
    EXPECT_TRUE(Driver::Find<GameCompleteView>() && Driver::Find<AbstractActivity>());
    Driver::Advance(1.8F);
    Driver::Screenshot("game-complete");
    // Nothing may be raised after about 1.8 + 2 = 3.8 seconds, and "next" must be there 0.4 later,
    // so the report falls between 3.8 and 4.2.
    Driver::Advance(2);
    EXPECT_TRUE(raised.isEmpty());
    Driver::Advance(0.4F);
    EXPECT_EQ(raised, QStringList{"next"});

    // The last item gets the full celebration, which replaces the game instead of appearing beside
    // it, yet the event is still "next" and not "complete".
    HostAndWin(Config(lesson->orderedPlayableContent.back()->identifier));
    EXPECT_TRUE(Driver::Find<ActivityCelebrationView>() && !Driver::Find<AbstractActivity>());
    Driver::Advance(8);
    EXPECT_EQ(raised, QStringList{"next"});
}

TEST_F(ActivityHostJourney, TheStarsFollowTheGameAStepLaterAndAHostThatIsGoneReportsNothing)
{
    Launch();
    Host(Config());
    AbstractActivity* game = WaitFor<AbstractActivity>();
    const ActivityView* bar = Driver::Find<ActivityView>();
    // The loop below counts on exactly three stars, so there is no point in going on with another
    // number.
    ASSERT_EQ(bar->StarCount(), 3);
    for (int progress = 1; progress <= 6; ++progress) {
        game->LoopEnd(progress);
        // The star lights one step after the report. At progress 2 the bar shows 1 and then 2;
        // from progress 4 on it shows 3 both times, because reports beyond the last star are
        // capped.
        EXPECT_EQ(bar->LitStarCount(), std::min(progress - 1, 3));
        Driver::Step();
        EXPECT_EQ(bar->LitStarCount(), std::min(progress, 3));
    }

    game->Complete();
    Driver::Advance(1);
    // The host goes while its ending is still running, and the long wait after it proves that the
    // pending report went with it.
    DestroyObjectOf(state);
    Driver::Advance(8);
    EXPECT_TRUE(raised.isEmpty());
}

TEST_F(ActivityHostJourney, TheCelebrationTakesPlaceInTheCoursesOwnScenery)
{
    using View = ActivityCelebrationView;
    const struct {
        QString name;
        bool isAlley;
        // The getter of the background that must be active, kept as a pointer to member so that
        // one loop can check every row.
        SceneObject* (View::*background)() const;
    } cases[] = {{"ABC_MBM", false, &View::ABCBackground},
                 {"BONUS", false, &View::ABCBackground},
                 {"MBM", false, &View::MBMBackground},
                 {"ZEL", false, &View::ZELGardenBackground},
                 {"ZEL_alley", true, &View::ZELAlleyBackground}};
    Launch();
    for (const auto& [name, isAlley, background] : cases) {
        const auto config = Config(name);
        Host(config);
        AbstractActivity* game = WaitFor<AbstractActivity>();
        // Set through the shared config once the game is already up, so the celebration has to
        // read the subtype when the game ends, not when it starts.
        config->activitySubType = isAlley ? ActivitySubType::Alley : ActivitySubType::None;
        game->Complete();
        EXPECT_TRUE((Driver::Find<View>()->*background)()->ActiveSelf()) << name.toStdString();
        Driver::Advance(2);
        Driver::Screenshot("celebration-" + name);
    }
}

TEST_F(ActivityHostJourney, WhatCannotBePlayedShowsTheDialogAndGoesBackWithoutCompleting)
{
    AllowError("ActivityState Initialize Exception");
    AllowError("does not support that type");
    AllowError("Nowhere");
    Launch();
    // Expects the dialog and exactly one "back", with time enough for a wrong "complete" to show
    // up. The dialog is destroyed at the end so that the next case cannot mistake it for its own.
    const auto expectFailure = [this](const auto& content) {
        Host(content);
        const QPointer<ModalController> dialog = WaitFor<ModalController>();
        Settle();
        Driver::Advance(10);
        EXPECT_EQ(raised, QStringList{"back"});
        DestroyObjectOf(dialog);
    };

    // The four cases fail at different points: content that cannot be found, a config without
    // words, a type that names another game, and a schema the game does not support.
    const auto missing = std::make_shared<ActivityDefinition>();
    missing->identifier = "MBM_Unit_1_Nowhere";
    missing->activityType = ActivityType::WordSelectRhinoFruitActivity;
    expectFailure(missing);

    const auto wordless = Config();
    wordless->words.clear();
    expectFailure(wordless);

    const auto ofAnotherGame = Config();
    ofAnotherGame->activityType = ActivityType::WordSelectRhinoHatActivity;
    expectFailure(ofAnotherGame);

    const auto ofAnotherSchema = Config();
    ofAnotherSchema->schemaType = SchemaType::Split;
    expectFailure(ofAnotherSchema);
}

TEST_F(ActivityHostJourney, AnItemThatNamesTheReviewsTemplatePlaysAnotherGameOfItsUnit)
{
    Launch();
    const auto course = Singleton::Get().Content().GetDefinitionByType<AbcDefinition>();
    const auto item = std::make_shared<ActivityDefinition>();
    // The type alone names no game to play. The host draws one from the unit given by
    // parentUnitIdentifier, so both fields are needed.
    item->activityType = ActivityType::ReviewActivity;
    item->parentUnitIdentifier = course->units.front()->identifier;
    // One candidate, so that the draw cannot matter.
    for (const auto& lesson : course->units.front()->lessons)
        std::erase_if(lesson->activities, [](const auto& game) { return !game->TemplateKey().contains("BeeMaze"); });
    Host(item);
    // Qt compares the full class name, so the namespace belongs in the string.
    EXPECT_TRUE(WaitFor<AbstractActivity>()->inherits("Quillby::WordSelectMazeActivity"));
}

TEST_F(ActivityHostJourney, WithoutAUserThereIsNoMusicButton)
{
    Launch();
    Host(Config());
    EXPECT_FALSE(WaitFor<ActivityView>()->BackgroundAudioButton()->ActiveSelf());
}

TEST_F(ActivityHostJourney, TheMusicButtonMutesAndRemembersAndBackLeavesAtOnce)
{
    GivenSignedInFamily({{.course = CoursePreference::Mbm}});
    Launch();
    Host(Config());
    const auto* toggle = WaitFor<ActivityView>()->BackgroundAudioButton()->GetComponent<ToggleButton>();
    // Lets 1.5 seconds pass before it looks, so the tune has time to start or stop. In the
    // expectations below the toggle is read first, right after the tap.
    const auto isMusicPlaying = [] {
        Driver::Advance(1.5F);
        return std::ranges::any_of(Driver::FindAll<AudioSource>(), [](const AudioSource* source) {
            return source->IsPlaying() && source->Clip().Name() == "savannah";
        });
    };
    EXPECT_TRUE(toggle->IsOn() && isMusicPlaying());
    Tap("MusicButton");
    EXPECT_FALSE(toggle->IsOn() || isMusicPlaying());
    // The preference holds the opposite of the toggle, as text: button off means "true".
    EXPECT_EQ(Preferences::GetString("MuteBackgroundAudio"), "true");
    Tap("MusicButton");
    EXPECT_TRUE(toggle->IsOn() && isMusicPlaying());
    EXPECT_EQ(Preferences::GetString("MuteBackgroundAudio"), "false");

    Tap("BackButton");
    // No time is advanced after the tap, so "back" must be raised without waiting for an ending.
    EXPECT_EQ(raised, QStringList{"back"});
    DestroyObjectOf(state);
    EXPECT_FALSE(isMusicPlaying());
}

} // namespace
} // namespace Quillby
