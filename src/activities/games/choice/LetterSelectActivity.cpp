/*
 * Sets up the whole game in one go, giving the loop machine the sounds and the game machine the
 * ending and first letters.
 */
#include "activities/games/choice/LetterSelectActivity.h"

#include "activities/framework/WordDealing.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

void LetterSelectActivity::Initialize(const LetterSelectActivityConfig& config)
{
    if (SupportsSchema({SchemaType::FirstLetter}))
        shuffledWordList = Shuffle(SplitAs(SchemaType::FirstLetter, config.words, 2));
    // An unsupported schema leaves the list empty, so it ends here, before SetFamily reads the
    // first word.
    RequirePlayable(shuffledWordList, config.wordCount);
    HasEnough(shuffledWordList, config.wordCount);

    LetterSelectLoopVariables{Loop()}.SetFamily(shuffledWordList);
    const auto& variables = BindGame<LetterSelectGameVariables>();
    variables.Publish(config, config.wordCount);
    // The same shuffled list as above keeps prefixes and sounds in step.
    variables.SetFamily(shuffledWordList);
}

} // namespace Quillby
