/*
 * Splits words into two parts and asks which part completes the one shown. Each round draws a slot
 * for the right word, gathers distractors around it and swaps out those whose answer part clashes
 * with another. The answers are then all cut from the same end of their words, the end where the
 * right word has its draggable part. The game's own words serve as replacements, and also as
 * distractors when no incorrect words are configured.
 */
#include "activities/games/wordselect/WordSelectMeerkatCrossingActivity.h"

#include "content/model/words/SchemaRules.h"
#include "engine/base/RandomSource.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {

/// Tested on the whole word, as a part's letters may also stand at its other end: "pop" is po + p.
bool IsDraggableFirst(const WordPtr& word)
{
    // With "c" draggable and "at" remaining, "c" + "at" gives "cat", so the draggable part comes
    // first. With "at" draggable, "atc" does not match, so it comes last.
    const auto rules = word->GetSchema<BridgeBuilderSchemaRules>();
    return TextOf(word) == rules.GetDraggableLetters().letters + rules.GetRemainingLetters().letters;
}

PhonicsPair GetSection(const WordPtr& word, bool firstSection)
{
    const auto rules = word->GetSchema<BridgeBuilderSchemaRules>();
    // The draggable part is returned when it stands at the end asked for: first and wanted first,
    // or last and wanted last. Otherwise the other part stands there.
    return IsDraggableFirst(word) == firstSection ? rules.GetDraggableLetters() : rules.GetRemainingLetters();
}

bool CheckSectionMatch(const WordPtr& a, const WordPtr& b, bool firstSection)
{
    return GetSection(a, firstSection).letters == GetSection(b, firstSection).letters;
}

} // namespace

void WordSelectMeerkatCrossingActivity::Initialize(const WordSelectActivityConfig& config)
{
    SetUpMachines(config.wordCount);
    HasEnough(config.words, config.wordCount);
    shuffledGameWordsList = Shuffle(config.words);
    incorrectWordList = Shuffle(config.incorrectWords);
    groupSize = BoardSize();
}

void WordSelectMeerkatCrossingActivity::LoopStart(int currentIndex)
{
    if (!SupportsSchema({SchemaType::BridgeBuilder}))
        return;
    const int drawnSlot = RandomSource::Range(0, groupSize - 1);
    const WordList words = GetWordsForRound(currentIndex, drawnSlot);
    // A short pool gives fewer words than the group has places. GetWordsForRound limits the slot
    // in the same way: with slot 2 drawn and one distractor, the right word goes to slot 1, and
    // min(2, 2 - 1) finds it there.
    const int correctSlot = std::min(drawnSlot, static_cast<int>(words.size()) - 1);
    const WordPtr& correct = words[correctSlot];
    // This one flag decides the end for every answer, even for a word whose own draggable part is
    // at its other end.
    const bool first = IsDraggableFirst(correct);
    const PhonicsPair question = correct->GetSchema<BridgeBuilderSchemaRules>().GetRemainingLetters();

    loopVariables->Answers.Set(words, [&](const WordPtr& word) { return GetSection(word, first).letters; });
    loopVariables->AnswersAudio.Set(words, [&](const WordPtr& word) { return GetSection(word, first).audioClip; });
    // The question is the remaining part, so it is on the left when the draggable part comes last.
    loopVariables->IsQuestionOnLeft.Set(!first);
    loopVariables->QuestionLetters.Set(question.letters);
    loopVariables->QuestionAudio.Set(question.audioClip);
    loopVariables->CorrectAnswerIndex.Set(correctSlot);
    loopVariables->SetCorrectWord(correct);
}

WordList WordSelectMeerkatCrossingActivity::GetWordsForRound(int currentIndex, int correctAnswerIndex) const
{
    const WordPtr& roundWord = Cyclic(shuffledGameWordsList, currentIndex);
    // The round's word is taken out so that it cannot be its own distractor.
    const WordList pool = Without(incorrectWordList.empty() ? shuffledGameWordsList : incorrectWordList, roundWord);
    HasEnough(pool, groupSize - 1);

    WordList words = First(Shuffle(pool), groupSize - 1);
    // Limited before the insertion, so a short list gets the word at its end rather than beyond
    // it.
    const auto roundSlot = std::min<std::ptrdiff_t>(correctAnswerIndex, std::ssize(words));
    words.insert(words.begin() + roundSlot, roundWord);
    const bool first = IsDraggableFirst(roundWord);
    // The round's own word stays; a distractor that would give the same answer makes way.
    for (std::ptrdiff_t slot = 0; slot < std::ssize(words); ++slot) {
        // Replacements are written back at once, so later slots are compared with the board as it
        // now is.
        if (slot != roundSlot)
            words[slot] = GetNonMatchingWord(words, words[slot], first);
    }
    return words;
}

// Returns the current word unless another word on the board, distractors included, has the same
// letters in the answer's section. Where two distractors clash, the earlier slot is the first to
// look for a replacement.
WordPtr WordSelectMeerkatCrossingActivity::GetNonMatchingWord(const WordList& wordsToNotMatch,
                                                              const WordPtr& currentWord,
                                                              bool isAnswerFirstSection) const
{
    const auto matches = [&](const WordPtr& word) {
        return CheckSectionMatch(word, currentWord, isAnswerFirstSection);
    };
    if (std::ranges::none_of(wordsToNotMatch,
                             [&](const WordPtr& word) { return word != currentWord && matches(word); }))
        return currentWord;
    for (const WordPtr& candidate : Shuffle(shuffledGameWordsList)) {
        // A replacement must be new to the board and differ from the current word in the answer's
        // section. If "cup" clashes with "cat" on "c", another word with "c" there will not do.
        if (!Contains(wordsToNotMatch, candidate) && !matches(candidate))
            return candidate;
    }
    // When no candidate qualifies the word stays, so the board keeps its size and the right word
    // its slot.
    return currentWord;
}

} // namespace Quillby
