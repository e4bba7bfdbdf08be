/*
 * Deals every round's group of words at the start, then shows one group a round and asks for a
 * random word from it.
 */
#include "activities/games/wordselect/WordSelectActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

void WordSelectActivity::Initialize(const WordSelectActivityConfig& config)
{
    // This throws for fewer than one round, which also keeps the modulo in LoopStart from dividing
    // by zero.
    SetUpMachines(config.wordCount);
    const WordList words = Shuffle(config.words);
    for (int round = 0; round < config.wordCount; ++round) {
        WordList& group = shuffledWordList.emplace_back();
        // Rounds take consecutive runs of the shuffled words: with a board of 4 and 10 words,
        // round 2 takes words 8, 9, 0 and 1.
        for (int slot = 0; slot < BoardSize(); ++slot)
            group.push_back(Cyclic(words, round * BoardSize() + slot));
    }
}

void WordSelectActivity::LoopStart(int currentIndex)
{
    if (!SupportsFullWords())
        return;
    const WordList& group = shuffledWordList[static_cast<size_t>(currentIndex) % shuffledWordList.size()];
    loopVariables->SetBoard(group);
    loopVariables->SetCorrectWord(CollectionExtensions::Random(group));
}

} // namespace Quillby
