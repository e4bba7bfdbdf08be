/*
 * Deals a letter question for each round and publishes its options together with the wrong letters
 * left over. Setting up the machines must come first, because it creates the loop variables that
 * PublishRound writes to.
 */
#include "activities/games/wordselect/WordSelectAntBranchActivity.h"

namespace Quillby {

void WordSelectAntBranchActivity::Initialize(const WordSelectFailableActivityConfig& config)
{
    // Here wordsInRound is the number of rounds; LetterQuestions uses the same value as the size
    // of the group.
    SetUpMachines(config.wordsInRound);
    questions = LetterQuestions{config, LetterQuestions::Cases::Paired};
    // Round 0 is published whatever the schema; later rounds need the full-word one.
    PublishRound(0);
}

void WordSelectAntBranchActivity::LoopStart(int currentIndex)
{
    if (SupportsFullWords())
        PublishRound(currentIndex);
}

void WordSelectAntBranchActivity::PublishRound(int currentIndex)
{
    const LetterQuestions::Question question = questions.Deal(currentIndex);
    question.Publish(*loopVariables);
    loopVariables->WrongWords.Set(question.wrongWords, &PhonicsPair::letters);
    loopVariables->WrongWordsAudio.Set(question.wrongWords, &PhonicsPair::audioClip);
}

} // namespace Quillby
