/*
 * Keeps one board across the rounds and changes a single place in it before each new question.
 * Rounds must therefore start in order: each relies on the board and the correct word that the
 * round before left behind.
 */
#include "activities/games/wordselect/WordSelectGiraffeBallsActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

void WordSelectGiraffeBallsActivity::Initialize(const WordSelectActivityConfig& config)
{
    SetUpMachines(config.wordCount);
    WordList words = Shuffle(config.words);
    correctWordList = First(words, BoardSize());
    HasEnough(correctWordList, config.wordCount);
    // Spares are taken from the far end of the shuffle, so they overlap the first words only when
    // words are short. With 10 words, a board of 4 and 5 rounds, the list holds 4 words in play
    // and then 5 spares.
    std::ranges::reverse(words);
    shuffledGameWordsList = Joined(Shuffle(correctWordList), First(words, config.wordCount));
}

void WordSelectGiraffeBallsActivity::LoopStart(int currentIndex)
{
    if (!SupportsFullWords())
        return;
    WordList& board = shuffledGameWordsList;
    const auto spare = std::ssize(board) - 1 - currentIndex;
    // At this point correctWord is still the previous round's word, the one to be replaced.
    const auto place = std::ranges::find(board, correctWord);
    if (currentIndex > 0 && spare >= 0 && place != board.end())
        *place = board[spare];

    // Once the first words have all been asked for, their places hold the only words that are in play.
    const auto inPlay = static_cast<int>(correctWordList.size());
    // With 4 words in play, rounds 0 to 3 ask for the original words, and round 4 asks for
    // whatever now stands in place 0.
    correctWord = Cyclic(currentIndex < inPlay ? correctWordList : First(board, inPlay), currentIndex);
    loopVariables->SetBoard(board);
    loopVariables->SetCorrectWord(correctWord);
}

} // namespace Quillby
