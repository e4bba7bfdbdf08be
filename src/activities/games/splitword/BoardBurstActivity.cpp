/*
 * Offers three halves for each pictured word. Initialize shuffles the words once, gives the front
 * of the list to the dealer and prepares the wrong options, so it must run before LoopStart, which
 * sets the picture and lets the dealer publish the rest.
 */
#include "activities/games/splitword/BoardBurstActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

void BoardBurstActivity::Initialize(const BoardBurstActivityConfig& config)
{
    const WordList words = SplitWordDealer::RemoveWordWithoutPrefix(CollectionExtensions::Shuffle(config.words));
    dealer.emplace(Loop(), config, words, config.rounds);
    loopVariables.emplace(Loop());
    // The words of the first rounds are kept out of the pool, unless they are all that there is.
    const bool hasSpare = std::ssize(words) > SplitWordDealer::OPTION_COUNT;
    // With 5 words the pool is the last 2; with 3 it is all 3, and the dealer itself leaves out
    // the word being asked.
    shuffledWordList.assign(words.begin() + (hasSpare ? SplitWordDealer::OPTION_COUNT : 0), words.end());
    incorrectWordList = SplitWordDealer::RemoveWordWithoutPrefix(config.incorrectWords);

    const auto& variables = BindGame<SplitWordGameVariables>();
    variables.Publish(config, SplitWordDealer::OPTION_COUNT);
    variables.RoundsSize.Set(config.rounds);
}

void BoardBurstActivity::LoopStart(int currentIndex)
{
    if (!SupportsSchema({SchemaType::Split}))
        return;
    loopVariables->IconSprite.Set(dealer->WordOf(currentIndex)->icon);
    dealer->Deal(currentIndex, incorrectWordList.empty() ? shuffledWordList : incorrectWordList,
                 SplitWordDealer::OPTION_COUNT, RandomSource::Range(0, SplitWordDealer::OPTION_COUNT));
}

} // namespace Quillby
