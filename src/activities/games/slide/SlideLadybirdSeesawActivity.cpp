#include "activities/games/slide/SlideLadybirdSeesawActivity.h"

#include "content/model/words/AbcUtils.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {
constexpr int RIVALS_A_ROUND = 2;
}

void SlideLadybirdSeesawActivity::Initialize(const DragAndDropFailableActivityConfig& config)
{
    shuffledLetterList = Shuffle(config.incorrectWords);
    SetUpGame(config.words);
    firstLetterConfig = Shuffle(config.words).front();
    HasEnough(Rivals(), RIVALS_A_ROUND * config.wordCount);

    loopVariables.emplace(Loop()).PublishResponses(config);
    loopVariables->FirstLetter.Set(TextOf(firstLetterConfig));
    loopVariables->FirstLetterAudio.Set(AudioOf(firstLetterConfig));
}

void SlideLadybirdSeesawActivity::LoopStart(int /*currentIndex*/)
{
    if (!SupportsSchema({SchemaType::FullWord}))
        return;
    // As many as the pool can supply, so that the redraws end.
    WordList rivals = First(Rivals(), RIVALS_A_ROUND);
    for (WordPtr& rival : rivals)
        rival = Cyclic(shuffledLetterList, letterIndex++);
    for (WordPtr& rival : rivals) {
        while (!IsRival(rival))
            rival = Cyclic(shuffledLetterList, letterIndex++);
    }

    const WordList letters = Joined({firstLetterConfig}, rivals);
    loopVariables->Words.Set(letters, TextOf);
    loopVariables->WordsAudio.Set(letters, AudioOf);
}

bool SlideLadybirdSeesawActivity::IsRival(const WordPtr& letter) const
{
    return TextOf(letter) != TextOf(firstLetterConfig) && !AbcUtils::IsRestrictedLetter(TextOf(letter));
}

WordList SlideLadybirdSeesawActivity::Rivals() const
{
    WordList rivals = shuffledLetterList;
    std::erase_if(rivals, [this](const WordPtr& letter) { return !IsRival(letter); });
    return rivals;
}

} // namespace Quillby
