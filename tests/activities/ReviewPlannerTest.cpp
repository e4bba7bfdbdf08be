/*
 * Checks which steps ReviewPlanner derives from a review's configs, the lessons of a unit and the
 * words a learner got wrong. The fixture builds one unit and one review, and its Steps() runs a
 * fresh planner over them and flattens the result to strings that can be compared. One test pins
 * the steps without any miss; the other subtracts those from the steps with a single miss, so that
 * what remains is what the miss added.
 */
#include "activities/review/ReviewPlanner.h"

#include "content/model/activities/ReviewConfig.h"
#include "content/model/catalogue/UnitDefinition.h"
#include "engine/assets/EnumNames.h"
#include "engine/base/Format.h"
#include "learners/account/IncorrectWord.h"
#include "support/GameBench.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Quillby {
namespace {

constexpr ActivityType HUNT = ActivityType::SlideMultiSelectActivity;
constexpr ActivityType SEESAW = ActivityType::SlideLadybirdSeesawActivity;
constexpr ActivityType MAZE = ActivityType::WordSelectBeeMazeActivity;

/// Unit 12 teaches a, b, c and d. Its review can listen for a and b, and read b and c.
class ReviewPlannerTest : public testing::Test {
protected:
    ReviewPlannerTest()
    {
        for (const QString label : {"a", "b", "Review 1", "ā", "c", "d"}) {
            LessonDefinition& lesson = *unit.lessons.emplace_back(std::make_shared<LessonDefinition>());
            lesson.label = label;
            // The seesaw is in "Review 1" alone and the maze is in the other lessons. The SEESAW
            // row further down needs this, because it misses a word in a game that no letter's own
            // lesson contains.
            for (const ActivityType type : {HUNT, label == "Review 1" ? SEESAW : MAZE})
                lesson.activities.emplace_back(std::make_shared<ActivityDefinition>())->activityType = type;
        }

        review.name = "ABC_Unit_12_Review";
        for (const QString letter : {"a", "b"}) {
            auto& hunt = *review.multiSelectConfigs.emplace_back(std::make_shared<MultiSelectActivityConfig>());
            hunt.name = "hunt " + letter;
            hunt.activityType = HUNT;
            hunt.answerPhoneme = AudioClip{QUrl{"sound_" + letter + ".ogg"}};
            hunt.words = SketchWords(letter + "x " + letter + "y");
        }
        auto& match = *review.letterMatchingConfigs.emplace_back(std::make_shared<DragAndDropFailableActivityConfig>());
        match.name = "match";
        match.activityType = SEESAW;
        match.words = SketchWords("b c");
    }

    /// Each as "name: words x count", sorted.
    QStringList Steps(const ReviewPlanner::IncorrectWords& missed = {}) const
    {
        QStringList steps;
        for (const ActivityConfigData& step : ReviewPlanner{review, unit, missed}.Steps())
            steps << Format("{0}: {1} x{2}", step.name, LettersOf(step.words).join(' '), step.wordCount);
        // The planner's own order is hidden here, so these tests do not notice a change in it.
        steps.sort();
        return steps;
    }

    UnitDefinition unit;
    ReviewConfig review;
};

TEST_F(ReviewPlannerTest, EachLetterIsMetTwiceInWhateverGamesThereAreForIt)
{
    // The counts add up to two for each letter the review can practise: a has only its hunt, b
    // shares its two between hunt and match, and c has only the match. No config holds d, so it
    // gets no step.
    EXPECT_EQ(Steps(), (QStringList{"hunt a: ax ay x2", "hunt b: bx by x1", "match: b x1", "match: c x2"}));
}

TEST_F(ReviewPlannerTest, AMissAddsAGameThatGrowsWithItsCount)
{
    // An empty extra means that the miss changes nothing. The count decides the size of the extra
    // step, but not in proportion: 3 gives x2, 9 gives x3 and 999 drops to x1.
    const struct {
        QString why;
        QString word;
        ActivityType type;
        int count;
        QString extra;
        int unit = 12;
        int world = IncorrectWord::ALPHABET_WORLD;
    } cases[] = {
        {"the game it was missed in", "b", HUNT, 3, "hunt b: bx by x2"},
        {"a reading game, when the review lacks that one", "b", MAZE, 9, "match: b x3"},
        {"a count beyond the table", "c", MAZE, 999, "match: c x1"},
        {"no reading game to fall back on", "a", MAZE, 1, ""},
        {"a game that only the review lesson has", "b", SEESAW, 1, ""},
        {"another case", "B", HUNT, 1, ""},
        {"another unit", "b", HUNT, 1, "", 1},
        {"another course", "b", HUNT, 1, "", 12, IncorrectWord::OTHER_WORLD},
    };
    for (const auto& row : cases) {
        const auto missed = std::make_shared<IncorrectWord>();
        missed->word = row.word;
        missed->gameType = static_cast<int>(row.type);
        missed->count = row.count;
        missed->unit = row.unit;
        missed->world = row.world;

        QStringList extras = Steps({missed});
        // Only one copy is removed per standard step, so an extra that happened to equal a
        // standard one would still be left over.
        for (const QString& standard : Steps())
            extras.removeOne(standard);
        EXPECT_EQ(extras.join(", "), row.extra) << row.why.toStdString();
    }
}

} // namespace
} // namespace Quillby
