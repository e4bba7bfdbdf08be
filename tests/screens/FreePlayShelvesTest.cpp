/*
 * Fills tabs of the free play view with sketched courses and checks how their items are packed on
 * shelves and rows, and how the music shelves are titled and coloured. Courses are written as
 * strings, one per unit, with a letter for each item and spaces between lessons. The resulting
 * layout is read back as a short string, so a case can be compared at a glance.
 */
#include "learners/account/Profile.h"
#include "screens/freeplay/FreePlayDefines.h"
#include "screens/freeplay/FreePlayView.h"
#include "support/CourseSketch.h"
#include "support/Driver.h"
#include "toolkit/utils/ColourExtensions.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

using namespace ColourExtensions;
using Courses = std::vector<std::shared_ptr<CourseDefinition>>;

/// Each of its activities is of a type of its own, and it has `rewards` rewards.
std::shared_ptr<CourseDefinition> Course(const QStringList& units, int rewards = 0,
                                         const QString& name = "ABCDefinition")
{
    const auto course = SketchCourse(name, units);
    // Numbering starts again at 1 for each course, so two courses share their first types. With
    // "aa" and "aaa" the second course adds only type 3, which gives the packing "2+1".
    int type = 0;
    for (const auto& activity : course->GetActivityDefinitions())
        activity->activityType = static_cast<ActivityType>(++type);
    for (int i = 0; i < rewards; ++i)
        course->rewards.emplace_back(std::make_shared<RewardDefinition>())->identifier = QString{"Reward_%1"}.arg(i);
    // Has to come last, after the types and rewards have been put in place, so that the lookups
    // are built from the finished course.
    course->BuildDictionaries();
    return course;
}

SceneObject* Fill(FreePlayTab tab, const Courses& courses)
{
    const auto* view =
        SceneObjectExtensions::CreateChild<FreePlayView>(Scene::Stage(), FreePlayDefines::Resources::FREE_PLAY_VIEW);
    // The result of the search is used unchecked, so the view must have a button for the tab asked
    // for.
    FreePlayTabButton* button = *std::ranges::find(view->TabButtons(), tab, &FreePlayTabButton::TabType);
    // The tab is filled before it is activated, and the contents are read from its container
    // afterwards.
    button->PopulateTab(courses, std::make_shared<Profile>());
    button->ActivateTab();
    return button->TabContentsContainer()->Object();
}

/// The number of items on each shelf, with a space between the rows: "4 2+2".
QString Packing(const SceneObject* contents)
{
    QStringList rows;
    for (const FreePlayRow* row : contents->GetComponentsInChildren<FreePlayRow>()) {
        QStringList shelves;
        for (const FreePlayShelf* shelf : row->RowShelves())
            shelves << QString::number(shelf->ShelfItems().size());
        rows << shelves.join('+');
    }
    return rows.join(' ');
}

TEST(FreePlayShelves, ArePackedIntoRows)
{
    using enum FreePlayTab;
    // A row takes up to four items and up to three shelves. For units of 3 and 6 games the first
    // row has one place left, so the 6 are split into 1, 4 and 1: "3+1 4 1". Books are not split
    // over rows, so 3 and 2 become "3 2". Of a course's rewards the last stands alone: 4 make "3
    // 1", and a single one makes just its own row.
    const struct {
        const char* what;
        FreePlayTab tab;
        Courses courses;
        QString packing;
    } cases[] = {
        {"the next unit's games fill the open row", Games, {Course({"aaa aaa", "aa"})}, "4 2+2"},
        {"a unit's games are split at the end of a row", Games, {Course({"aaa", "aaaaaa"})}, "3+1 4 1"},
        {"three shelves close a row", Games, {Course({"a", "a", "a", "a"})}, "1+1+1 1"},
        {"no shelf outgrows the row after a closed one", Games, {Course({"a", "a", "a", "aaaaa"})}, "1+1+1 4 1"},
        {"a type is shown once over all courses", Games, {Course({"aa"}), Course({"aaa"})}, "2+1"},
        {"a unit without books has no shelf", Book, {Course({"b b", "a", "b"})}, "2+1"},
        {"a unit's books stay together", Book, {Course({"bbb", "bb"})}, "3 2"},
        {"courses share a row", Music, {Course({"vv"}), Course({"vv"})}, "2+2"},
        {"the last reward has its own row", Rewards, {Course({"a"}, 4)}, "3 1"},
        {"one reward makes no empty shelf", Rewards, {Course({"a"}, 1), Course({"a"}), Course({"a"}, 2)}, "1 1 1"},
    };
    for (const auto& [what, tab, courses, packing] : cases)
        EXPECT_EQ(Packing(Fill(tab, courses)), packing) << what;
}

TEST(FreePlayShelves, MusicLeavesOutTeachingVideosAndIsTitledAndColouredByUnit)
{
    const auto main = Course(QStringList(12, "vvvv"));
    const auto& firstVideos = main->units[0]->lessons[0]->videos;
    // Three of the first unit's four videos become teaching videos, one with "words" in lower
    // case, so a single one is left on its shelf.
    firstVideos[0]->identifier = "ABC_Unit_1_Video_Intro_S";
    firstVideos[1]->identifier = "ABC_Unit_1_Video_Sight_Words";
    firstVideos[2]->identifier = "ABC_Unit_1_Video_Sight_words";
    const auto bonus = Course({"v"}, 0, "BonusDefinition");
    bonus->GetVideoDefinitions()[0]->parentUnitIdentifier = "BONUS_Unit_1";

    const auto shelves = Fill(FreePlayTab::Music, {main, bonus})->GetComponentsInChildren<FreePlayShelf>();
    // Twelve units of the main course and one of the bonus course.
    ASSERT_EQ(shelves.size(), 13);
    EXPECT_EQ(shelves[0]->ShelfItems().size(), 1);
    EXPECT_EQ(shelves[11]->TitleText()->Text(), "Step 12 Music");
    EXPECT_EQ(shelves[12]->TitleText()->Text(), "Bonus Music");
    // In the unit's colour, as deep as a title on white needs.
    const auto titleColour = [](int unit) {
        return Readable(FreePlayDefines::Colors::VIDEO_COVER_COLORS[unit], Qt::white);
    };
    // The eighth shelf has the first one's colour again, as the colours repeat after seven, and
    // the bonus unit starts with the first colour too.
    for (const int first : {0, 7, 12})
        EXPECT_EQ(shelves[first]->TitleText()->Color(), titleColour(0)) << first;
    EXPECT_EQ(shelves[1]->TitleText()->Color(), titleColour(1));
    // Checks the contrast itself, since the comparisons above would hold for whatever colour the
    // helper returned.
    EXPECT_GE(Contrast(shelves[1]->TitleText()->Color(), Qt::white), READABLE);
}

} // namespace
} // namespace Quillby
