/*
 * Deals a round in which several words are asked for one by one from the same eight boxes.
 * LoopStart fills the boxes once and prepares the first word, and SetupNextWordInRound then moves
 * to a later word without touching them. Both find their words through Target, so what is asked
 * for is among the boxes.
 */
#include "activities/games/wordselect/WordSelectMeerkatShoppingActivity.h"

#include "engine/base/RandomSource.h"
#include "toolkit/utils/CollectionExtensions.h"

#include <QRegularExpression>

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {

/// Digits and hyphens only tell apart words that are spelt alike.
QString ShownLetters(const WordPtr& word)
{
    // With these marks removed, "bow-2" is shown as "bow".
    static const QRegularExpression marks{R"([\d-])"};
    return TextOf(word).remove(marks);
}

} // namespace

void WordSelectMeerkatShoppingActivity::Initialize(const WordSelectActivityConfig& config)
{
    SetUpMachines(config.rounds);
    // Every target of a round needs a box, so 10 becomes 8, and 0 becomes 1.
    wordsInRound = std::clamp(config.wordsInRound, 1, BOX_COUNT);
    shuffledGameWordsList = Shuffle(config.words);
    HasEnough(config.words, 2);
    loopVariables->WordsInRound.Set(wordsInRound);
}

void WordSelectMeerkatShoppingActivity::LoopStart(int currentIndex)
{
    if (!SupportsFullWords())
        return;
    SetupNextWordInRound(currentIndex, 0);

    WordList targets;
    for (int i = 0; i < wordsInRound; ++i)
        targets.push_back(Target(currentIndex, i));
    WordList others = Shuffle(shuffledGameWordsList);
    std::erase_if(others, [&](const WordPtr& word) { return Contains(targets, word); });

    // The targets stand first, so the cut to eight can only drop other words.
    WordList boxes = First(Joined(targets, others), BOX_COUNT);
    for (auto count = static_cast<int>(boxes.size()); count < BOX_COUNT; ++count)
        boxes.push_back(Cyclic(boxes, RandomSource::Range(1, count - 1)));
    boxes = Shuffle(boxes);
    loopVariables->Words.Set(boxes, ShownLetters);
    loopVariables->WordsAudio.Set(boxes, AudioOf);
}

void WordSelectMeerkatShoppingActivity::SetupNextWordInRound(int currentIndex, int innerLoopCount)
{
    currentTarget = Target(currentIndex, innerLoopCount);
    loopVariables->CorrectWord.Set(ShownLetters(currentTarget));
    loopVariables->CorrectWordAudio.Set(AudioOf(currentTarget));
}

// Turns shown letters back into the full text, marks included, but only for the word asked for
// now. Other letters come back unchanged.
QString WordSelectMeerkatShoppingActivity::TaughtWord(const QString& shown) const
{
    return currentTarget && ShownLetters(currentTarget) == shown ? TextOf(currentTarget) : shown;
}

const WordPtr& WordSelectMeerkatShoppingActivity::Target(int currentIndex, int innerLoopCount) const
{
    // With three words in a round, round 2 starts at index 6. In a list of five that wraps to 1.
    return Cyclic(shuffledGameWordsList, currentIndex * wordsInRound + innerLoopCount);
}

} // namespace Quillby
