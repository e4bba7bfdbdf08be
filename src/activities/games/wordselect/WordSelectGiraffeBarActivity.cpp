/*
 * Prepares one question at a time, and LoopStart only publishes what has been dealt. An answered
 * word has to be stored before the next deal, which overwrites correctWord. The list of answered
 * words lasts across deals and steers the choice of the next word.
 */
#include "activities/games/wordselect/WordSelectGiraffeBarActivity.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

void WordSelectGiraffeBarActivity::Initialize(const WordSelectActivityConfig& config)
{
    // A board of one place needs no second word.
    HasEnough(config.words, std::min(BoardSize(), 2));
    SetWordQuestions();
}

void WordSelectGiraffeBarActivity::SetWordQuestions()
{
    // Each deal binds the machines afresh, as a new game does.
    SetUpMachines(Config().wordCount);
    const WordList& words = Config().words;
    WordList open = words;
    // Once the list of answers is as long as the word list, nothing is struck out, and any word
    // may be asked again.
    if (correctlyAnsweredWordsList.size() < words.size())
        std::erase_if(open, [this](const WordPtr& word) { return Contains(correctlyAnsweredWordsList, word); });
    correctWord = CollectionExtensions::Random(open.empty() ? words : open);

    const WordList pool = Shuffle(Without(words, correctWord));
    // The correct word goes first so that cutting to the board's size cannot drop it; the shuffle
    // below then hides its place. With 4 words and a board of 6, two of the other words are
    // repeated, but never the correct one.
    WordList board = First(Joined({correctWord}, pool), BoardSize());
    while (!pool.empty() && std::ssize(board) < BoardSize())
        board.push_back(CollectionExtensions::Random(pool));
    shuffledGameWordsList = Shuffle(board);
}

void WordSelectGiraffeBarActivity::StoreCorrectWordToList()
{
    correctlyAnsweredWordsList.push_back(correctWord);
}

void WordSelectGiraffeBarActivity::LoopStart(int /*currentIndex*/)
{
    if (!SupportsFullWords())
        return;
    loopVariables->SetBoard(shuffledGameWordsList);
    loopVariables->SetCorrectWord(correctWord);
}

} // namespace Quillby
