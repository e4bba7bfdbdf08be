/*
 * Plays the slide games through GameBench and checks what each of them deals. ConfigOf sketches a
 * config from a short word string, Start builds the named game with the variables these tests
 * read, and each Round deals one turn, whose texts and clips are then compared. Tests that need a
 * known order call ForeseeShuffle just before Start, since both use the same random source. The
 * last test stands apart: it loads a small scene and steps it to check a blend component.
 */
#include "activities/games/slide/RhinoLoungerActiveFruitBlendValuesFromDistance.h"
#include "content/model/activities/SlideConfigs.h"
#include "engine/base/Errors.h"
#include "engine/ui/Displacement.h"
#include "support/Driver.h"
#include "support/GameBench.h"
#include "support/LogRecorder.h"
#include "toolkit/utils/CollectionExtensions.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace testing;

constexpr auto NOT_ENOUGH = "Not enough words in list provided for this game type.";

template <class Config = SlideActivityConfig>
std::shared_ptr<Config> ConfigOf(const QString& words, int rounds, SchemaType schema = SchemaType::FirstLetter)
{
    auto config = std::make_shared<Config>();
    config->schemaType = schema;
    // Words for a FullWord config are sketched by first letter all the same, so a bar as in "s|un"
    // still marks the first sound while the config itself says FullWord.
    config->words = SketchWords(words, schema == SchemaType::FullWord ? SchemaType::FirstLetter : schema);
    config->wordCount = rounds;
    return config;
}

GameBench Start(const QString& game, const std::shared_ptr<ActivityConfig>& config)
{
    return {"Slide" + game + "Activity", config,
            "firstLetter firstLetterAudio firstRemainingLetter secondRemainingLetter thirdRemainingLetter "
            "remainingLetters showLastRemainingLetter remainingLettersAudio wordAudio correctWord correctIndex "
            "correctWordAudio correctWordIcon wordsArray wordsAudioArray lettersAudioArray areasAudio dragTargetIndex "
            "lettersArray leftLetter rightLetter",
            "suffixText prefixes"};
}

/// The order in which the game that is started next will shuffle the words.
QStringList ForeseeShuffle(const WordList& words)
{
    // The first seed yields the order and the second puts the source back for the game. Nothing
    // else may draw a random number between this call and Start, and the game must shuffle this
    // same list as its first draw, or the forecast is wrong.
    RandomSource::Seed(7);
    const QStringList order = LettersOf(CollectionExtensions::Shuffle(words));
    RandomSource::Seed(7);
    return order;
}

TEST(SlideGames, EachBlendingGameLaysTheRestOutInItsOwnWay)
{
    const QStringList whole{"remainingLetters"};
    const QStringList two{"firstRemainingLetter", "secondRemainingLetter"};
    const QStringList three = two + QStringList{"thirdRemainingLetter"};
    // The rest of a word is either kept whole, spread over separate variables or split into a
    // padded list. For "a|t", CrocFruit leaves its second variable empty, RhinoBulldozer leaves
    // two empty, and BirdNest fills up its list with a space. The Split row shows that GiraffeRing
    // also takes a first part of two letters, "fr".
    const struct {
        QString game;
        QString word;
        QStringList variables;
        QString rest;
        SchemaType schema = SchemaType::FirstLetter;
    } cases[] = {{"BirdFruit", "r|abbit", whole, "abbit"},
                 {"GiraffeRing", "c|at", whole, "at"},
                 {"GiraffeRing", "fr|og", whole, "og", SchemaType::Split},
                 {"BirdNest", "c|at", whole, "a,t, "},
                 {"BirdNest", "a|t", whole, "t, "},
                 {"BirdNest", "c|ash", whole, "a,s,h"},
                 {"CrocFruit", "c|at", two, "a,t"},
                 {"CrocFruit", "a|t", two, "t,"},
                 {"RhinoBulldozer", "a|t", three, "t,,"},
                 {"RhinoBulldozer", "c|at", three, "a,t,"},
                 {"RhinoBulldozer", "c|ash", three, "a,s,h"}};
    for (const auto& [name, word, variables, rest, schema] : cases) {
        SCOPED_TRACE((name + ' ' + word).toStdString());
        const GameBench game = Start(name, ConfigOf(word, 1, schema));
        game.Round(0);
        QStringList shown;
        for (const QString& variable : variables)
            shown += game.Texts(variable);
        EXPECT_EQ(shown.join(','), rest);
        EXPECT_EQ(game.Text("firstLetter"), word.section('|', 0, 0));
        // The clips of the first part and of the rest, put together, must be the same pieces the
        // bar divides, however the letters are laid out on screen.
        EXPECT_EQ(game.ClipNames("firstLetterAudio") + game.ClipNames("remainingLettersAudio"), word.split('|'));
        EXPECT_THAT(game.ClipNames("wordAudio"), ElementsAre("word_" + QString{word}.remove('|')));
    }
}

TEST(SlideGames, WordsThatFitArePlayedInReverseShuffledOrderAndAgainWhenTheyRunOut)
{
    const LogRecorder log;
    const auto config = ConfigOf("c|at d|ash h|en p|ig f|ox unsplit", 5);
    config->words.push_back(SketchWords("bug").front());
    const QStringList stored = LettersOf(config->words);
    // The forecast covers all seven words and is filtered afterwards, because the unfit ones take
    // part in the shuffle too. "dash" leaves three letters for two places, and "unsplit" and "bug"
    // have no bar, so four words remain.
    QStringList expected = ForeseeShuffle(config->words).filter(QRegularExpression{"cat|hen|pig|fox"});
    std::ranges::reverse(expected);

    const GameBench game = Start("CrocFruit", config);
    QStringList played;
    for (int round = 0; round < 5; ++round) {
        game.Round(round);
        played += game.ClipNames("wordAudio").replaceInStrings("word_", "");
    }
    // Four words serve five rounds, so the fifth round repeats the first word played.
    EXPECT_EQ(played, expected + expected.first(1));
    // The game must shuffle a copy: the config may be used for another game and has to keep its
    // order.
    EXPECT_EQ(LettersOf(config->words), stored);
    EXPECT_TRUE(log.Contains(NOT_ENOUGH) && log.Contains("bug"));
    // "abbit" is too long for BirdNest, which leaves no word at all. That is an error, while
    // merely having too few words is only logged.
    EXPECT_THROW(Start("BirdNest", ConfigOf("r|abbit", 1)), ArgumentException);
}

TEST(SlideGames, AnotherSchemaIsLoggedAndDealsNoLetters)
{
    const LogRecorder log;
    const GameBench bird = Start("BirdFruit", ConfigOf("c|at", 1, SchemaType::Split));
    bird.Round(0);
    EXPECT_EQ(bird.Text("firstLetter"), "");
    EXPECT_THAT(bird.ClipNames("wordAudio"), ElementsAre("word_cat"));
    const GameBench driving =
        Start("MeerkatDriving", ConfigOf<DragAndDropActivityConfig>("c|at", 1, SchemaType::Split));
    // The two games react differently to the wrong schema. BirdFruit still plays the word's clip
    // with the letters left blank, while MeerkatDriving does not even set its game variables.
    EXPECT_FALSE(driving.Value("game.wordsSize").isValid());
    EXPECT_EQ(log.Problems(),
              QStringList(2, "Activity schema type is set to Split - this activity does not support that type"));
}

TEST(SlideGames, DrivingDealsTheWholeFamilyAtOnce)
{
    const LogRecorder log;
    const GameBench game = Start("MeerkatDriving", ConfigOf<DragAndDropActivityConfig>("c|at b|at h|at", 8));
    QStringList prefixes = game.Texts("game.prefixes");
    EXPECT_THAT(prefixes, UnorderedElementsAre("c", "b", "h"));
    EXPECT_EQ(game.Text("game.suffixText"), "at");
    // The size is the number of rounds asked for, not the three words that are dealt.
    EXPECT_EQ(game.Value("game.wordsSize"), 8);
    EXPECT_EQ(game.ClipNames("lettersAudioArray"), prefixes);
    // This rewrites prefixes in place, "c" to "word_cat", so the comparison with the letter clips
    // has to come first. Both comparisons depend on the order and so prove that letters and words
    // were shuffled together.
    EXPECT_EQ(game.ClipNames("wordsAudioArray"), prefixes.replaceInStrings(QRegularExpression{"(.)"}, "word_\\1at"));
}

TEST(SlideGames, TheLoungersFoundWordMakesWayForTheNextUntilNoneIsWaiting)
{
    const LogRecorder log;
    for (const QString words : {"a b c d e f g", "a b"}) {
        const auto config = ConfigOf<DragAndDropWordActivityConfig>(words, 6, SchemaType::FullWord);
        // This list mirrors the game's own: the first four entries are on show and the rest are
        // waiting.
        QStringList expected = ForeseeShuffle(config->words);
        const GameBench game = Start("RhinoLounger", config);
        for (int round = 0; round < 6; ++round) {
            game.Round(round);
            ASSERT_EQ(game.Texts("wordsArray"), expected);
            const qsizetype slot = expected.indexOf(game.Text("correctWord"));
            ASSERT_THAT(slot, AllOf(Ge(0), Lt(4)));
            // The fifth word is taken from the queue and put into the slot of the word just found,
            // so the other three stay where they are. Seven words shrink to six, five and then
            // four, after which nothing moves. With two words nothing moves from the start.
            if (expected.size() > 4)
                expected.replace(slot, expected.takeAt(4));
        }
    }
    EXPECT_TRUE(log.Contains(NOT_ENOUGH));
}

TEST(SlideGames, TheJigsawsGapIsThePieceWithItsLetterAndOtherWordsAreSkipped)
{
    const auto start = [](const QString& words, QChar letter) {
        const auto config = ConfigOf<DragAndDropSpecifiedActivityConfig>(words, 1, SchemaType::Letters);
        config->letterToRemove = letter;
        return Start("SnailJigsaw", config);
    };
    // A piece that equals the letter wins over an earlier one that merely contains it: in
    // "sh|i|p|s" the s is at 3, not at 0. Without an exact piece the containing one is used, so h
    // in "sh|i|p" gives 0. Of two equal pieces, as in "t|o|t", the first is the gap.
    for (const auto& [word, letter, gap] : {std::tuple{"c|a|t", 'a', 1},
                                            {"sh|i|p", 'i', 1},
                                            {"sh|i|p", 'h', 0},
                                            {"sh|i|p|s", 's', 3},
                                            {"t|o|t", 't', 0}}) {
        // None of the three words in front contains any of the letters tried, so the game has to
        // pass over them to reach the one under test.
        const GameBench game = start(QString{"d|u|g b|e|d m|u|d "} + word, letter);
        game.Round(0);
        EXPECT_EQ(game.Texts("lettersArray").join('|'), word);
        EXPECT_EQ(game.Value("dragTargetIndex"), gap) << word;
    }
    const LogRecorder log;
    EXPECT_THROW(start("d|o|g", 'a'), ArgumentException);
}

TEST(SlideGames, TheSeesawSkipsItsOwnAndRestrictedLettersHoweverThinThePool)
{
    const LogRecorder log;
    const struct {
        QString pool;
        // The word's own letter n is offered once even if the pool holds it again, and x, g, s and
        // y are left out. What remains may be fewer than three letters, down to n alone, and the
        // game must still play.
        QStringList offered;
    } cases[] = {{"n x d m", {"n", "d", "m"}}, {"g d n", {"n", "d"}}, {"n s y", {"n"}}, {"", {"n"}}};
    for (const auto& [pool, offered] : cases) {
        const auto config = ConfigOf<DragAndDropFailableActivityConfig>("n", 3, SchemaType::FullWord);
        config->incorrectWords = SketchWords(pool);
        const GameBench game = Start("LadybirdSeesaw", config);
        for (int round = 0; round < 3; ++round) {
            game.Round(round);
            EXPECT_THAT(game.Texts("wordsArray"), UnorderedElementsAreArray(offered));
            EXPECT_EQ(game.Texts("wordsArray").first(), game.Text("firstLetter"));
        }
    }
    EXPECT_TRUE(log.Contains(NOT_ENOUGH));
}

TEST(SlideGames, ASortedWordBelongsToTheAreaOfItsSoundWhichStandsInForAMissingClip)
{
    const auto config = ConfigOf<SoundSortingActivityConfig>("s|un s|ock", 4, SchemaType::FullWord);
    // The second area has no words yet, and the game refuses to start with one side empty.
    EXPECT_THROW(Start("SoundSorting", config), ArgumentException);
    config->optionTwoWords = SketchWords("m|ap", SchemaType::FirstLetter);
    config->optionTwoWords.front()->word.audioClip = {};
    config->optionTwoWords.front()->icon = QUrl{"file:///map.png"};

    QSet<QString> seen;
    for (int deal = 0; deal < 20; ++deal) {
        const GameBench game = Start("SoundSorting", config);
        for (int round = 0; round < 2; ++round) {
            game.Round(round);
            // The right letter comes first because correctIndex counts that way: 0 is the right
            // area and 1 the left.
            const QStringList letters{game.Text("rightLetter"), game.Text("leftLetter")};
            EXPECT_EQ(game.ClipNames("areasAudio"), letters);
            const QString word = game.Text("correctWord");
            // An empty text identifies "map" here. Having lost its clip, it is announced with the
            // sound of its area, "m".
            EXPECT_EQ(letters.value(game.Value("correctIndex").toInt()), word.isEmpty() ? "m" : "s");
            EXPECT_EQ(game.ClipNames("correctWordAudio").value(0), word.isEmpty() ? "m" : QString{"word_" + word});
            seen << letters.first() + word;
        }
    }
    // Three words, each seen with either letter on the right, make six combinations. Twenty deals
    // of two rounds give forty chances to meet them all.
    EXPECT_EQ(seen.size(), 6);
}

TEST(SlideGames, TheLoungersBlendFollowsTheActiveFruitAndIsZeroWithoutASpan)
{
    const SceneObject* scene = Driver::Load(R"(SceneObject { anchors.fill: parent
        ClipAnimator { id: brain }
        RhinoLoungerActiveFruitBlendValuesFromDistance { animator: brain; referenceTransform: rhino; shouldApplyY: true }
        SceneObject { id: rhino; anchors.centerIn: parent; anchors.horizontalCenterOffset: -200 }
        SceneObject { objectName: "fruit" } })");
    auto* blend = scene->GetComponent<RhinoLoungerActiveFruitBlendValuesFromDistance>();
    auto* animator = scene->GetComponent<Animator>();
    // The component works as the scene advances, so a step has to pass before the animator's
    // values are read.
    const auto floats = [&] {
        Driver::Step();
        return Vector2{animator->GetFloat("x"), animator->GetFloat("y")};
    };
    blend->SetActiveFruit(Driver::Find("fruit"));
    Displacement::Of(*Driver::Find("fruit")).JumpTo({-100, 40});
    // The rhino is 200 to the left of the centre, so a fruit moved 100 to the left has gone half
    // way: -0.5. The rhino has no vertical offset, so there is no span to divide the 40 by and y
    // stays 0.
    EXPECT_LT(floats().distanceToPoint({-0.5F, 0}), 0.01F);
    // The 9 is a marker. It survives the next step because the fruit has not moved, which shows
    // that the component does not write anew on every step.
    animator->SetFloat("x", 9);
    EXPECT_EQ(floats(), Vector2(9, 0));
    blend->UnsetActiveFruit();
    Displacement::Of(*Driver::Find("fruit")).JumpTo({});
    EXPECT_EQ(floats(), Vector2(0, 0));
}

} // namespace
} // namespace Quillby
