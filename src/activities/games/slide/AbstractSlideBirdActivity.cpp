#include "activities/games/slide/AbstractSlideBirdActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;

void AbstractSlideBirdActivity::Initialize(const SlideActivityConfig& config)
{
    shuffledWordList = CollectionExtensions::Shuffle(config.words);
    if (const std::optional<int> limit = MaximumWordSize()) {
        std::ranges::reverse(shuffledWordList);
        std::erase_if(shuffledWordList, [&](const WordPtr& word) { return TextOf(word).size() > *limit; });
    }
    if (schemaType == PlayedSchema())
        shuffledWordList = SplitAs(schemaType, shuffledWordList, 2);
    if (CountsWords())
        HasEnough(shuffledWordList, config.wordCount);
    SetUpGame(shuffledWordList);
    loopVariables = BindLoop();
}

void AbstractSlideBirdActivity::LoopStart(int /*currentIndex*/)
{
    const WordPtr& word = Cyclic(shuffledWordList, gameVariables->CurrentWordIndex.Get());
    if (SupportsSchema({PlayedSchema()})) {
        const std::vector<PhonicsPair>& parts = word->FindSchema(schemaType)->combination;
        loopVariables->FirstLetter.Set(parts[0].letters);
        loopVariables->LetterAudio.Set(parts[0].audioClip);
        loopVariables->SetRemainingLetters(parts[1].letters);
        loopVariables->RemainingLettersAudio.Set(parts[1].audioClip);
    }
    loopVariables->WordAudio.Set(AudioOf(word));
}

} // namespace Quillby
