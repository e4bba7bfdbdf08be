#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/wordselect/WordSelectVariables.h"
#include "content/model/activities/WordSelectConfigs.h"

namespace Quillby {

/// What the word-select games share: the child picks the spoken word from those shown. They differ in how they deal.
template <class T, class LoopVariables = WordSelectLoopVariables>
class WordSelectGame : public AbstractActivityOf<T> {
protected:
    /// The common set-up, for a game of `wordsSize` rounds.
    void SetUpMachines(int wordsSize)
    {
        if (this->Config().words.empty() || wordsSize < 1)
            throw ArgumentException("The configuration " + this->Config().name + " has no words to ask for.");
        this->template BindGame<WordSelectGameVariables>().Publish(this->Config(), wordsSize);
        loopVariables.emplace(this->Loop()).PublishResponses(this->Config());
    }

    bool SupportsFullWords() const { return this->SupportsSchema({SchemaType::FullWord}); }
    int BoardSize() const { return std::max(this->Config().wordsInRound, 1); }

    std::optional<LoopVariables> loopVariables;
};

} // namespace Quillby
