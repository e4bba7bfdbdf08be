/*
 * Deals letter questions from a shuffled list of correct letters and a list of wrong ones. The
 * constructor separates the two lists and, for paired cases, builds a map from each letter to its
 * upper and lower case forms. Deal picks the round's letter, finds its answer, draws the wrong
 * options and gives each letter its sound; Publish then writes the result to a board. Deal changes
 * no members, so a round can be dealt again, with other random options.
 */
#include "activities/games/wordselect/LetterQuestions.h"

#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

using namespace WordDealing;
using CollectionExtensions::Shuffle;

namespace {

/// The scenes have no room for the restricted letters in this place.
constexpr size_t CRAMPED_OPTION = 2;

/// A letter that lacks its other case stands for itself.
AbcUtils::CaseMap BothCasesOf(const WordList& words)
{
    AbcUtils::CaseMap letters = AbcUtils::GetLettersCaseDictionary(words);
    for (auto& [letter, cases] : letters) {
        // Whichever case exists is copied first; try_emplace then fills only the missing one. A
        // letter known only as a capital is thus entered under lower case too.
        const WordPtr known = cases.begin()->second;
        cases.try_emplace(AbcUtils::LOWER_CASE, known);
        cases.try_emplace(AbcUtils::UPPER_CASE, known);
    }
    return letters;
}

} // namespace

LetterQuestions::LetterQuestions(const WordSelectFailableActivityConfig& config, Cases cases)
    : correctWords(Shuffle(config.words)), incorrectWords(config.incorrectWords), groupSize(config.wordsInRound)
{
    // A letter asked in one round must not appear as a wrong one in another. The count is checked
    // after this removal, and for one less than the group because the answer takes a place.
    for (const WordPtr& word : correctWords)
        incorrectWords = Without(incorrectWords, word);
    HasEnough(incorrectWords, groupSize - 1);

    // The map covers both lists, since it serves the answers as well as the wrong options. It
    // stays unset when no capitals occur, and Deal then skips the filter by case.
    const WordList all = Joined(correctWords, incorrectWords);
    if (cases == Cases::Paired && AbcUtils::ConfigsContainsCapitals(all))
        letters = BothCasesOf(all);
}

LetterQuestions::Question LetterQuestions::Deal(int round) const
{
    const WordPtr& asked = Cyclic(correctWords, round);
    // The answer is wanted in the opposite case: an asked capital looks for its lower case form.
    const QString wantedCase = AbcUtils::ConfigContainsCapital(asked) ? AbcUtils::LOWER_CASE : AbcUtils::UPPER_CASE;
    const WordPtr answer = AbcUtils::SwapConfigToCase(asked, wantedCase, letters);

    WordList options;
    WordList leftOver;
    // Redraws until the third option is not a restricted letter. The tries are bounded, as there
    // may be no such draw; the last one is then kept.
    for (int draw = 0; draw < MAX_REDRAWS; ++draw) {
        leftOver = Shuffle(incorrectWords);
        if (letters)
            leftOver = AbcUtils::FilterConfigsByCase(leftOver, wantedCase, *letters);
        options = First(leftOver, groupSize - 1);
        // The options came from the front of the list, so the same number is erased there. Of 8
        // wrong letters in a group of 4, 3 become options and 5 are left over. Counting the
        // options themselves holds even when the filter left too few.
        leftOver.erase(leftOver.begin(), leftOver.begin() + std::ssize(options));
        options = Shuffle(Joined(options, {answer}));
        // Index 2 exists only when there are at least 3 options.
        if (options.size() <= CRAMPED_OPTION || !AbcUtils::IsRestrictedLetter(TextOf(options[CRAMPED_OPTION])))
            break;
    }

    Question question{.asked = Spoken(asked)};
    for (const WordPtr& word : options)
        question.options.push_back(Spoken(word));
    for (const WordPtr& word : leftOver)
        question.wrongWords.push_back(Spoken(word));
    return question;
}

PhonicsPair LetterQuestions::Spoken(const WordPtr& word) const
{
    return {TextOf(word), AudioOf(AbcUtils::SwapConfigToCase(word, AbcUtils::LOWER_CASE, letters))};
}

void LetterQuestions::Question::Publish(const WordSelectBoardVariables& variables) const
{
    // Both arrays come from the same list, so a letter and its audio share an index.
    variables.Words.Set(options, &PhonicsPair::letters);
    variables.WordsAudio.Set(options, &PhonicsPair::audioClip);
    variables.CorrectWord.Set(asked.letters);
    variables.CorrectWordAudio.Set(asked.audioClip);
}

} // namespace Quillby
