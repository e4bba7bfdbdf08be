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
    RequirePlayable(shuffledWordList, config.wordCount);
    HasEnough(shuffledWordList, config.wordCount);

    std::vector<PhonicsPair> firstLetters;
    for (const WordPtr& word : shuffledWordList)
        firstLetters.push_back(word->GetSchema<FirstLetterSchemaRules>().GetFirstLetter());

    const LetterSelectLoopVariables loopVariables{Loop()};
    loopVariables.LettersAudio.Set(firstLetters, &PhonicsPair::audioClip);
    loopVariables.WordsAudio.Set(shuffledWordList, AudioOf);

    const auto& variables = BindGame<LetterSelectGameVariables>();
    variables.Publish(config, config.wordCount);
    variables.SuffixText.Set(
        shuffledWordList.front()->GetSchema<FirstLetterSchemaRules>().GetRemainingLetters().letters);
    variables.Prefixes.Set(firstLetters, &PhonicsPair::letters);
}

} // namespace Quillby
