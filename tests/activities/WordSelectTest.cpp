/*
 * Plays the word-selection activities through a test bench and checks which words each round shows
 * and asks for. A Deal is turned into a config, the config starts a bench, and playing rounds on
 * it yields the board and the asked word that the tests compare. Deals are shuffled, so the tests
 * assert relations between rounds or sets of words rather than fixed orders, and some repeat the
 * deal many times. Two tests stand apart: one measures the letters drawn by the real game scenes,
 * the other checks what is recorded for a missed word.
 */
#include "activities/games/wordselect/WordSelectGiraffeBarActivity.h"
#include "activities/games/wordselect/WordSelectMeerkatShoppingActivity.h"
#include "content/model/words/AbcUtils.h"
#include "engine/assets/EnumNames.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Label.h"
#include "learners/account/IncorrectWord.h"
#include "support/Driver.h"
#include "support/GameBench.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace testing;
using Type = ActivityType;

// How often a test starts afresh when a single random deal could pass by luck.
constexpr int DEALS = 25;
constexpr auto TEN_WORDS = "a b c d e f h i j k";

struct Deal {
    ActivityType type;
    QString words;
    int wordsInRound;
    int rounds;
    QString incorrectWords = {};
    QString name = "MBM_Unit_12_game";
};

// The cast is unchecked, so the type must be one whose config is a BoardActivityConfig. Words are
// always sketched with the bridge schema, which lets "c|at" carry its two parts, while the config
// itself claims that schema only for the crossing game. The round count also serves as the word
// count.
std::shared_ptr<BoardActivityConfig> ConfigOf(const Deal& deal)
{
    auto config = std::static_pointer_cast<BoardActivityConfig>(ActivityConfig::Create(deal.type));
    config->name = deal.name;
    config->activityType = deal.type;
    config->schemaType =
        deal.type == Type::WordSelectMeerkatCrossingActivity ? SchemaType::BridgeBuilder : SchemaType::FullWord;
    config->words = SketchWords(deal.words, SchemaType::BridgeBuilder);
    config->incorrectWords = SketchWords(deal.incorrectWords, SchemaType::BridgeBuilder);
    config->wordsInRound = deal.wordsInRound;
    config->wordCount = config->rounds = deal.rounds;
    return config;
}

// Two enum names differ from the name the bench needs: "WordSelectRhinoFruitActivity" becomes
// "WordSelectActivity", and "BeeMaze" is shortened to "Maze". The second list names the variables
// that the tests read back, so a test that reads another one must add it here.
GameBench Start(const std::shared_ptr<ActivityConfig>& config)
{
    return {EnumName(config->activityType).replace("SelectRhinoFruit", "Select").replace("BeeMaze", "Maze"), config,
            "correctWord correctWordAudio wordsArray wordsAudioArray wordsInRound wrongWordsArray wrongWordsAudioArray "
            "correctAnswerIndex isQuestionOnLeft questionLetters questionAudio answersArray answersAudioArray"};
}

GameBench Start(const Deal& deal)
{
    return Start(ConfigOf(deal));
}

struct Round {
    QStringList board;
    QString asked;
};

// Starts from round 0 on every call. An activity may put its words in either array, so the two are
// joined and the same checks serve both kinds.
QList<Round> Play(const GameBench& game, int rounds)
{
    QList<Round> played;
    for (int i = 0; i < rounds; ++i) {
        game.Round(i);
        played.append({game.Texts("wordsArray") + game.Texts("answersArray"), game.Text("correctWord")});
    }
    return played;
}

QStringList Asked(const QList<Round>& rounds)
{
    QStringList words;
    for (const Round& round : rounds)
        words << round.asked;
    return words;
}

// Takes the list by value because removing duplicates changes it, and callers go on using theirs.
qsizetype Distinct(QStringList words)
{
    words.removeDuplicates();
    return words.size();
}

TEST(WordSelect, TheWordAskedForIsOnTheBoardWithItsOwnSoundHoweverShortTheList)
{
    const LogRecorder log;
    for (const ActivityType type :
         {Type::WordSelectRhinoFruitActivity, Type::WordSelectTortoiseFruitActivity,
          Type::WordSelectMeerkatShoppingActivity, Type::WordSelectGiraffeBallsActivity,
          Type::WordSelectGiraffeBarActivity, Type::WordSelectTortoiseBalloonActivity, Type::WordSelectRhinoHatActivity,
          Type::WordSelectBeeMazeActivity, Type::WordSelectAntBranchActivity, Type::WordSelectFloatingFruitActivity}) {
        // The deals run from ample to scarce: ten words with wrong ones to mix in, 3 words for 7
        // rounds, which needs 21 from a list of ten, and lists shorter than one round. The single
        // "x" has only two wrong words to fill up with.
        for (const Deal& deal : {Deal{type, TEN_WORDS, 4, 4, "p q r t"}, Deal{type, TEN_WORDS, 3, 7},
                                 Deal{type, "a", 1, 3}, Deal{type, "a b", 5, 6}, Deal{type, "x", 3, 3, "g s"}}) {
            SCOPED_TRACE(Format("{0} of {1}", EnumName(type), deal.words).toStdString());
            const GameBench game = Start(deal);
            for (int i = 0; i < deal.rounds; ++i) {
                game.Round(i);
                const QStringList board = game.Texts("wordsArray") + game.Texts("answersArray");
                QStringList sounds = game.ClipNames("wordsAudioArray") + game.ClipNames("answersAudioArray");
                EXPECT_THAT(board, Contains(game.Text("correctWord")));
                // Comparing whole lists also checks the order: each sound must stand at the same
                // index as its word.
                EXPECT_EQ(sounds.replaceInStrings("word_", ""), board);
                EXPECT_THAT(game.ClipNames("correctWordAudio"), ElementsAre("word_" + game.Text("correctWord")));
            }
        }
        EXPECT_THROW(Start({type, "", 3, 3}), ArgumentException);
    }
    // The short deals must log this message at least once, and no other problem may appear.
    EXPECT_THAT(log.Problems(), AllOf(Not(IsEmpty()), Each("Not enough words in list provided for this game type.")));
}

TEST(WordSelect, AnotherSchemaIsLoggedAndDealsNothing)
{
    const LogRecorder log;
    const auto config = ConfigOf({Type::WordSelectRhinoFruitActivity, TEN_WORDS, 3, 3});
    config->schemaType = SchemaType::Split;
    EXPECT_THAT(Play(Start(config), 1).first().board, IsEmpty());
    EXPECT_TRUE(log.Contains("Activity schema type is set to Split - this activity does not support that type"));
}

TEST(WordSelect, GroupsAreDealtRoundAndRoundTheShuffledList)
{
    // Three rounds of three take nine words from a list of five. If the shuffle gave d b a e c,
    // the rounds would be d b a, e c d and b a e, so the last four dealt equal the first four.
    const QList<Round> rounds = Play(Start({Type::WordSelectRhinoFruitActivity, "a b c d e", 3, 3}), 3);
    const QStringList dealt = rounds[0].board + rounds[1].board + rounds[2].board;
    EXPECT_EQ(Distinct(dealt.first(5)), 5);
    EXPECT_EQ(dealt.last(4), dealt.first(4));
}

TEST(WordSelect, ASpareBallTakesThePlaceOfTheWordThatWasFound)
{
    const QList<Round> rounds = Play(Start({Type::WordSelectGiraffeBallsActivity, TEN_WORDS, 6, 4}), 4);
    EXPECT_EQ(Distinct(rounds[0].board), 10);
    for (int i = 1; i < 4; ++i) {
        QStringList expected = rounds[i - 1].board;
        // The spares are taken from the back: slot 8 for round 1, then 7, then 6. The spare is
        // copied and its old slot stays as it was, so the word then stands twice, and indexOf
        // picks the earlier place if it is asked for next.
        expected[expected.indexOf(rounds[i - 1].asked)] = expected[9 - i];
        EXPECT_EQ(rounds[i].board, expected);
    }
}

TEST(WordSelect, TheBarAsksForEveryWordBeforeAnyAgainEvenWhenOneIsListedTwice)
{
    const auto config = ConfigOf({Type::WordSelectGiraffeBarActivity, "a b c", 4, 5});
    config->words.push_back(config->words.front());
    const GameBench game = Start(config);
    auto* bar = qobject_cast<WordSelectGiraffeBarActivity*>(game.activity);
    QStringList asked;
    for (int i = 0; i < 5; ++i) {
        // Play always sets up round 0 here, so the move to the next question comes from the two
        // calls on the bar below: the asked word is stored first, then new questions are set. The
        // list holds "a" twice, yet the first three questions must all differ.
        asked << Play(game, 1).first().asked;
        EXPECT_EQ(game.Texts("wordsArray").size(), 4);
        bar->StoreCorrectWordToList();
        bar->SetWordQuestions();
    }
    EXPECT_EQ(Distinct(asked.first(3)), 3);
}

TEST(WordSelect, LettersPairWithTheirOtherCaseOrStandForThemselves)
{
    for (int attempt = 0; attempt < DEALS; ++attempt) {
        const GameBench game = Start({Type::WordSelectAntBranchActivity, "a A", 4, 4, "g G s S m"});
        for (int i = 0; i < 2; ++i) {
            game.Round(i);
            const QStringList board = game.Texts("wordsArray");
            // Asking for "a" shows "A" and the capitals of the wrong letters, and asking for "A"
            // shows the small ones. "m" has no partner in the list and stays as it is both times.
            // The sounds are the same in either case.
            EXPECT_THAT(board, game.Text("correctWord") == "a" ? UnorderedElementsAre("A", "G", "S", "m")
                                                               : UnorderedElementsAre("a", "g", "s", "m"));
            EXPECT_FALSE(AbcUtils::IsRestrictedLetter(board[2]));
            EXPECT_THAT(game.ClipNames("wordsAudioArray"),
                        UnorderedElementsAre("word_a", "word_g", "word_s", "word_m"));
        }
    }
}

TEST(WordSelect, TheBridgeIsMadeOfTheWordsTwoPartsInTheirOrder)
{
    // The draggable part is the schema's first, wherever it stands in the word.
    const auto config = ConfigOf({Type::WordSelectMeerkatCrossingActivity, "p|po c|at", 4, 2, "d|og h|en m|ud"});
    // Now the draggable "p" belongs at the end: "po" on the left plus "p" gives "pop", while the
    // other order would give "ppo". "cat" covers the opposite side, with "c" placed before "at".
    config->words.front()->word.letters = "pop";
    for (int attempt = 0; attempt < DEALS; ++attempt) {
        const GameBench game = Start(config);
        for (int i = 0; i < 2; ++i) {
            game.Round(i);
            const int slot = game.Value("correctAnswerIndex").toInt();
            const QStringList answers = game.Texts("answersArray");
            const QString question = game.Text("questionLetters");
            // Must stop the test on failure, since the slot is used as an index just below.
            ASSERT_LT(slot, 3);
            EXPECT_EQ(game.Value("isQuestionOnLeft").toBool() ? question + answers[slot] : answers[slot] + question,
                      game.Text("correctWord"));
            EXPECT_EQ(Distinct(answers), 4);
        }
    }
}

TEST(WordSelect, TheBridgeReplacesAWrongWordThatWouldGiveTheSameAnswerAndMakesDoWithFewWords)
{
    const LogRecorder log;
    for (int attempt = 0; attempt < DEALS; ++attempt) {
        // The wrong word "c|up" offers the same "c" as "cat", which would leave two right answers
        // on the board when "cat" is asked for.
        const QList<Round> rounds =
            Play(Start({Type::WordSelectMeerkatCrossingActivity, "c|at d|og", 2, 2, "c|up"}), 2);
        EXPECT_EQ(Distinct(rounds[0].board), 2);
        // The word that matches the distractor is still asked for; the distractor is the one replaced.
        EXPECT_THAT(Asked(rounds), UnorderedElementsAre("cat", "dog"));
    }
    EXPECT_THAT(Play(Start({Type::WordSelectMeerkatCrossingActivity, "c|at", 4, 2}), 2)[1].board, ElementsAre("c"));
}

TEST(WordSelect, TheShoppingListRunsOnThroughTheRoundsAmongEightBoxes)
{
    const GameBench game = Start({Type::WordSelectMeerkatShoppingActivity, "a b c d read-2", 4, 3});
    auto* shop = qobject_cast<WordSelectMeerkatShoppingActivity*>(game.activity);
    QStringList list;
    for (int round = 0; round < 3; ++round) {
        game.Round(round);
        for (int item = 0; item < 4; ++item) {
            shop->SetupNextWordInRound(round, item);
            list << game.Text("correctWord");
            EXPECT_THAT(game.Texts("wordsArray"), AllOf(SizeIs(8), Contains(list.last())));
            // A miss is recorded as the word is taught, marks and all.
            const auto missed = shop->GetIncorrectWord(list.last());
            // The board shows "read" for the listed "read-2", and the lookup by the shown word
            // must lead back to the listed form. A lookup that finds nothing counts as an empty
            // word and fails here.
            EXPECT_EQ(missed ? missed->word : QString{}, list.last() == "read" ? "read-2" : list.last());
        }
    }
    EXPECT_THAT(list.first(5), UnorderedElementsAre("a", "b", "c", "d", "read"));
    // Twelve items from five words repeat with a period of 5, straight across the round boundaries
    // at 4 and 8, so items 5 to 11 equal items 0 to 6.
    EXPECT_EQ(list.mid(5), list.first(7));
    EXPECT_EQ(Start({Type::WordSelectMeerkatShoppingActivity, TEN_WORDS, 12, 1}).Value("wordsInRound"), 8);
}

TEST(WordSelect, TheWordsOfARoundShareOneSizeAtWhichTheLongestFitsItsAnswer)
{
    const LogRecorder log;
    Driver::Resize({1365, 768});
    // An answer's letters at their full size, when nothing needs to shrink.
    constexpr qreal FULL_SIZE = 62;
    // A game with fewer words than answers deals them again from the first.
    const struct {
        QString game;
        QStringList rounds;
    } games[] = {
        {"WordSelectMeerkatShoppingActivity",
         {
             "lid mix did kid fix lip six hid",
             // "dream" is not the longest word by letters, but the widest.
             "leaf team beach eat dream bee clean seal",
             "lid rabbit bee carrot kitten sunset picnic muffin",
             "a b c d e f g h",
             // A bold "k" reaches past its advance, so "quack" must fit by its drawn letters, not its width.
             "quack quick thing king wing sing ring ding",
         }},
        {"WordSelectGiraffeBarActivity", {"look where here there", "jam bag ram tag"}},
        {"WordSelectGiraffeBallsActivity", {"song thank bank junk"}},
        {"WordSelectTortoiseBalloonActivity", {"check chick ship rich chess"}},
        {"WordSelectRhinoHatActivity", {"which whiz quack quit quiz bath"}},
        {"WordSelectRhinoFruitActivity", {"snake cake lake bake"}},
        {"WordSelectFloatingFruitActivity", {"spoon broom tooth moon boot food"}},
    };
    for (const auto& [game, rounds] : games) {
        SceneObject* scene =
            Driver::Load(Format("import \"file://{0}/{1}\" as Scene\nScene.Game {{}}", GAMES_FOLDER, game));
        const QList<Draggable*> answers = scene->GetComponentsInChildren<Draggable>();
        // The sizes that the answers draw these words at, and whether any is cut short.
        const auto deal = [&](const QStringList& dealt) {
            for (qsizetype i = 0; i < answers.size(); ++i) {
                answers[i]->setProperty("text", dealt[i % dealt.size()]);
                answers[i]->setProperty("shown", true);
            }
            // The new texts need time to be laid out before their drawn size can be read.
            Driver::Advance(1);
            QList<qreal> sizes;
            bool isCut = false;
            for (const Draggable* answer : answers) {
                const auto [size, cut] = Driver::DrawnLetters(*answer->GetComponentInChildren<Label>());
                sizes << size;
                isCut = isCut || cut;
            }
            return std::pair{sizes, isCut};
        };
        EXPECT_THAT(deal({"a"}).first, Each(DoubleNear(FULL_SIZE, 0.5))) << qPrintable(game);
        for (const QString& words : rounds) {
            SCOPED_TRACE(Format("{0}: {1}", game, words).toStdString());
            const QStringList dealt = words.split(' ');
            ASSERT_LE(dealt.size(), answers.size());
            const auto [sizes, isCut] = deal(dealt);
            EXPECT_FALSE(isCut);
            EXPECT_NEAR(std::ranges::min(sizes), std::ranges::max(sizes), 0.5) << PrintToString(sizes);
            // The size is the one at which the hardest word to fit would be drawn on every answer by itself.
            qreal hardest = FULL_SIZE;
            // Each word is put on all answers by itself and the smallest size found is kept,
            // starting from the full size as the ceiling. The mixed deal was measured before this
            // loop, which overwrites the texts on the answers.
            for (const QString& word : dealt)
                hardest = std::min(hardest, std::ranges::min(deal({word}).first));
            EXPECT_NEAR(sizes.first(), hardest, 0.5);
        }
        Destroy(scene);
    }
    EXPECT_EQ(log.Problems(), QStringList{});
}

TEST(WordSelect, HatsStayBalloonsRotateAndTheRowOfFruitShrinks)
{
    const QList<Round> hats = Play(Start({Type::WordSelectRhinoHatActivity, TEN_WORDS, 6, 4, "p q"}), 4);
    EXPECT_EQ(hats.last().board, hats.first().board);
    EXPECT_EQ(Distinct(hats.first().board), 6);
    EXPECT_EQ(Distinct(Asked(hats)), 4);

    const QList<Round> balloons = Play(Start({Type::WordSelectTortoiseBalloonActivity, "a b c", 3, 4, "p q"}), 4);
    EXPECT_EQ(Distinct(Asked(balloons.first(3))), 3);
    // With all three words asked for, the fourth round starts over with the first one, and the
    // wrong words fill the other places.
    EXPECT_THAT(balloons[3].board, UnorderedElementsAre(balloons[0].asked, "p", "q"));

    const QList<Round> fruit = Play(Start({Type::WordSelectTortoiseFruitActivity, TEN_WORDS, 3, 8}), 8);
    QStringList row = fruit.first().board;
    // Each asked word leaves the row, and the next must come from the first three that remain.
    // Seven words are gone by the eighth round, so the row has to start with at least ten for
    // three to be left.
    for (const Round& round : fruit) {
        EXPECT_EQ(round.board, row);
        EXPECT_THAT(row.first(3), Contains(round.asked));
        row.removeOne(round.asked);
    }
}

TEST(MissedWord, IsRecordedOnlyForAWordThatTheActivityTeachesInANumberedUnit)
{
    // The unit is the number in the third part of the name when split at underscores, so
    // "MBM_Unit_12_game" gives 12, while "short" and "free_play_generated" have none and record
    // nothing. An expected text reads word, unit, world, and an empty one means no record. "dog"
    // is not among the listed words, and an empty word under "abc_x_2" is recorded as "c", the
    // first in the list.
    const struct {
        ActivityType type;
        QString name, word, expected;
    } cases[] = {
        {Type::WordSelectRhinoFruitActivity, "MBM_Unit_12_game", "a", "a 12 2"},
        {Type::WordSelectRhinoFruitActivity, "abc_x_2", "", "c 2 1"},
        {Type::WordSelectRhinoFruitActivity, "ZEL_Unit_3", "C", ""},
        {Type::WordSelectRhinoFruitActivity, "ZEL_Unit_3", "dog", ""},
        {Type::WordSelectRhinoFruitActivity, "ABC_Unit_3", "", ""},
        {Type::WordSelectRhinoHatActivity, "ABC_Unit_3", "t", "t 3 1"},
        {Type::WordSelectRhinoHatActivity, "free_play_generated", "t", ""},
        {Type::WordSelectRhinoHatActivity, "short", "t", ""},
    };
    for (const auto& [type, name, word, expected] : cases) {
        const auto record = Start({type, "c a t", 3, 3, "", name})->GetIncorrectWord(word);
        EXPECT_EQ(record ? Format("{0} {1} {2}", record->word, record->unit, record->world) : QString{}, expected)
            << name.toStdString();
    }
}

} // namespace
} // namespace Quillby
