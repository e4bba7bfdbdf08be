/*
 * Deals split words so that the place of the right option cannot be foreseen but is evenly spread.
 * One shuffled list supplies both the rounds' words and the wrong options, and `freePositions`
 * carries the unused places from one LoopStart to the next.
 */
#include "activities/games/splitword/PuzzleMeerkatMatchingActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

#include <numeric>

namespace Quillby {

using CollectionExtensions::Shuffle;

void PuzzleMeerkatMatchingActivity::Initialize(const PuzzleActivityConfig& config)
{
    shuffledWordList = SplitWordDealer::RemoveWordWithoutPrefix(Shuffle(config.words));
    dealer.emplace(Loop(), config, shuffledWordList, config.wordCount);
    BindGame<SpokenGameVariables>().Publish(config, config.wordCount);
}

void PuzzleMeerkatMatchingActivity::LoopStart(int currentIndex)
{
    if (!SupportsSchema({SchemaType::Split}))
        return;
    // For a `wordCount` of 3 the places might be 2, 0, 1; once they are used up, a new order is
    // drawn.
    if (freePositions.empty()) {
        freePositions.resize(static_cast<size_t>(Config().wordCount));
        std::iota(freePositions.begin(), freePositions.end(), 0);
        freePositions = Shuffle(std::move(freePositions));
    }
    dealer->Deal(currentIndex, shuffledWordList, Config().wordCount, freePositions.front());
    freePositions.erase(freePositions.begin());
}

} // namespace Quillby
