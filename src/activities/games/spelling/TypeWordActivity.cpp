/*
 * Asks for words to be typed, taking them from a shuffled queue. Initialize deals the words and
 * publishes the first; each LoopStart then publishes the next, and a reported miss is put back in
 * the queue for later.
 */
#include "activities/games/spelling/TypeWordActivity.h"

#include "activities/framework/AudioTimingDefines.h"
#include "activities/framework/WordDealing.h"
#include "activities/games/spelling/IntroductionCues.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

void TypeWordActivity::Initialize(const TypeWordActivityConfig& config)
{
    using namespace AudioTimingDefines::TypeWordActivityTimings;

    // Throws on an empty list or a count below one, so the call to front() below has a word to
    // return.
    words.Deal(CollectionExtensions::Shuffle(config.words), config.wordCount);

    const auto& variables = BindGame<TypeWordGameVariables>();
    variables.Publish(config, config.wordCount);
    variables.RepeatSingleWord.Set(config.repeatSingleWordAudio);
    variables.RepeatMultipleWords.Set(config.repeatMultipleWordsAudio);

    const auto cues = IntroductionCues::Before(config.introductionAudio, DONE, SAY_IT);
    // Publish dereferences these variables, so they are created before the first word is
    // published.
    loopVariables.emplace(Loop()).PublishResponses(config);
    loopVariables->DoneAudioTime.Set(cues.first);
    loopVariables->SayItAudioTime.Set(cues.second);
    Publish(words.MainWords().front());
}

void TypeWordActivity::LoopStart(int currentIndex)
{
    Publish(words.Ask(currentIndex));
}

void TypeWordActivity::HandleIncorrectWord(const QString& letters)
{
    // Repeats are also taken from the main words, so a word missed again is still found here. If
    // two words share a text, the first is queued.
    const auto found = std::ranges::find(words.MainWords(), letters, WordDealing::TextOf);
    if (found == words.MainWords().end())
        Log::Error("The missed word \"{0}\" is not one of the activity's.", letters);
    else
        words.Miss(*found);
}

void TypeWordActivity::Publish(const WordPtr& word) const
{
    loopVariables->Word.Set(WordDealing::TextOf(word));
    loopVariables->WordAudio.Set(WordDealing::AudioOf(word));
}

} // namespace Quillby
