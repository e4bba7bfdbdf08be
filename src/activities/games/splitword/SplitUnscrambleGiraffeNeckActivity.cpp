/*
 * Deals three options a round, with the wrong ones drawn from the configuration's incorrect words
 * alone. `lastPosition` links one LoopStart to the next and moves only when a round is really
 * dealt.
 */
#include "activities/games/splitword/SplitUnscrambleGiraffeNeckActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

void SplitUnscrambleGiraffeNeckActivity::Initialize(const SplitUnscrambleActivityConfig& config)
{
    const WordList words = SplitWordDealer::RemoveWordWithoutPrefix(CollectionExtensions::Shuffle(config.words));
    dealer.emplace(Loop(), config, words, config.rounds);
    incorrectWordList = SplitWordDealer::RemoveWordWithoutPrefix(config.incorrectWords);

    const auto& variables = BindGame<SplitWordGameVariables>();
    variables.Publish(config, SplitWordDealer::OPTION_COUNT);
    variables.RoundsSize.Set(config.rounds);
}

void SplitUnscrambleGiraffeNeckActivity::LoopStart(int currentIndex)
{
    if (!SupportsSchema({SchemaType::Split}))
        return;
    constexpr int PLACES = SplitWordDealer::OPTION_COUNT;
    // The step is 1 or 2, never a full circle, so the place must change: from 2, a step of 2 gives
    // 4 % 3 = 1.
    lastPosition = (lastPosition + RandomSource::Range(1, PLACES)) % PLACES;
    dealer->Deal(currentIndex, incorrectWordList, PLACES, lastPosition);
}

} // namespace Quillby
