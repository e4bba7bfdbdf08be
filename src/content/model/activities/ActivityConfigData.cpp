/*
 * Flattens a configuration of whatever class into one wide record. `From` looks up the run-time
 * class of the source and picks the matching constructor, which copies the common fields and then
 * those that its class adds. Fields that a constructor does not fill keep the defaults from their
 * declarations.
 */
#include "content/model/activities/ActivityConfigData.h"

#include "content/model/activities/ChoiceConfigs.h"
#include "content/model/activities/SlideConfigs.h"

#include <algorithm>

namespace Quillby {

namespace {

// Tries the kinds from left to right. The cast also accepts classes derived from a kind, so a
// derived class would have to be listed before its base to be found.
template <class Kind, class... OtherKinds>
ActivityConfigData CopyAs(const ActivityConfig& source)
{
    if (const auto* typed = dynamic_cast<const Kind*>(&source))
        return ActivityConfigData(*typed);
    // Ends the recursion at compile time, since an empty list leaves nothing for `Kind`. A source
    // that matches no kind, such as a `LetterSelectActivityConfig`, gets the common fields only.
    if constexpr (sizeof...(OtherKinds) > 0)
        return CopyAs<OtherKinds...>(source);
    else
        return ActivityConfigData(source);
}

} // namespace

// Overloads are chosen by static type, so a plain `ActivityConfig` reference lands here even if
// the object is of a richer class. Use `From` when the class is not known.
ActivityConfigData::ActivityConfigData(const ActivityConfig& source)
{
    SetDefault(source);
}

ActivityConfigData::ActivityConfigData(const SoundSortingActivityConfig& source)
    : optionTwoWords(source.optionTwoWords), optionOneSound(source.optionOneSound),
      optionTwoSound(source.optionTwoSound)
{
    SetDefault(source);
    SetResponses(source);
}

ActivityConfigData::ActivityConfigData(const MultiSelectActivityConfig& source) : answerPhoneme(source.answerPhoneme)
{
    SetDefault(source);
    SetBoard(source);
}

ActivityConfigData::ActivityConfigData(const DragAndDropSpecifiedActivityConfig& source)
    : correctAudio(source.correctAudio), letterToRemove(source.letterToRemove)
{
    SetDefault(source);
}

ActivityConfigData::ActivityConfigData(const DragAndDropFailableActivityConfig& source)
{
    SetDefault(source);
    SetBoard(source);
}

// The unscramble game has no round size of its own, so its word count stands in for
// `wordsInRound`.
ActivityConfigData::ActivityConfigData(const DragAndDropLetterActivityConfig& source)
    : wordsInRound(source.wordCount), wordDistractorsPairsFirstRound(source.wordDistractorsPairsFirstRound),
      wordDistractorsPairsSecondRound(source.wordDistractorsPairsSecondRound),
      wordsSecondRound(source.wordsSecondRound), roundCompleteAudio(source.roundCompleteAudio),
      recapOneAudio(source.recapOneAudio), recapMoreAudio(source.recapMoreAudio), rounds(source.rounds),
      isFirstSceneVersion(source.isFirstSceneVersion)
{
    SetDefault(source);
    SetResponses(source);
}

ActivityConfigData ActivityConfigData::From(const ActivityConfig& source)
{
    return CopyAs<SoundSortingActivityConfig, MultiSelectActivityConfig, DragAndDropSpecifiedActivityConfig,
                  DragAndDropFailableActivityConfig, DragAndDropLetterActivityConfig>(source);
}

void ActivityConfigData::OverrideWordRules(const QString& word, int count)
{
    // Set in every case, even when the word is empty or not found and the list stays whole.
    wordCount = count;
    if (word.isEmpty())
        return;
    // The spelling must match exactly and the first match wins. With cat, dog and sun, "dog" and a
    // count of 3 leave one word and a `wordCount` of 3.
    const auto found = std::ranges::find(words, word, [](const WordPtr& config) { return config->word.letters; });
    if (found != words.end())
        words = WordList{*found};
}

void ActivityConfigData::SetDefault(const ActivityConfig& source)
{
    name = source.name;
    activityType = source.activityType;
    activitySubType = source.activitySubType;
    schemaType = source.schemaType;
    words = source.words;
    introductionAudio = source.introductionAudio;
    completeAudio = source.completeAudio;
    wordCount = source.wordCount;
    // Both virtual calls are answered by the source's class and frozen here, so narrowing the
    // words later does not change `learningWords`.
    isAudio = source.GetIsAudio();
    learningWords = source.GetLearningWords();
}

void ActivityConfigData::SetResponses(const ResponseActivityConfig& source)
{
    correctAudio = source.correctAudio;
    incorrectAudio = source.incorrectAudio;
}

void ActivityConfigData::SetBoard(const BoardActivityConfig& source)
{
    // Includes the responses, so constructors that call this need no `SetResponses`.
    SetResponses(source);
    incorrectWords = source.incorrectWords;
    wordsInRound = source.wordsInRound;
}

} // namespace Quillby
