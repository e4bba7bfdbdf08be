/*
 * Publishes one letter question a round, with the letters in the case in which they are written.
 */
#include "activities/games/wordselect/WordSelectMazeActivity.h"

namespace Quillby {

void WordSelectMazeActivity::Initialize(const WordSelectFailableActivityConfig& config)
{
    // The loop variables must exist before the first question is published; wordsInRound gives
    // both the rounds and the size of a group.
    SetUpMachines(config.wordsInRound);
    questions = LetterQuestions{config, LetterQuestions::Cases::AsWritten};
    questions.Deal(0).Publish(*loopVariables);
}

void WordSelectMazeActivity::LoopStart(int currentIndex)
{
    if (SupportsFullWords())
        questions.Deal(currentIndex).Publish(*loopVariables);
}

} // namespace Quillby
