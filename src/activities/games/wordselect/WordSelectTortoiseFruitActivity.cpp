/*
 * Plays through one shuffled row that persists between rounds: each LoopStart removes the word
 * asked for in the round before, then picks the next.
 */
#include "activities/games/wordselect/WordSelectTortoiseFruitActivity.h"

#include "engine/base/RandomSource.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {
constexpr int CHOICES = 3;
}

void WordSelectTortoiseFruitActivity::Initialize(const WordSelectActivityConfig& config)
{
    SetUpMachines(config.wordCount);
    // Five rounds need 5 + 3 - 1 = 7 words: four are gone by the last round, which leaves three to
    // choose from.
    HasEnough(config.words, config.wordCount + CHOICES - 1);
    shuffledGameWords = Shuffle(config.words);
}

void WordSelectTortoiseFruitActivity::LoopStart(int /*currentIndex*/)
{
    if (!SupportsFullWords())
        return;
    // The index is still -1 in the first round, when there is nothing to remove.
    if (lastCorrectIndex >= 0)
        shuffledGameWords.erase(shuffledGameWords.begin() + lastCorrectIndex);
    if (shuffledGameWords.empty())
        shuffledGameWords = Shuffle(Config().words);

    lastCorrectIndex = RandomSource::Range(0, std::min(CHOICES, static_cast<int>(shuffledGameWords.size())));
    loopVariables->SetBoard(shuffledGameWords);
    loopVariables->SetCorrectWord(shuffledGameWords[lastCorrectIndex]);
}

} // namespace Quillby
