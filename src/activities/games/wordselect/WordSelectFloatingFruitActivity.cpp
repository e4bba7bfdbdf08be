/*
 * Asks for the shuffled words in turn, each among random others. The right word leads the answers,
 * and the correct word is set from that same entry.
 */
#include "activities/games/wordselect/WordSelectFloatingFruitActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

void WordSelectFloatingFruitActivity::Initialize(const WordSelectActivityConfig& config)
{
    SetUpMachines(config.wordCount);
    // Even a single round needs two words, or there would be nothing to set against the right one.
    HasEnough(config.words, std::max(config.wordCount, 2));
    shuffledGameWordsList = Shuffle(config.words);
}

void WordSelectFloatingFruitActivity::LoopStart(int currentIndex)
{
    const WordPtr& correct = Cyclic(shuffledGameWordsList, currentIndex);
    const WordList others = Without(shuffledGameWordsList, correct);
    WordList answers{correct};
    // Draws are independent, so a distractor may repeat: with only two words, the right one is
    // joined by five copies of the other. With no others the loop must not run, as it could never
    // fill the list.
    while (!others.empty() && std::ssize(answers) < DISTRACTOR_WORD_LIST_SIZE)
        answers.push_back(CollectionExtensions::Random(others));

    loopVariables->Answers.Set(answers, TextOf);
    loopVariables->AnswersAudio.Set(answers, AudioOf);
    loopVariables->SetCorrectWord(correct);
}

} // namespace Quillby
