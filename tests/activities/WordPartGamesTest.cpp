/*
 * Tests the games that break words into parts: knockout, letter select, multi-select, seesaw,
 * split word, tumbler and the conveyor. Each test of a whole game describes it as a Deal, which
 * ConfigOf turns into the config class for that type, and deals many rounds because the choices
 * are random. The reel and the conveyor are components, so they are loaded into a scene and worked
 * with taps and simulated time. The word-join test calls its function directly.
 */
#include "activities/games/conveyor/RhinoCatchObjects.h"
#include "activities/games/tumbler/ReelButton.h"
#include "content/model/activities/ActivityConfigs.h"
#include "engine/base/Errors.h"
#include "support/Driver.h"
#include "support/GameBench.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace testing;
using Type = ActivityType;

// Enough repeats for a rule that random dealing breaks now and then to show up. Many configs ask
// for only one or two rounds, so the games are also dealt far past their word count.
constexpr int DEALS = 25;
// The trailing space matters, because further names are appended to this list and are separated by
// spaces.
constexpr auto PIECES = "correctWord correctWordAudio correctWordArray wordsArray wordsAudioArray ";

struct Deal {
    Type type;
    SchemaType schema;
    QString words;
    int rounds;
    QString others = {};
    ActivitySubType subType = ActivitySubType::None;
};

std::shared_ptr<ActivityConfig> ConfigOf(const Deal& deal)
{
    // The type decides the class of the config, and the casts below find where that class keeps
    // its other words. If none of them matches, the others are dropped without notice, so a new
    // type with its own list needs its own branch.
    const auto config = ActivityConfig::Create(deal.type);
    config->schemaType = deal.schema;
    config->activitySubType = deal.subType;
    config->words = SketchWords(deal.words, deal.schema);
    config->wordCount = config->rounds = deal.rounds;
    const WordList others = SketchWords(deal.others, deal.schema);
    if (const auto distractors = std::dynamic_pointer_cast<DistractorActivityConfig>(config))
        distractors->incorrectWords = others;
    if (const auto tumbler = std::dynamic_pointer_cast<WordTumblerActivityConfig>(config))
        tumbler->incorrectWords = others;
    if (const auto conveyor = std::dynamic_pointer_cast<RhinoCatchActivityConfig>(config))
        conveyor->optionTwoWords = others;
    return config;
}

TEST(Knockout, ScramblesTheLettersWithTheSoundsOfTheirPieces)
{
    const auto start = [](const QString& word) {
        return GameBench{"KnockoutBirdEggsActivity",
                         ConfigOf({Type::KnockoutBirdEggsActivity, SchemaType::Letters, word, 2}), PIECES};
    };
    const GameBench game = start("sh|e");
    for (int round = 0; round < DEALS; ++round) {
        game.Round(round);
        const QStringList tiles = game.Texts("wordsArray");
        EXPECT_THAT(tiles, UnorderedElementsAre("s", "h", "e"));
        // The scramble must never come out as the word itself, or there would be nothing to solve.
        EXPECT_NE(tiles.join(""), "she");
        for (int i = 0; i < tiles.size(); ++i)
            EXPECT_EQ(game.ClipNames("wordsAudioArray")[i], tiles[i] == "e" ? "e" : "sh");
    }

    const GameBench alike = start("a|a");
    // Two equal letters have no other order. The game has to accept the solved one instead of
    // shuffling on for a different result.
    alike.Round(0);
    EXPECT_THAT(alike.Texts("wordsArray"), ElementsAre("a", "a"));
}

TEST(LetterSelect, KeepsEachLetterWithItsWordAndRefusesAnotherSchema)
{
    const auto config =
        ConfigOf({Type::LetterSelectTortoiseFruitActivity, SchemaType::FirstLetter, "c|at h|at m|at", 3});
    // "dog" is sketched without a schema and so has no first part to offer. It must drop out,
    // which is why only three prefixes are expected.
    config->words.push_back(SketchWords("dog").front());
    const auto start = [&] {
        return GameBench{"LetterSelectActivity", config, "lettersAudioArray wordsAudioArray", "suffixText prefixes"};
    };
    const GameBench game = start();
    const QStringList prefixes = game.Texts("game.prefixes");
    ASSERT_THAT(prefixes, UnorderedElementsAre("c", "h", "m"));
    // Clips and prefixes are compared place by place, so shuffling one list without the others
    // fails here.
    EXPECT_EQ(game.ClipNames("lettersAudioArray"), prefixes);
    for (int i = 0; i < prefixes.size(); ++i)
        EXPECT_EQ(game.ClipNames("wordsAudioArray")[i], "word_" + prefixes[i] + game.Text("game.suffixText"));

    const LogRecorder log;
    // The lambda reads the shared config, so this change applies to the next game it starts. The
    // recorder is created after the first game and holds only the second one's messages.
    config->schemaType = SchemaType::Split;
    EXPECT_THROW(start(), ArgumentException);
    EXPECT_TRUE(log.Contains("Activity schema type is set to Split"));
}

TEST(MultiSelect, DealsTheWrongPictureFirstAndThenTwoDifferentRightOnes)
{
    const GameBench game{"MultiSelectActivity",
                         ConfigOf({Type::SlideMultiSelectActivity, SchemaType::FullWord, "sun sock", 3, "cat"}),
                         "iconsArray iconsAudioArray answerPhonemeAudio"};
    QSet<QString> deals;
    for (int round = 0; round < DEALS; ++round) {
        game.Round(round);
        deals << game.ClipNames("iconsAudioArray").join(' ').remove("word_");
    }
    // The wrong picture stays in front and only the two right ones swap. A set is enough, since
    // both orders should turn up within the rounds dealt.
    EXPECT_THAT(deals, UnorderedElementsAre("cat sun sock", "cat sock sun"));
}

TEST(Seesaw, OffersFirstPartsAndCentresTheWord)
{
    // The game runs on a hand-made scene here, because the test needs its static letters and drop
    // zone. The two state machines declare the variables the activity works with.
    const SceneObject* root = Driver::Load(R"(SceneObject {
        SceneObject { id: a; objectName: "a" } SceneObject { id: b; objectName: "b" } SceneObject { id: c; objectName: "c" }
        SceneObject { id: zone; objectName: "zone" }
        SeesawActivity { game: game; loop: loop; seesawItemSize: 90; seesawSpacing: 10; dropZone: zone; staticLetters: [a, b, c] }
        StateMachine { id: game; property var wordsSize; property var currentWordIndex; property var helpButton
                       property var introductionAudio; property var completeAudio }
        StateMachine { id: loop; property var correctAudio; property var incorrectAudio; property var correctWordArray
                       property var correctWordAudio; property var wordsArray; property var wordsAudioArray } })");
    auto* game = root->GetComponent<AbstractActivity>();
    // The round's own word in the pool is never dealt, and a pool of two gives both.
    for (const QString others : {"(n)|o (s)|o (l)|o", "(n)|o (s)|o"}) {
        const auto config = std::static_pointer_cast<DistractorActivityConfig>(
            ConfigOf({Type::SeesawTortoiseTiltActivity, SchemaType::Seesaw, "(g)|o", 2, others}));
        // The round's own word is put among the wrong ones on purpose: if it were dealt, g would
        // appear twice.
        config->incorrectWords.push_back(config->words.front());
        game->Initialize(config);
        for (int round = 0; round < DEALS; ++round) {
            game->LoopStart(round);
            const auto options = game->Loop().Variable("wordsArray").Get<QStringList>();
            ASSERT_THAT(options, ElementsAre("g", AnyOf("n", "s", "l"), AnyOf("n", "s", "l")));
            EXPECT_NE(options[1], options[2]);
        }
    }
    EXPECT_THAT(game->Loop().Variable("correctWordArray").Get<QStringList>(), ElementsAre("g", "o"));

    const LogRecorder log;
    // Only three static letters exist, so a length of four is refused with a message, and the
    // layout made for the word "go" must remain.
    QMetaObject::invokeMethod(game, "SetupStaticLetters", Q_ARG(int, 4));
    EXPECT_THAT(log.Problems(), ElementsAre("Word with length(4) is too long for seesaw"));
    // Each letter takes 90 plus a gap of 10, so two letters centred on 0 stand at -50 and 50. The
    // third has no letter to show and is hidden.
    EXPECT_FLOAT_EQ(root->Find("a")->LocalPosition().x(), -50);
    EXPECT_FLOAT_EQ(root->Find("b")->LocalPosition().x(), 50);
    EXPECT_FALSE(root->Find("c")->ActiveSelf());
    // The drop zone lies over the first letter, which is the part the player has to supply.
    EXPECT_EQ(root->Find("zone")->Position(), root->Find("a")->Position());
}

GameBench StartSplit(const std::shared_ptr<ActivityConfig>& config, const QString& gameClass)
{
    return {gameClass, config,
            PIECES + QString{"prefixWord prefixWordAudio suffixWord suffixWordAudio correctWordSprite"}, "totalRounds"};
}

TEST(SplitWord, OffersTheAskedHalfAmongWordsThatDoNotHoldIt)
{
    const struct {
        ActivitySubType subType;
        QString others;
        // A word is unfit if the asked half occurs anywhere in it: "sock" contains c, and "bath"
        // contains at. When only "dog" is left its d fills both places, and when nothing is left
        // the right half stands alone.
        QStringList options;
    } cases[] = {
        {ActivitySubType::None, "d|og s|ock p|in", {"c", "d", "p"}},
        {ActivitySubType::Flipped, "d|og b|ath p|in", {"at", "in", "og"}},
        {ActivitySubType::None, "d|og s|ock", {"c", "d", "d"}},
        {ActivitySubType::None, "c|up s|ock", {"c"}},
    };
    for (const auto& [subType, others, options] : cases) {
        const GameBench game = StartSplit(
            ConfigOf({Type::BoardBurstActivity, SchemaType::Split, "c|at", 1, others, subType}), "BoardBurstActivity");
        for (int round = 0; round < DEALS; ++round) {
            game.Round(round);
            EXPECT_THAT(game.Texts("wordsArray"), UnorderedElementsAreArray(options));
            EXPECT_EQ(game.ClipNames("wordsAudioArray"), game.Texts("wordsArray"));
        }
    }
}

TEST(SplitWord, MovesTheRightOptionAbout)
{
    const auto positions = [](const GameBench& game, int rounds) {
        QList<qsizetype> found;
        for (int round = 0; round < rounds; ++round) {
            game.Round(round);
            // The place of the right half among the options is recorded, or -1 if it is missing,
            // which the checks below would catch.
            found << game.Texts("wordsArray").indexOf(game.Text("prefixWord"));
        }
        return found;
    };
    const auto puzzle = ConfigOf({Type::PuzzleMeerkatMatchingActivity, SchemaType::Split, "c|at d|og p|in s|un", 4});
    puzzle->words.push_back(SketchWords("w17").front());
    const LogRecorder log;
    const QList<qsizetype> twice = positions(StartSplit(puzzle, "PuzzleMeerkatMatchingActivity"), 8);
    // Within four rounds the right option visits each of the four places once, and the next four
    // rounds start a new cycle.
    EXPECT_THAT(twice.first(4), UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_THAT(twice.last(4), UnorderedElementsAre(0, 1, 2, 3));
    // "w17" cannot be split. It is reported a single time and then left out, so four words remain
    // for the four places.
    EXPECT_THAT(log.Problems(), ElementsAre("Could not get suffix for wordw17"));

    const auto neck = ConfigOf({Type::SplitUnscrambleGiraffeNeckActivity, SchemaType::Split, "c|at", 1, "d|og p|in"});
    // The leading 0 stands for a place before the first round, so the check also demands that the
    // first deal does not put the right option first. After that it may not stay in the same place
    // twice running.
    const QList<qsizetype> run =
        QList<qsizetype>{0} + positions(StartSplit(neck, "SplitUnscrambleGiraffeNeckActivity"), DEALS);
    EXPECT_EQ(std::ranges::adjacent_find(run), run.end());
}

GameBench StartTumbler(const QString& words, int rounds, const QString& fillers = {},
                       ActivitySubType subType = ActivitySubType::None)
{
    return {"WordTumblerActivity",
            ConfigOf({Type::WordTumblerCrocPotActivity, SchemaType::Tumbler, words, rounds, fillers, subType}),
            PIECES + QString{"leftWordsArray middleLeftWordsArray middleRightWordsArray rightWordsArray"}};
}

TEST(Tumbler, FillsTheReelsAndNeverStartsOnTheAnswer)
{
    const struct {
        QString words;
        int rounds;
        QString fillers;
        ActivitySubType subType;
        // The reels are sorted and joined from left to right, and an empty third one means words
        // of three parts. Equal parts are merged, but a reel has at least two entries, so a lone c
        // becomes "cc". In the second row the fillers supply u and p; in the third the two words
        // suffice and "pin" is not used. Words with the wrong number of parts stay out: "cat"
        // under Sequel, "frog" under None.
        QString reels;
    } cases[] = {
        {"C|a|t c|a|p c|o|t", 3, "", ActivitySubType::None, "cc/ao//pt"},
        {"c|a|t", 2, "c|u|p c|u|t", ActivitySubType::None, "cc/au//pt"},
        {"c|a|t d|o|g", 2, "p|i|n", ActivitySubType::None, "cd/ao//gt"},
        {"f|r|o|g f|l|a|g c|a|t", 2, "", ActivitySubType::Sequel, "ff/lr/ao/gg"},
        {"c|a|t c|a|p f|r|o|g", 2, "", ActivitySubType::None, "cc/aa//pt"},
    };
    for (const auto& [words, rounds, fillers, subType, expected] : cases) {
        for (int deal = 0; deal < DEALS; ++deal) {
            const GameBench game = StartTumbler(words, rounds, fillers, subType);
            game.Round(0);
            QString start;
            QStringList reels;
            for (const QString name : {"left", "middleLeft", "middleRight", "right"}) {
                QStringList reel = game.Texts(name + "WordsArray");
                // The first entry is what the reel shows at the start, so it has to be read before
                // the sort. The value is empty for the unused reel.
                start += reel.value(0);
                reel.sort();
                reels << reel.join("");
            }
            ASSERT_EQ(reels.join('/'), expected);
            // If the reels already showed the answer, the player would have nothing to turn.
            EXPECT_NE(start, game.Text("correctWord"));
        }
    }
    // No round is dealt here, so the reels must already be filled when the game starts. With this
    // single word every reel has just one part to show, and the start cannot differ from the
    // answer.
    EXPECT_THAT(StartTumbler("c|a|t", 1).Texts("leftWordsArray"), ElementsAre("c", "c"));
}

TEST(Tumbler, AReelTurnsByTapAndSwipeOnlyWhileItMay)
{
    auto* reel =
        Driver::Load(R"(ReelButton { width: 160; height: 360; parts: ["a", "b", "c"] })")->GetComponent<ReelButton>();
    const Vector2 middle = Driver::CentreOf(reel);
    Driver::Tap(middle + Vector2{0, 150});
    // The tap lands 150 off the middle of a reel 360 high, near its edge, and leads to the last
    // part, so the parts go round in a ring.
    EXPECT_EQ(reel->Text(), "c");
    Driver::Drag(middle, middle + Vector2{0, 180});
    // A long swipe turns the reel one place back, from c to b.
    EXPECT_EQ(reel->Text(), "b");
    Driver::Drag(middle, middle + Vector2{25, 0});
    // A short sideways drag is no swipe and counts as a tap in the middle, which turns the reel
    // one place on.
    EXPECT_EQ(reel->Text(), "c");
    reel->SetInteractable(false);
    // Both gestures are tried while the reel is locked, as each might have its own check.
    Driver::Drag(middle, middle + Vector2{0, 90});
    Driver::Tap(middle);
    EXPECT_EQ(reel->Text(), "c");
}

TEST(WordJoins, WordsDrawnAcrossLessonsSpellNothingUnfit)
{
    const auto draw = [](const QString& pool, const QString& fillers = {}) {
        const auto sketch = [](const QString& words) { return SketchWords(words, SchemaType::Tumbler); };
        // The first list holds the words to be replaced and so sets how many are drawn. The last
        // one names what the mixed parts must not spell.
        return LettersOf(WordJoins::DrawInPlaceOf(sketch("h|e|n j|e|t"), sketch(pool), sketch(fillers),
                                                  SchemaType::Tumbler, {"bad"}))
            .join(' ');
    };
    // The second "bat" is a repeat and "frog" has four parts. "red" is refused because its d after
    // the b and a of "bat" would spell "bad".
    EXPECT_EQ(draw("b|a|t b|a|t r|e|d f|r|o|g s|u|n"), "bat sun");
    // Fillers go on the reels as well, so they count in the check: "red" among them now rules out
    // "bat".
    EXPECT_EQ(draw("b|a|t s|u|n p|i|n", "r|e|d"), "sun pin");
    // "bat" and "red" exclude each other, which leaves one word where two are needed. The draw is
    // then given up as a whole and the lesson's own words stay.
    EXPECT_EQ(draw("b|a|t r|e|d"), "hen jet");
}

/// Objects appear at 0 each second and ride at 100 a second, past the line at 200 to the end at 400.
class Conveyor : public Test {
protected:
    void SetUp() override
    {
        conveyor->OnButtonClick.Subscribe(conveyor, [this](const QString& text) { reported << text; });
        // Time passes before any object is set up. The tests count from SetupFallingObjects, so
        // this wait must not show in their positions.
        Driver::Advance(2);
    }

    Button* Rider(const QString& name) const { return root->Find(name)->GetComponent<Button>(); }
    // Measured from the start object, so the position of the scene itself does not enter into it.
    float XOf(const QString& name) const { return Rider(name)->Position().x() - root->Find("start")->Position().x(); }

    // Must stay above the conveyor member, whose initializer looks it up in this scene.
    const SceneObject* root = Driver::Load(R"(SceneObject {
        SceneObject { id: start; objectName: "start" } SceneObject { id: line; x: 200 } SceneObject { id: end; x: 400 }
        Button { id: a; objectName: "a"; Label { id: textA } }
        Button { id: b; objectName: "b"; Label { id: textB } }
        Button { id: c; objectName: "c"; Label { id: textC } }
        RhinoCatchObjects {
            id: conveyor
            fallingObjects: [RhinoCatchObjectData { container: a; button: a; text: textA },
                             RhinoCatchObjectData { container: b; button: b; text: textB },
                             RhinoCatchObjectData { container: c; button: c; text: textC }]
            spawnTransform: start; despawnTransform: end; minPositionTransformToInteract: line
            showCorrectElementTransform: line; spawnDelayBetweenElements: 1; movementSpeed: 100
        } })");
    RhinoCatchObjects* conveyor = root->GetComponent<RhinoCatchObjects>();
    QStringList reported;
};

TEST_F(Conveyor, ObjectsComeRoundAgainAndAPauseDoesNotCount)
{
    const LogRecorder log;
    conveyor->SetupFallingObjects({"s", "t", "p", "x"}, false);
    // Four values meet three objects. The fourth is reported and the other three still run.
    EXPECT_THAT(log.Problems(), ElementsAre("There are no available objects to spawn"));
    conveyor->Pause(false);
    Driver::Advance(0.5F);
    conveyor->Pause(true);
    Driver::Advance(3);
    conveyor->Pause(false);
    Driver::Advance(0.3F);
    // Only 0.5 and 0.3 seconds count, which makes 80 at 100 a second. The second object is due
    // after a full second, so it appears by now only if the pause was counted.
    EXPECT_NEAR(XOf("a"), 80, 5);
    EXPECT_FALSE(Rider("b")->ActiveSelf());

    Driver::Advance(3.7F);
    // After 4.5 running seconds, the first object has ended its ride of 400 at second 4 and come
    // round again, which puts it at 50. The second started at second 1 and is at 350.
    EXPECT_NEAR(XOf("a"), 50, 8);
    EXPECT_NEAR(XOf("b"), 350, 8);

    conveyor->ShowOnlyElementWithValue("p");
    Driver::Advance(2);
    EXPECT_FALSE(Rider("a")->ActiveSelf());
    // The object with "p" had already passed the line, yet it ends up standing on it. The narrow
    // tolerance fits an object at rest.
    EXPECT_NEAR(XOf("c"), 200, 1);
}

TEST_F(Conveyor, TheStopAtATapIsAPauseLikeAnyOther)
{
    conveyor->SetupFallingObjects({"s", "t"}, true);
    ASSERT_TRUE(Driver::StepUntil([&] { return Rider("a")->ActiveSelf(); }));
    Rider("a")->Click();
    // The tapped object needs two seconds to reach the line, where it is reported and the conveyor
    // stops.
    Driver::Advance(2.5F);
    ASSERT_THAT(reported, ElementsAre("s"));

    // However long the stop lasts, it must not count towards the next object's time, so these
    // three seconds should leave no trace in the final position.
    Driver::Advance(3);
    conveyor->Pause(false);
    // "s" rides on from the line to the end and is due again at once.
    Driver::Advance(2.5F);
    EXPECT_TRUE(Rider("a")->ActiveSelf());
    EXPECT_NEAR(XOf("a"), 50, 8);
}

TEST_F(Conveyor, ATappedObjectRidesAloneToTheLineAndIsReportedOnce)
{
    // Switching off and on again must not attach the button handlers a second time, or one tap
    // would be reported twice below.
    for (const bool enabled : {false, true, false, true}) {
        conveyor->SetEnabled(enabled);
        Driver::Step();
    }
    conveyor->SetupFallingObjects({"s", "t", "p"}, true);
    ASSERT_TRUE(Driver::StepUntil([&] { return Rider("b")->ActiveSelf(); }));
    const float frozenAt = XOf("a");
    Rider("b")->Click();
    // The second tap comes while the first is still on its way and has to be ignored.
    Rider("a")->Click();
    // The report waits until the object reaches the line, two seconds after the tap.
    EXPECT_THAT(reported, IsEmpty());
    Driver::Advance(4);
    EXPECT_THAT(reported, ElementsAre("t"));
    EXPECT_NEAR(XOf("b"), 200, 3);
    // Once an object is tapped the others stop where they are, even though time goes on.
    EXPECT_FLOAT_EQ(XOf("a"), frozenAt);

    conveyor->ResetFallingObjectsAndContinue();
    ASSERT_TRUE(Driver::StepUntil([&] { return Rider("a")->ActiveSelf(); }));
    Rider("a")->Click();
    // The reset comes before the tapped object has reached the line. The four seconds that follow
    // would be ample for a report if the tap were still pending.
    conveyor->ResetFallingObjectsAndContinue();
    Driver::Advance(4);
    EXPECT_THAT(reported, ElementsAre("t")) << "A reset drops the tap that was on its way";
}

} // namespace
} // namespace Quillby
