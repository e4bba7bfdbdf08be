#pragma once

#include "activities/games/wordselect/WordSelectVariables.h"
#include "content/model/activities/WordSelectConfigs.h"
#include "content/model/words/AbcUtils.h"

namespace Quillby {

/// Deals the questions of the two letter games: a letter, and its answer among wrong letters.
class LetterQuestions {
public:
    /// With `Paired`, and capitals among the letters, the options are in the other case than the question.
    enum class Cases { AsWritten, Paired };

    struct Question {
        void Publish(const WordSelectBoardVariables& variables) const;

        PhonicsPair asked;
        std::vector<PhonicsPair> options;
        /// The wrong letters that found no place among the options.
        std::vector<PhonicsPair> wrongWords;
    };

    LetterQuestions() = default;
    LetterQuestions(const WordSelectFailableActivityConfig& config, Cases cases);

    Question Deal(int round) const;

private:
    /// The letter as it is written, with the sound of its lower case.
    PhonicsPair Spoken(const WordPtr& word) const;

    WordList correctWords;
    WordList incorrectWords;
    int groupSize = 1;
    std::optional<AbcUtils::CaseMap> letters;
};

} // namespace Quillby
