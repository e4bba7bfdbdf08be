#include "activities/games/slide/SlideSoundSortingActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

void SlideSoundSortingActivity::Initialize(const SoundSortingActivityConfig& config)
{
    swapIndex = RandomSource::Range(0, 2);
    optionOneWords = SplitAs(SchemaType::FirstLetter, Shuffle(config.OptionOneWords()));
    optionTwoWords = SplitAs(SchemaType::FirstLetter, Shuffle(config.optionTwoWords));
    RequirePlayable(optionTwoWords, config.wordCount);
    SetUpGame(optionOneWords);
    loopVariables.emplace(Loop()).PublishResponses(config);
}

void SlideSoundSortingActivity::LoopStart(int /*currentIndex*/)
{
    if (!SupportsSchema({SchemaType::FullWord}))
        return;
    for (WordList* words : {&optionOneWords, &optionTwoWords})
        std::ranges::rotate(*words, words->begin() + 1);
    WordList areaWords{optionOneWords.front(), optionTwoWords.front()};
    if (swapIndex == 1)
        std::ranges::reverse(areaWords);

    const auto firstSoundOf = [](const WordPtr& word) {
        return word->GetSchema<FirstLetterSchemaRules>().GetFirstLetter().audioClip;
    };
    const int area = RandomSource::Range(0, 2);
    const WordPtr& word = Cyclic(areaWords, area);
    loopVariables->CorrectIndex.Set(area);
    loopVariables->CorrectWordAudio.Set(AudioOf(word) ? AudioOf(word) : firstSoundOf(word));
    loopVariables->CorrectWordIcon.Set(word->icon);
    loopVariables->CorrectWord.Set(word->icon.isEmpty() ? TextOf(word) : QString{});
    loopVariables->AreaSounds.Set(areaWords, firstSoundOf);
    loopVariables->RightLetter.Set(TextOf(areaWords.front()).left(1));
    loopVariables->LeftLetter.Set(TextOf(areaWords.back()).left(1));
}

} // namespace Quillby
