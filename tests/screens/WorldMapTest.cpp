/*
 * Drives the world map over a sketched course and a made-up profile, and checks which page opens,
 * how the cards are marked and what a tap launches. Given must come first, because it creates the
 * course and profile that the other steps use. A test then adjusts the arguments and calls Open,
 * which passes them to the controller and collects launched items. Several tests skip Open and ask
 * the static rules directly.
 */
#include "learners/account/Profile.h"
#include "learners/progress/ProfileExtension.h"
#include "screens/world/WorldController.h"
#include "screens/world/WorldUtils.h"
#include "screens/world/WorldView.h"
#include "screens/world/pages/LessonButtonElement.h"
#include "screens/world/pages/WorldPageView.h"
#include "screens/world/pages/ZELWorldPageController.h"
#include "screens/world/pages/ZELWorldPageView.h"
#include "support/CourseSketch.h"
#include "support/Driver.h"
#include "toolkit/utils/ColourExtensions.h"

#include <gtest/gtest.h>

namespace Quillby {

namespace {

using namespace Driver;

class WorldMap : public testing::Test {
protected:
    // Each string in units is a unit, each word in it a lesson and each letter an item, so "aa ab"
    // as the first unit of the ABC course makes ABC_1_1_1 to ABC_1_2_2. Completed holds
    // identifiers parted by spaces; empty parts are skipped, so the default adds no activity at
    // all.
    void Given(const QString& courseName, const QStringList& units, const QString& completed = {})
    {
        args.course = SketchCourse(courseName, units);
        args.profile = std::make_shared<Profile>();
        for (const QString& identifier : completed.split(' ', Qt::SkipEmptyParts))
            args.profile->activities.push_back(std::make_shared<Activity>(identifier));
    }

    // Needs the course from Given, since the identifier is looked up in it. An identifier of
    // another course can be passed too, as the start page test does.
    void PlayedLast(const QString& identifier)
    {
        args.profile->lastPlayedActivity = identifier;
        args.lastPlayed = ProfileExtension::GetLastPlayed(*args.profile, *args.course);
    }

    void Open()
    {
        auto* map = SceneObjectExtensions::CreateChild<WorldController>(Scene::Stage(), args);
        map->OnPageContentClicked.Subscribe(map,
                                            [this](const auto&, const auto& item) { launched << item->identifier; });
        Advance(1.5F);
    }

    /// One sign a card on screen: v ticked, o open, x locked (so vx is ticked and locked at once); followed by * when
    /// the stars are on it.
    static QString Cards()
    {
        // An empty state means unlocked and not finished, and becomes "o". Cards of neighbouring
        // pages exist as well, so those off the screen are left out of the list.
        QStringList cards;
        for (const ContentButtonElement* card : FindAll<ContentButtonElement>()) {
            QString state = QString{card->IsComplete() ? "v" : ""} + (card->IsUnlocked() ? "" : "x");
            if (state.isEmpty())
                state = "o";
            if (IsOnScreen(card->Object()))
                cards << state + (card->Object()->Find("Stars") ? "*" : "");
        }
        return cards.join(' ');
    }

    // A shorter time than the default leaves the map in the middle of its change, so that the next
    // tap interrupts it.
    static void TapAndWait(const QString& name, float seconds = 1.5F)
    {
        Tap(Find(name));
        Advance(seconds);
    }

    WorldController::Args args;
    QStringList launched;
};

TEST_F(WorldMap, OpensWhereTheLearnerLeftOffOrOnWhatComesNext)
{
    // Pages count from 0. ABC_1_1_2 is followed by an item of the same unit, so page 0 stays.
    // ABC_1_2_2 ends the first unit, so the latest unlocked content is on page 1, but with the
    // flag off the page is that of the item itself. ABC_3_1_1 ends the course and has nothing
    // after it, so page 2 stays.
    const struct {
        const char* lastPlayed;
        bool latestUnlock;
        int page;
    } cases[] = {
        {"", true, 1},           {"MBM_1_1_1", true, 1}, // Nothing in this course: the start page.
        {"ABC_1_1_2", true, 0},  {"ABC_1_2_1", true, 0}, {"ABC_1_2_2", true, 1},
        {"ABC_1_2_2", false, 0}, {"ABC_3_1_1", true, 2},
    };
    Given("ABCDefinition", {"aa ab", "a", "b"});
    args.worldStartPage = 1;
    for (const auto& [lastPlayed, latestUnlock, page] : cases) {
        PlayedLast(lastPlayed);
        args.shouldUseLatestUnlockedContent = latestUnlock;
        EXPECT_EQ(WorldController::GetStartPage(args), page) << lastPlayed << ' ' << latestUnlock;
    }
}

TEST_F(WorldMap, CardsAndStarsFollowProgressThroughChangesOfLesson)
{
    // The first lesson is finished and the second has one of its five items done, so the map opens
    // on the second lesson, with the stars on its second item.
    Given("ABCDefinition", {"vab vaaab r", "a"}, "ABC_1_1_1 ABC_1_1_2 ABC_1_1_3 ABC_1_2_1");
    Open();
    EXPECT_EQ(Cards(), "v o* x x x");

    TapAndWait("ABC_1_1");
    EXPECT_EQ(Cards(), "v v v");
    // With another lesson's cards on show, the stars move to the button of the lesson that holds
    // the next item.
    EXPECT_TRUE(Find("ABC_1_2")->Find("Stars"));

    TapAndWait("ABC_1_3");
    EXPECT_EQ(Cards(), "v v v") << "a locked lesson was opened";

    // Each tap falls within the change begun by the one before. The last lesson tapped has to win,
    // with no cards or stars left over from the others.
    for (const char* lesson : {"ABC_1_2", "ABC_1_1", "ABC_1_2"})
        TapAndWait(lesson, 0.05F);
    Advance(1.5F);
    EXPECT_EQ(Cards(), "v o* x x x");
    EXPECT_FALSE(Find("ABC_1_2")->Find("Stars"));

    // The locked third item is tapped first and must add nothing to the launched list.
    TapAndWait("ABC_1_2_3");
    TapAndWait("ABC_1_2_2");
    EXPECT_EQ(launched, QStringList{"ABC_1_2_2"});
}

TEST_F(WorldMap, WhatIsDoneStaysOpenHoweverItWasReached)
{
    // Played out of order, as an assignment may send a pupil: the second item of the first lesson, and the first of
    // the second lesson, which progress has not opened yet.
    Given("ABCDefinition", {"vab vaab"}, "ABC_1_1_2 ABC_1_2_1");
    Open();
    // The first item was skipped and is open without stars. They stand on the third, which follows
    // the item that was done.
    EXPECT_EQ(Cards(), "o v o*");

    TapAndWait("ABC_1_2");
    // The finished item is ticked and open, but finishing it does not open the one after it,
    // because the first lesson is still incomplete.
    EXPECT_EQ(Cards(), "v x x x");
    TapAndWait("ABC_1_2_1");
    EXPECT_EQ(launched, QStringList{"ABC_1_2_1"});
}

TEST_F(WorldMap, AChangingCardCannotLaunchTheLockedItemItIsAboutToShow)
{
    Given("MoonbeamDefinition", {"aa aa"}, "Moo_1_1_1 Moo_1_1_2");
    PlayedLast("Moo_1_1_2");
    // Without this the map would open on the second lesson, the first being finished, and there
    // would be no change of cards to interrupt.
    args.shouldUseLatestUnlockedContent = false;
    Open();
    ASSERT_EQ(Cards(), "v v");

    // The card is held by pointer because the same object is tapped after the lesson button. No
    // time passes between the taps, so the card is caught while changing from a finished item to
    // the locked second item of the next lesson.
    const SceneObject* card = Find("Moo_1_1_2");
    Tap(Find("Moo_1_2"));
    Tap(card);
    EXPECT_EQ(launched, QStringList());
}

TEST_F(WorldMap, WithEveryLessonOpenTheStarsStillFollowProgress)
{
    Given("MoonbeamDefinition", {"aaa aa"});
    args.profile->lessonsUnlocked = true;
    Open();
    // Every card is open, but nothing has been finished, so the stars stay on the very first item
    // and the second lesson has none.
    EXPECT_EQ(Cards(), "o* o o");
    TapAndWait("Moo_1_2");
    EXPECT_EQ(Cards(), "o o");
}

TEST_F(WorldMap, TheIndicatorSlidesAndTheLadybirdFollowsThePage)
{
    Given("MoonbeamDefinition", QStringList(16, "a"));
    Open();
    EXPECT_TRUE(Find("PreviousWorldButton"));
    EXPECT_FALSE(Find("EarlierUnitsButton"));
    EXPECT_TRUE(Find("Moo_2_1")) << "the flowers of the page beside the first";
    EXPECT_FALSE(Find("Moo_3_1")) << "and of none further";

    TapAndWait("LaterUnitsButton");
    EXPECT_FALSE(Find("LaterUnitsButton"));
    // Units are named from 1 and pages counted from 0, so Unit15 is page 14. The longer wait
    // covers a scroll across the whole row.
    TapAndWait("Unit15", 5);
    EXPECT_EQ(Find<WorldView>()->ScrollBehaviour()->CurrentPage(), 14);
    EXPECT_NEAR(Find("Ladybird")->Position().x(), Find("Unit15")->Position().x(), 1);
    EXPECT_TRUE(IsOnScreen(Find("Moo_15_1_1")));
    EXPECT_FALSE(Find("PreviousWorldButton"));
    // Each unit has one lesson and so one button. Pages 0 to 14 were passed and page 15 is the
    // neighbour of the last, which makes 16, so pages are kept once they are built.
    EXPECT_EQ(FindAll<LessonButtonElement>().size(), 16) << "every page that the row went past, and the last";
}

TEST_F(WorldMap, TheIndicatorsNumbersReadOnTheirCirclesFinishedCurrentOrToCome)
{
    // Two units finished, the third current and the fourth to come, so all three looks of a circle
    // are measured.
    Given("MoonbeamDefinition", {"a", "a", "a", "a"}, "Moo_1_1_1 Moo_2_1_1");
    Open();
    for (const QString unit : {"Unit1", "Unit2", "Unit3", "Unit4"}) {
        const SceneObject* circle = Find(unit);
        ASSERT_TRUE(circle);
        EXPECT_GE(ColourExtensions::Contrast(circle->GetComponentInChildren<Label>()->Color(),
                                             circle->GetComponentInChildren<Picture>()->Color()),
                  ColourExtensions::READABLE)
            << qPrintable(unit);
    }
}

TEST_F(WorldMap, ASpellingLessonResumesAtWhatIntroducesItsFirstUnfinishedGame)
{
    // Here v is a video and a is a game. With only the first video watched, the game after it is
    // unfinished, so the lesson resumes at that video. Once that game is done too, it resumes at
    // the third item, even if that video has been watched. A game with no video before it is its
    // own start, and a finished lesson starts over.
    const struct {
        const char *lesson, *completed, *start;
    } cases[] = {
        {"vava", "", "ZEL_1_1_1"},
        {"vava", "ZEL_1_1_1", "ZEL_1_1_1"},
        {"vava", "ZEL_1_1_1 ZEL_1_1_2", "ZEL_1_1_3"},
        {"vava", "ZEL_1_1_1 ZEL_1_1_2 ZEL_1_1_3", "ZEL_1_1_3"},
        {"av", "", "ZEL_1_1_1"},
        {"va", "ZEL_1_1_1 ZEL_1_1_2", "ZEL_1_1_1"},
    };
    for (const auto& [lesson, completed, start] : cases) {
        Given("ZELDefinition", {lesson}, completed);
        EXPECT_EQ(ZELWorldPageController::GetStartItem(*args.profile, *args.course->lessons[0])->identifier, start)
            << lesson << " after " << completed;
    }
}

TEST_F(WorldMap, ASpellingVideoSharesTheStarOfTheGameAfterIt)
{
    Given("ZELDefinition", {"vavav"}, "ZEL_1_1_1 ZEL_1_1_2 ZEL_1_1_3");
    Open();
    QStringList stars;
    for (const Picture* star : Find<ZELContentButtonElement>()->Stars())
        stars << (star->ActiveSelf() ? star->GetSprite().fileName().section('_', 1).chopped(4) : "-");
    // The first two videos have no star of their own, the fourth item is unplayed, and the closing
    // video has no game after it, so it gets a star itself. The sixth place has no item.
    EXPECT_EQ(stars.join(' '), "- filled - empty empty -");
}

TEST_F(WorldMap, FreePlayOpensAGameByItsTypeAndARewardByUnits)
{
    // One finished unit is the whole of the progress: it makes its type of game playable elsewhere
    // and counts as one unit towards rewards.
    Given("ABCDefinition", {"a", "aa"}, "ABC_1_1_1");
    const auto sameGame = args.course->GetActivityDefinition("ABC_2_1_1");
    const auto otherGame = args.course->GetActivityDefinition("ABC_2_1_2");
    // The sketch gives both items the same type, so one is changed to a type that has not been
    // played.
    otherGame->activityType = ActivityType::WhackItActivity;
    RewardDefinition reward;

    EXPECT_FALSE(WorldUtils::IsContentLocked(*sameGame, *args.course, *args.profile));
    EXPECT_TRUE(WorldUtils::IsContentLocked(*otherGame, *args.course, *args.profile));
    for (const int units : {1, 2}) {
        reward.unlockRequirement = units;
        EXPECT_EQ(WorldUtils::IsContentLocked(reward, *args.course, *args.profile), units == 2);
    }
}

} // namespace

} // namespace Quillby
