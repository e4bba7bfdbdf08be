#include "activities/games/slide/SlideMeerkatDrivingActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

void SlideMeerkatDrivingActivity::Initialize(const DragAndDropActivityConfig& config)
{
    if (!SupportsSchema({SchemaType::FirstLetter}))
        return;
    const WordList shuffledWordList = SplitAs(SchemaType::FirstLetter, Shuffle(config.words), 2);
    HasEnough(shuffledWordList, config.wordCount);
    SetUpGame<SlideMeerkatDrivingGameVariables>(shuffledWordList).SetFamily(shuffledWordList);
    SlideMeerkatDrivingLoopVariables{Loop()}.SetFamily(shuffledWordList);
}

} // namespace Quillby
