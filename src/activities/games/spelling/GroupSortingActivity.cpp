/*
 * Runs a sorting game in which the bins report taps and this code decides whether the tapped bin
 * is right for the current word. Initialize picks out the rounds that can be played and fills the
 * game machine's variables. StartRound then labels the bins and deals the words, LoopStart
 * publishes one word, and a tap on a bin sends the verdict to the loop machine as an event. The
 * word queue is shared by these steps: a missed word goes back into it, and a later LoopStart can
 * bring it up again.
 */
#include "activities/games/spelling/GroupSortingActivity.h"

#include "activities/framework/AudioTimingDefines.h"
#include "activities/framework/WordDealing.h"
#include "activities/games/spelling/IntroductionCues.h"
#include "activities/games/spelling/SortGroupBehaviour.h"
#include "toolkit/utils/CollectionExtensions.h"

namespace Quillby {

namespace {

/// The words of a round that have a bin to go in.
WordList WordsOfRound(const GroupSortingActivityConfig& config, size_t round)
{
    // Both lists are indexed by the same round, so the caller must keep it below the size of the
    // shorter one.
    const std::vector<SortGroup>& bins = config.roundSortGroups[round].sortGroups;
    WordList words;
    for (const GroupedWordConfig& grouped : config.roundWordGroups[round].groupedWordConfigs) {
        if (std::ranges::find(bins, grouped.group, &SortGroup::group) != bins.end())
            words = WordDealing::Joined(std::move(words), grouped.wordConfigs);
    }
    return words;
}

} // namespace

void GroupSortingActivity::Initialize(const GroupSortingActivityConfig& config)
{
    using namespace AudioTimingDefines::ListenUpActivityTimings;

    // Stopping at the shorter list keeps both lookups in WordsOfRound within bounds.
    for (size_t round = 0; round < std::min(config.roundSortGroups.size(), config.roundWordGroups.size()); ++round) {
        if (!WordsOfRound(config, round).empty())
            playableRounds.push_back(round);
    }
    // StartRound relies on this check: it divides by the number of playable rounds, and the queue
    // refuses an empty list or a count below one.
    if (playableRounds.empty() || config.wordCount <= 0)
        throw InvalidOperationException("The activity has no words to deal.");
    // Too few rounds are only logged, because StartRound goes through the playable ones again.
    if (std::ssize(playableRounds) < config.rounds)
        Log::Error("The activity has words for only {0} of its {1} rounds.", playableRounds.size(), config.rounds);

    // The second time is counted from the first. With a 10 second introduction and leads of 4 and
    // 1 seconds, the cues are 6 and 3.
    const auto cues = IntroductionCues::Before(config.introductionAudio, GROUPS, SAY_IT);
    const auto& variables = BindGame<GroupSortingGameVariables>();
    variables.Publish(config, config.wordCount);
    variables.RepeatSingleWord.Set(config.repeatSingleWordAudio);
    variables.RepeatMultipleWords.Set(config.repeatMultipleWordsAudio);
    variables.RoundComplete.Set(config.roundCompleteAudio);
    variables.Rounds.Set(config.rounds);
    variables.GroupsAudioTime.Set(cues.first);
    variables.SayItAudioTime.Set(cues.second);
    // LoopStart dereferences these variables, so they have to exist before the first word is
    // asked.
    loopVariables.emplace(Loop()).PublishResponses(config);
}

QVariantList GroupSortingActivity::SortGroupBehaviours() const
{
    return QVariant::fromValue(sortGroupBehaviours).value<QVariantList>();
}

void GroupSortingActivity::SetSortGroupBehaviours(const QVariantList& bins)
{
    // Entries that are null are dropped, since the other methods use each bin without checking it.
    sortGroupBehaviours = MachineValue::Objects<SortGroupBehaviour>(bins);
    sortGroupBehaviours.removeAll(nullptr);
    // Replacing the listener ends the subscriptions to the former bins, so it has to happen before
    // the new ones are made.
    listener = std::make_unique<QObject>();
    for (SortGroupBehaviour* bin : std::as_const(sortGroupBehaviours))
        bin->OnGroupClicked.Subscribe(listener.get(),
                                      [this](SortGroupBehaviour* tapped) { HandleGroupSelected(tapped); });
}

void GroupSortingActivity::StartRound(int roundIndex)
{
    // With playable rounds {0, 2}, round index 3 gives 3 % 2 = 1 and so plays configured round 2.
    const size_t round = playableRounds[static_cast<size_t>(roundIndex) % playableRounds.size()];
    const std::vector<SortGroup>& sortGroups = Config().roundSortGroups[round].sortGroups;
    // With three bins and two groups, the third bin is hidden. It keeps the group of an earlier
    // round, which is why BelongsIn looks at active bins only.
    for (size_t slot = 0; SortGroupBehaviour * bin : std::as_const(sortGroupBehaviours)) {
        if (slot < sortGroups.size())
            bin->SetSortGroup(sortGroups[slot++]);
        else
            bin->Object()->SetActive(false);
    }

    groupedWords = Config().roundWordGroups[round].groupedWordConfigs;
    words.Deal(CollectionExtensions::Shuffle(WordsOfRound(Config(), round)), Config().wordCount);
    Progress(0);
}

void GroupSortingActivity::LoopStart(int currentIndex)
{
    ResetIncorrectGroup();
    const WordPtr& word = words.Ask(currentIndex);
    loopVariables->Word.Set(WordDealing::TextOf(word));
    loopVariables->WordAudio.Set(WordDealing::AudioOf(word));
}

void GroupSortingActivity::HandleGroupSelected(SortGroupBehaviour* bin)
{
    // Null until the first word is asked, so an earlier tap has no effect.
    const WordPtr word = words.Current();
    if (!word)
        return;
    SetWiggling(false);
    // Set before the event goes out, so that whatever reacts to the event can already read the
    // clicked bin.
    clickedGroup = bin;
    if (BelongsIn(*bin, word)) {
        bin->AddWord(WordDealing::TextOf(word));
        bin->SetCorrectSprite();
        Loop().SendEvent(GroupSortingDefines::Events::CORRECT_ANSWER);
    } else {
        // Queued before the event, so that the count of remaining repeats is up to date when the
        // machine reacts.
        words.Miss(word);
        bin->SetIncorrectSprite();
        Loop().SendEvent(GroupSortingDefines::Events::INCORRECT_ANSWER);
    }
}

/// A word whose own bin is not on show belongs in any, so that the child is never stuck with it.
bool GroupSortingActivity::BelongsIn(const SortGroupBehaviour& bin, const WordPtr& word) const
{
    const auto home = std::ranges::find_if(
        groupedWords, [&](const auto& grouped) { return WordDealing::Contains(grouped.wordConfigs, word); });
    const auto isHome = [&](const SortGroupBehaviour* any) {
        return any->Object()->ActiveSelf() && any->Group() == home->group;
    };
    // The end check must come first, because isHome dereferences the iterator.
    if (home != groupedWords.end() && std::ranges::any_of(sortGroupBehaviours, isHome))
        return isHome(&bin);
    Log::Error("The word \"{0}\" has no bin in this round.", WordDealing::TextOf(word));
    return true;
}

SceneObject* GroupSortingActivity::ClickedBin() const
{
    return ObjectOf(clickedGroup);
}

void GroupSortingActivity::ResetIncorrectGroup()
{
    SetWiggling(true);
    if (clickedGroup)
        clickedGroup->SetDefaultSprite();
}

void GroupSortingActivity::SetWiggling(bool enabled) const
{
    for (const SortGroupBehaviour* bin : sortGroupBehaviours)
        bin->GetIdleWiggler()->SetEnabled(enabled);
}

} // namespace Quillby
