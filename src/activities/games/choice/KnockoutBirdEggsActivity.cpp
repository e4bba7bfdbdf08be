/*
 * Picks the words when the game starts and, in each round, breaks one into single-letter tiles and
 * shuffles them. Initialize must run before LoopStart, which needs both the word list and the loop
 * binder. The tiles go to the graph together with the whole word and its audio.
 */
#include "activities/games/choice/KnockoutBirdEggsActivity.h"

#include "activities/framework/WordDealing.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {

/// One tile for each letter, with the sound of the piece that the letter belongs to.
std::vector<PhonicsPair> TilesOf(const PhonicsWordConfig& word)
{
    // Each sound is repeated for every letter of its piece. For "ship" in the pieces "sh", "i" and
    // "p", the list holds the sound of "sh" twice, then those of "i" and "p".
    QList<AudioClip> sounds;
    for (const PhonicsPair& piece : word.FindSchema(SchemaType::Letters)->combination)
        sounds.insert(sounds.size(), piece.letters.size(), piece.audioClip);

    std::vector<PhonicsPair> tiles;
    for (const QChar letter : word.word.letters)
        tiles.push_back({letter, sounds.value(std::ssize(tiles))});
    return tiles;
}

bool Spell(const std::vector<PhonicsPair>& tiles, const QString& word)
{
    return std::ranges::equal(tiles, word, {}, [](const PhonicsPair& tile) { return tile.letters.front(); });
}

} // namespace

void KnockoutBirdEggsActivity::Initialize(const KnockoutActivityConfig& config)
{
    // Unusable words go before the cut, so that they take no places.
    correctWordList = First(Shuffle(SplitAs(SchemaType::Letters, config.words)), config.wordCount);
    RequirePlayable(correctWordList, config.wordCount);
    HasEnough(correctWordList, config.wordCount);
    BindGame<KnockoutGameVariables>().Publish(config, config.wordCount);
    loopVariables.emplace(Loop()).PublishResponses(config);
}

void KnockoutBirdEggsActivity::LoopStart(int currentIndex)
{
    if (!SupportsSchema({SchemaType::Letters}))
        return;
    const WordPtr& word = Cyclic(correctWordList, currentIndex);
    loopVariables->CorrectWord.Set(TextOf(word));
    loopVariables->CorrectWordAudio.Set(AudioOf(word));

    std::vector<PhonicsPair> tiles = TilesOf(*word);
    // The tiles start in order, so at least one shuffle is made. A word such as "aa" spells itself
    // in any order, and the limit ends the loop.
    for (int draw = 0; draw < MAX_REDRAWS && Spell(tiles, TextOf(word)); ++draw)
        tiles = Shuffle(std::move(tiles));
    loopVariables->SetPieces(tiles);
}

} // namespace Quillby
