/*
 * Drives the spelling games and their on-screen keyboard, chiefly to check how missed words come
 * back. Four builder functions fill a config and return a Bench, which adds typed access to the
 * game and a record of its progress reports to GameBench. A test starts a round, deals turns with
 * Round, reports misses or taps bins, and reads the game's variables. The sorting and keyboard
 * tests also load a scene, because their results show in its objects.
 */
#include "activities/games/spelling/GroupSortingActivity.h"
#include "activities/games/spelling/SortGroupBehaviour.h"
#include "activities/games/spelling/TypeOnScreenKeyboard.h"
#include "activities/games/spelling/TypeWordActivity.h"
#include "activities/games/spelling/UnscrambleActivity.h"
#include "activities/games/spelling/WordTimingActivity.h"
#include "support/Driver.h"
#include "support/GameBench.h"
#include "support/LogRecorder.h"
#include "support/TestMedia.h"

#include <gmock/gmock.h>

namespace Quillby {
namespace {

using namespace testing;

template <class Config>
std::shared_ptr<Config> ConfigOf(int wordCount)
{
    const auto config = std::make_shared<Config>();
    config->wordCount = wordCount;
    config->rounds = 2;
    config->schemaType = SchemaType::Letters;
    config->introductionAudio = TestMedia::Tone("introduction", 10);
    return config;
}

template <class Game>
struct Bench : GameBench {
    // The activity's name is taken from Game's own class name without its namespace, so the game
    // that is built and the type that operator-> casts to cannot drift apart.
    Bench(std::shared_ptr<ActivityConfig> config, const QString& loopVariables, const QString& gameVariables)
        : GameBench(QString{Game::staticMetaObject.className()}.section("::", -1), std::move(config), loopVariables,
                    gameVariables)
    {
        // The handler keeps this object's address, so a Bench must not be copied or moved. The
        // builder functions return it as a braced list, which constructs it directly in the
        // caller's variable.
        activity->OnProgress.Subscribe(lifetime, [this](int count) { stars << count; });
    }

    Game* operator->() const { return static_cast<Game*>(activity); }

    QList<int> stars;
    // Declared after stars so that it is destroyed first, which ends the subscription while the
    // list still exists.
    Lifetime lifetime;
};

// The words make up the first round, all with the same parts and tiles. The second round has just
// the word "second", which tells the two rounds apart.
Bench<UnscrambleActivity> Unscramble(const QString& words, const QStringList& parts = {}, const QStringList& tiles = {})
{
    const auto config = ConfigOf<DragAndDropLetterActivityConfig>(1);
    for (const WordPtr& word : SketchWords(words))
        config->wordDistractorsPairsFirstRound.push_back({word, parts, tiles});
    config->wordDistractorsPairsSecondRound = {{SketchWords("second").front(), {}, {}}};
    return {
        config, "correctWordArray correctWordPopupArray correctWord correctWordAudio wordsArray wordsAudioArray",
        "roundCompleteAudio recapOneAudio recapMoreAudio totalRounds isCatSceneVersion doneAudioTime sayItAudioTime"};
}

Bench<TypeWordActivity> Typing(const QString& words, int wordCount, bool hasIntroduction = true)
{
    const auto config = ConfigOf<TypeWordActivityConfig>(wordCount);
    config->words = SketchWords(words);
    if (!hasIntroduction)
        config->introductionAudio = {};
    return {config, "word wordAudio doneAudioTime sayItAudioTime", "repeatSingleWordAudio repeatMultipleWordsAudio"};
}

Bench<WordTimingActivity> Timing(std::vector<RoundWordConfigs> rounds)
{
    const auto config = ConfigOf<WordTimingActivityConfig>(1);
    config->roundWordConfigs = std::move(rounds);
    return {config, "words correctWord wordAudio doneAudioTime",
            "recapSingleWordAudio recapMultipleWordsAudio roundCompleteAudio rounds doneAudioTime"};
}

Bench<GroupSortingActivity> Sorting(std::vector<RoundWordGroup> words, std::vector<RoundSortGroups> bins)
{
    const auto config = ConfigOf<GroupSortingActivityConfig>(2);
    config->roundWordGroups = std::move(words);
    config->roundSortGroups = std::move(bins);
    return {config, "word wordAudio",
            "repeatSingleWordAudio repeatMultipleWordsAudio roundCompleteAudio rounds groupsAudioTime sayItAudioTime"};
}

TEST(Unscramble, EachTileBlanksOnePartWrittenExactlyAsItIs)
{
    // A tile blanks a part only if the two are the same text. "a." is shown as "a" but leaves the
    // part a standing, and s and h do not blank sh. Each tile is used up by one part, so a single
    // p blanks only the first p of "p o p".
    const struct {
        QString parts, tiles, blanked;
    } cases[] = {{"c a t", "t o a. c a", "_ _ _"},
                 {"c a t", "a. t", "c a _"},
                 {"sh i p", "s h i p", "sh _ _"},
                 {"p o p", "p", "_ o p"}};
    for (const auto& [parts, tiles, blanked] : cases) {
        const auto game = Unscramble("word", parts.split(' '), tiles.split(' '));
        game.Round(0);
        EXPECT_EQ(game.Texts("correctWordArray").join(' '), blanked);
        EXPECT_EQ(game.Texts("correctWordPopupArray").join(' '), parts);
        EXPECT_THAT(game.Texts("wordsArray"), UnorderedElementsAreArray(QString{tiles}.remove('.').split(' ')));
    }
}

TEST(Unscramble, TheRecapGrowsByWordsThatAreNotStillToComeAndEarnsNoStars)
{
    const auto game = Unscramble("a b c d e");
    EXPECT_EQ(game.Value("game.doneAudioTime").toFloat(), 5.5F);
    EXPECT_EQ(game.Value("game.sayItAudioTime").toFloat(), 3);
    game->StartRound(1);
    // The round deals its words in an order of its own. Missed indices refer to this order, so it
    // is kept for comparison with the recap.
    const QStringList order = game.ClipNames("wordsAudioArray");
    // These calls have to leave four entries, 3, 2, 3, 4: the second 2 would follow itself and -1
    // is no word, while 3 may return because 2 lies between.
    for (const int missed : {3, 2, 2, -1, 3, 4})
        game->AddRecapWordIndex(missed);
    game->StartRecap();

    // Each row is a place in the recap, the word expected there and the size after missing it
    // again. At 0 the word 3 is still to come at 2, and at 3 the word 4 would follow itself, so
    // the size stays at four. At 1 the word 2 has no later turn and is appended, which makes it
    // the word at 4.
    for (const auto& [position, word, size] : {std::tuple{0, 3, 4}, {3, 4, 4}, {1, 2, 5}, {4, 2, 5}}) {
        game.Round(position);
        EXPECT_EQ("word_" + game.Text("correctWord"), order[word]);
        // During a recap the index counts places in the recap, no longer places in the round's
        // order.
        game->AddRecapWordIndex(position);
        game->LoopEnd(position + 1);
        EXPECT_EQ(game.Value("game.wordsSize").toInt(), size) << position;
    }

    game->StartRound(2);
    game.Round(0);
    game->LoopEnd(1);
    EXPECT_EQ(game.Text("correctWord"), "second");
    // Five turns have ended by now, four of them in the recap, yet only these two reports were
    // made.
    EXPECT_THAT(game.stars, ElementsAre(0, 1));
    game->StartRecap();
    // Nothing was missed in the second round, and the misses of the first must not carry over into
    // its recap.
    EXPECT_EQ(game.Value("game.wordsSize").toInt(), 0);
}

TEST(TypeWord, MissedWordsComeAgainButNeverTwiceRunning)
{
    // An x marks each turn that is missed twice. The digits are the order in which the words were first asked.
    const std::pair<QString, QString> cases[] = {
        {".x...", "01231"}, {"...x", "0123"}, {"x..x..", "012303"}, {"x...x", "01230"}, {"xx..x..", "0123010"}};
    for (const auto& [misses, expected] : cases) {
        const auto game = Typing("cat dog hen pig", 4);
        QStringList words;
        QString asked;
        // The four planned turns come first, and then the loop runs until the queue of missed
        // words is empty.
        for (int turn = 0; turn < 4 || game->RepeatWordsRemaining() > 0; ++turn) {
            game.Round(turn);
            words << game.Text("word");
            asked += QString::number(words.indexOf(words.last()));
            // Two wrong answers in one turn must still queue the word only once.
            for (int again = 0; again < 2 && misses.mid(turn, 1) == "x"; ++again)
                game->HandleIncorrectWord(words.last());
        }
        EXPECT_EQ(asked, expected) << misses.toStdString();
    }
}

TEST(SpellingGames, FaultyContentIsLoggedAndPlayedAround)
{
    LogRecorder log;
    const auto typing = Typing("cat", 2, false);
    typing.Round(1);
    typing->HandleIncorrectWord("dog");
    // "dog" was never in the list and so was not queued. This turn finds nothing to repeat, and
    // the game keeps "cat" on show.
    typing.Round(2);
    EXPECT_EQ(typing.Text("word"), "cat");
    EXPECT_THAT(log.Problems(), SizeIs(4)) << "too few words, no introduction, an unknown word, an empty queue";

    const auto timing = Timing({{{{SketchWords("cat").front(), {"cap", "cut"}}}}, {}});
    timing->StartRound(1);
    timing.Round(0);
    // The wrong words keep the order of the config, and the right one goes last.
    EXPECT_THAT(timing.Texts("words"), ElementsAre("cap", "cut", "cat"));
    EXPECT_TRUE(log.Contains("only 1 of its 2 rounds"));

    // Content that leaves nothing to play is an error, as is a bin whose group has no words. The
    // faults above can be played around and are only logged.
    EXPECT_ANY_THROW(Typing("", 4));
    EXPECT_ANY_THROW(Unscramble(""));
    EXPECT_ANY_THROW(Timing({{}}));
    EXPECT_ANY_THROW(Sorting({{{{"a", SketchWords("cat")}}}}, {{{{"no such group", "", ""}}}}));
}

TEST(GroupSorting, BinsAreLabelledJudgedAndEmptiedForEachRound)
{
    const SceneObject* scene = Driver::Load(R"(SceneObject { Repeater { model: 3
        Button { id: bin; width: 300
            SortGroupBehaviour {
                button: bin; title: title; value: value; valueBackground: value; titleImage: image; idleWiggler: wiggler
                defaultSprite: ""; correctSprite: ""; incorrectSprite: ""; wordParent: bin
                wordTemplate: Component { Label { id: chip; SortWordBehaviour { word: chip } } }
            }
            IdleWiggler { id: wiggler }
            Picture { id: image }
            Label { id: title; objectName: "title"; anchorMin: Qt.vector2d(0, 0); anchorMax: Qt.vector2d(1, 0) }
            Label { id: value; objectName: "value" }
        } } })");
    const QList<SortGroupBehaviour*> bins = scene->GetComponentsInChildren<SortGroupBehaviour>();
    const auto tap = [&](int bin) { bins[bin]->Object()->GetComponent<Button>()->Click(); };
    const auto chips = [&](int bin) {
        return bins[bin]->Object()->GetComponentsInChildren<SortWordBehaviour>().size();
    };
    const auto layout = [&](int bin) {
        const SceneObject* title = bins[bin]->Object()->Find("title");
        const SceneObject* value = bins[bin]->Object()->Find("value");
        return QList{title->x(), title->width(), value->ActiveSelf() ? value->width() : 0};
    };

    const RoundWordGroup words{{{"a", SketchWords("cat hat")}}};
    const auto game = Sorting({words, words}, {{{{"a", "A", ""}, {"i", "I", "ih"}}}, {{{"a", "A", "aaa"}}}});
    // The bins have to be handed over before the first round starts, because StartRound labels
    // them and hides those it has no group for.
    game->SetSortGroupBehaviours(QVariant::fromValue(bins).value<QVariantList>());
    game->StartRound(0);
    EXPECT_FALSE(bins[2]->Object()->ActiveSelf());
    EXPECT_THAT(layout(0), ElementsAre(0, 300, 0));
    // Without a value the title takes the full width of 300. Here the value "ih" is shown as well
    // and the title shrinks to the middle third, from 100 to 200.
    EXPECT_THAT(layout(1), ElementsAre(100, 100, 72));

    game.Round(0);
    const QString missed = game.Text("word");
    tap(1);
    // One wrong tap must not yet make the right bin wiggle as a hint.
    EXPECT_FALSE(bins[0]->GetIdleWiggler()->IsEnabled());
    tap(0);
    game.Round(1);
    tap(0);
    game.Round(2);
    EXPECT_EQ(game.Text("word"), missed);
    tap(0);
    // Bin 0 was tapped three times, since the missed word came round again, but each of the two
    // words leaves just one chip.
    EXPECT_EQ(chips(0), 2);
    EXPECT_EQ(chips(1), 0);

    game->StartRound(1);
    // A step passes before the chips are counted, which gives their removal time to take effect.
    Driver::Step();
    EXPECT_EQ(chips(0), 0);
    EXPECT_THAT(layout(0), ElementsAre(20, 150, 110));
}

TEST(TypeOnScreenKeyboard, EditsAtTheCaretAndKeepsTheFocusWhileItShows)
{
    const SceneObject* scene = Driver::Load(R"(SceneObject {
        TypeOnScreenKeyboard { inputField: field; startActive: true }
        InputField { id: field; text: "cat"; characterLimit: 4 }
        Button {} })");
    auto& keyboard = *scene->GetComponent<TypeOnScreenKeyboard>();
    auto& field = *scene->GetComponentInChildren<InputField>();
    auto& other = *scene->GetComponentInChildren<Button>();
    const auto shown = [&] { return field.Text().insert(field.CaretPosition(), '|'); };

    field.SetCaretPosition(2);
    keyboard.InputText("rr");
    // Four characters are allowed and "cat" has three, so only one of the three r's asked for can
    // go in, at the caret.
    keyboard.InputText("r");
    EXPECT_EQ(shown(), "car|t");
    keyboard.Backspace();
    keyboard.Backspace();
    EXPECT_EQ(shown(), "c|t");
    // At the start nothing goes; at the end the letters go one by one, and an empty field stays empty.
    field.SetCaretPosition(0);
    keyboard.Backspace();
    EXPECT_EQ(shown(), "|ct");
    field.SetCaretPosition(2);
    for (const QString expected : {"c|", "|", "|"}) {
        keyboard.Backspace();
        EXPECT_EQ(shown(), expected);
    }

    field.Select();
    other.Select();
    Driver::Type("Q3");
    // The typing reaches the field although the button was selected last: while it shows, the
    // keyboard takes the focus back. The capital arrives as a small letter.
    EXPECT_EQ(field.Text(), "q3");
    keyboard.SetActive(false);
    other.Select();
    // Once hidden, the keyboard must let the focus go, so the field no longer wins it back.
    EXPECT_FALSE(field.IsFocused());
}

} // namespace
} // namespace Quillby
