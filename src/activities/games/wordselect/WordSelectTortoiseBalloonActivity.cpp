/*
 * Each round moves the next word to the front of a shuffled list, asks for it, and deals it out
 * with wrong words.
 */
#include "activities/games/wordselect/WordSelectTortoiseBalloonActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

void WordSelectTortoiseBalloonActivity::Initialize(const WordSelectFailableActivityConfig& config)
{
    SetUpMachines(config.wordCount);
    correctWordList = Shuffle(config.words);
}

void WordSelectTortoiseBalloonActivity::LoopStart(int /*currentIndex*/)
{
    if (!SupportsFullWords())
        return;
    // The front word goes to the back: from a, b, c the rounds ask for b, c, a.
    std::ranges::rotate(correctWordList, correctWordList.begin() + 1);
    const WordPtr& correct = correctWordList.front();
    const WordList pool = Shuffle(Without(Config().incorrectWords, correct));
    loopVariables->SetCorrectWord(correct);
    // The correct word is joined first so that the cut to the board's size keeps it, and the last
    // shuffle hides its place.
    loopVariables->SetBoard(Shuffle(First(Joined({correct}, pool), BoardSize())));
}

} // namespace Quillby
