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
    std::vector<PhonicsPair> prefixes;
    for (const WordPtr& word : shuffledWordList)
        prefixes.push_back(word->GetSchema<FirstLetterSchemaRules>().GetFirstLetter());

    const auto& variables = SetUpGame<SlideMeerkatDrivingGameVariables>(shuffledWordList);
    variables.SuffixText.Set(
        shuffledWordList.front()->GetSchema<FirstLetterSchemaRules>().GetRemainingLetters().letters);
    variables.Prefixes.Set(prefixes, &PhonicsPair::letters);

    const SlideMeerkatDrivingLoopVariables loopVariables{Loop()};
    loopVariables.LettersAudio.Set(prefixes, &PhonicsPair::audioClip);
    loopVariables.WordsAudio.Set(shuffledWordList, AudioOf);
}

} // namespace Quillby
