#pragma once

#include "activities/games/splitword/SplitWordVariables.h"

namespace Quillby {

/// What the split-word games share. Each round shows one half of a word and offers the other among the like halves of
/// other words: the first halves, or the second when the game is `Flipped`.
class SplitWordDealer {
public:
    /// The options of a round, in the games that do not take their number from the configuration.
    static constexpr int OPTION_COUNT = 3;

    /// The words that have two halves. One without a split schema is logged.
    static WordList RemoveWordWithoutPrefix(WordList words);

    /// Takes the words of so many rounds from the front of `words`. Throws when there are none.
    SplitWordDealer(StateMachine& loop, const ResponseActivityConfig& config, const WordList& words, int rounds);

    const WordPtr& WordOf(int round) const;
    /// Publishes the round's word and up to `optionCount` options, the right one at `position` and the rest from
    /// `pool`.
    void Deal(int round, const WordList& pool, int optionCount, int position) const;

private:
    PhonicsPair AnswerPart(const WordPtr& word) const;
    WordList DrawDistractors(const QString& answer, const WordList& pool, int count) const;

    SplitWordLoopVariables loopVariables;
    WordList correctWordList;
    bool firstHalfIsAnswer;
};

} // namespace Quillby
