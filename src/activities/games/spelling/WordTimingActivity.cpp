/*
 * Runs a game of rounds in which one word is asked for among distractors. Initialize gathers the
 * usable words by round and fills both machines' variables. After that, StartRound deals a round
 * into `words`, LoopStart publishes the word that this queue hands out, and HandleIncorrectWord
 * reports a miss back to it. A round must therefore be dealt before its loop asks for words.
 */
#include "activities/games/spelling/WordTimingActivity.h"

#include "activities/framework/AudioTimingDefines.h"
#include "activities/framework/WordDealing.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

void WordTimingActivity::Initialize(const WordTimingActivityConfig& config)
{
    using AudioTimingDefines::WordTimingActivityTimings::DONE;

    // The entries are pointers into `config`, not copies, so its lists must stay alive and unmoved
    // while the activity runs.
    for (const RoundWordConfigs& round : config.roundWordConfigs) {
        Entries entries;
        for (const TimingWordConfig& entry : round.timingWordConfigs) {
            if (entry.wordConfig)
                entries.push_back(&entry);
        }
        if (!entries.empty())
            roundWords.push_back(std::move(entries));
    }
    if (roundWords.empty() || config.wordCount <= 0)
        throw InvalidOperationException("The activity has no words to deal.");
    // Too few rounds are logged but still playable, because StartRound wraps: with 2 usable
    // rounds, index 2 deals round 0 again.
    if (std::ssize(roundWords) < config.rounds)
        Log::Error("The activity has words for only {0} of its {1} rounds.", roundWords.size(), config.rounds);

    const auto& variables = BindGame<WordTimingGameVariables>();
    variables.Publish(config, config.wordCount);
    variables.RecapSingleWord.Set(config.recapSingleWordAudio);
    variables.RecapMultipleWords.Set(config.recapMultipleWordsAudio);
    variables.RoundComplete.Set(config.roundCompleteAudio);
    variables.Rounds.Set(config.rounds);
    variables.DoneAudioTime.Set(DONE);
    loopVariables.emplace(Loop()).PublishResponses(config);
    loopVariables->DoneAudioTime.Set(DONE);
}

void WordTimingActivity::StartRound(int roundIndex)
{
    const Entries& entries = roundWords[static_cast<size_t>(roundIndex) % roundWords.size()];
    words.Deal(CollectionExtensions::Shuffle(entries), Config().wordCount);
    Progress(0);
}

void WordTimingActivity::LoopStart(int currentIndex)
{
    const TimingWordConfig& entry = *words.Ask(currentIndex);
    const QString target = WordDealing::TextOf(entry.wordConfig);
    loopVariables->CorrectWord.Set(target);
    loopVariables->WordAudio.Set(WordDealing::AudioOf(entry.wordConfig));
    loopVariables->Words.Set(entry.distractors + QStringList{target});
}

void WordTimingActivity::HandleIncorrectWord()
{
    // With no word under way there is nothing to repeat, so the call does nothing.
    if (words.Current())
        words.Miss(words.Current());
}

} // namespace Quillby
