#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/spelling/RepeatQueue.h"
#include "activities/games/spelling/WordTimingVariables.h"
#include "content/model/activities/WordTimingActivityConfig.h"

namespace Quillby {

/// Asks for a word among others that come and go. Those that are missed come again at the end of their round.
class WordTimingActivity : public ACTIVITY_OF(WordTimingActivityConfig) {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int recapWordsRemaining READ RecapWordsRemaining)

public:
    /// Rounds count from 0.
    Q_INVOKABLE void StartRound(int roundIndex);
    void LoopStart(int currentIndex) override;
    Q_INVOKABLE void HandleIncorrectWord();
    int RecapWordsRemaining() const { return words.Remaining(); }

private:
    using Entries = std::vector<const TimingWordConfig*>;

    void Initialize(const WordTimingActivityConfig& config) override;

    std::optional<WordTimingLoopVariables> loopVariables;
    /// The configuration's rounds that have words.
    std::vector<Entries> roundWords;
    RepeatQueue<const TimingWordConfig*> words;
};

} // namespace Quillby
