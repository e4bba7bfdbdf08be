#include "activities/games/wordselect/WordSelectRhinoHatActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

void WordSelectRhinoHatActivity::Initialize(const WordSelectFailableActivityConfig& config)
{
    SetUpMachines(config.wordCount);
    const WordList words = Shuffle(config.words);
    HasEnough(words, config.wordCount);
    // Only words on the board can be asked for, so a game of more rounds than places asks for them again.
    correctWordList = First(words, std::min(config.wordCount, BoardSize()));

    const WordList rest{words.begin() + std::min<std::ptrdiff_t>(BoardSize(), std::ssize(words)), words.end()};
    const WordList extras = Shuffle(Joined(rest, config.incorrectWords));
    shuffledGameWordsList = Shuffle(First(Joined(correctWordList, extras), BoardSize()));
}

void WordSelectRhinoHatActivity::LoopStart(int currentIndex)
{
    if (!SupportsFullWords())
        return;
    loopVariables->SetBoard(shuffledGameWordsList);
    loopVariables->SetCorrectWord(Cyclic(correctWordList, currentIndex));
}

} // namespace Quillby
