/*
 * Turns a list of words into rounds of split-word options. The games first filter their lists with
 * RemoveWordWithoutPrefix, since the dealing reads both halves of a word without checking for
 * them. The constructor then fixes the rounds' words, and each Deal publishes one of them with the
 * wrong options it draws from the caller's pool.
 */
#include "activities/games/splitword/SplitWordDealer.h"

#include "activities/framework/WordDealing.h"
#include "engine/base/Log.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;

WordList SplitWordDealer::RemoveWordWithoutPrefix(WordList words)
{
    // A word whose split has fewer than two parts is dropped too, but without a warning.
    std::erase_if(words, [](const WordPtr& word) {
        const PhonicsWordSchema* schema = word->FindSchema(SchemaType::Split);
        if (!schema)
            Log::Warning("Could not get suffix for word{0}", word->identifier);
        return !schema || schema->combination.size() < 2;
    });
    return words;
}

SplitWordDealer::SplitWordDealer(StateMachine& loop, const ResponseActivityConfig& config, const WordList& words,
                                 int rounds)
    : loopVariables(loop), correctWordList(First(words, rounds)),
      firstHalfIsAnswer(config.activitySubType != ActivitySubType::Flipped)
{
    RequirePlayable(correctWordList, rounds);
    HasEnough(correctWordList, rounds);
    loopVariables.PublishResponses(config);
}

const WordPtr& SplitWordDealer::WordOf(int round) const
{
    // Rounds beyond the list start it again: with 2 words, round 2 gets the first one.
    return Cyclic(correctWordList, round);
}

void SplitWordDealer::Deal(int round, const WordList& pool, int optionCount, int position) const
{
    const WordPtr& word = WordOf(round);
    const auto halves = word->GetSchema<SplitSchemaRules>();
    loopVariables.CorrectWord.Set(TextOf(word));
    loopVariables.CorrectWordAudio.Set(AudioOf(word));
    // Both halves are published whichever one is the answer; only the options depend on
    // `firstHalfIsAnswer`.
    loopVariables.PrefixWord.Set(halves.GetFirstLetters().letters);
    loopVariables.PrefixWordAudio.Set(halves.GetFirstLetters().audioClip);
    loopVariables.SuffixWord.Set(halves.GetRemainingLetters().letters);
    loopVariables.SuffixWordAudio.Set(halves.GetRemainingLetters().audioClip);

    WordList options = DrawDistractors(AnswerPart(word).letters, pool, optionCount - 1);
    // The position is capped because the draw may come back short. With one distractor and
    // position 2, the word goes in at 1; an iterator past the end would be undefined behaviour.
    options.insert(options.begin() + std::min<qsizetype>(position, std::ssize(options)), word);
    // Texts and clips come from the same list, so an index means the same option in both arrays.
    loopVariables.Words.Set(options, [this](const WordPtr& option) { return AnswerPart(option).letters; });
    loopVariables.WordsAudio.Set(options, [this](const WordPtr& option) { return AnswerPart(option).audioClip; });
}

PhonicsPair SplitWordDealer::AnswerPart(const WordPtr& word) const
{
    const auto halves = word->GetSchema<SplitSchemaRules>();
    return firstHalfIsAnswer ? halves.GetFirstLetters() : halves.GetRemainingLetters();
}

/// Never a word that holds the answer anywhere in it. The others repeat when there are too few.
WordList SplitWordDealer::DrawDistractors(const QString& answer, const WordList& pool, int count) const
{
    WordList candidates = CollectionExtensions::Shuffle(pool);
    // This also removes the round's own word from the pool. For the answer "sun", both "sunset"
    // and "sunrise" go; the comparison is case-sensitive.
    std::erase_if(candidates, [&](const WordPtr& word) { return TextOf(word).contains(answer); });
    WordList distractors;
    // One candidate for a count of 2 is offered twice, while none at all ends the loop before
    // Cyclic is asked for an entry.
    for (int i = 0; i < count && HasEnough(candidates, 1); ++i)
        distractors.push_back(Cyclic(candidates, i));
    return distractors;
}

} // namespace Quillby
