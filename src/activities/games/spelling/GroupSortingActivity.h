#pragma once

#include "activities/framework/SingleActivity.h"
#include "activities/games/spelling/GroupSortingVariables.h"
#include "activities/games/spelling/RepeatQueue.h"
#include "content/model/activities/GroupSortingActivityConfig.h"

namespace Quillby {

class SortGroupBehaviour;

/// Asks which bin a word belongs in. Unlike the other games it judges the answer itself, and tells the loop machine.
/// Words that are missed come again at the end of their round.
class GroupSortingActivity : public ACTIVITY_OF(GroupSortingActivityConfig) {
    Q_OBJECT
    QML_ELEMENT
    /// The scene's bins, in slot order.
    Q_PROPERTY(QVariantList sortGroupBehaviours READ SortGroupBehaviours WRITE SetSortGroupBehaviours)
    Q_PROPERTY(int repeatWordsRemaining READ RepeatWordsRemaining)
    /// The object of the bin that was tapped last.
    Q_PROPERTY(Quillby::SceneObject* clickedBin READ ClickedBin)

public:
    QVariantList SortGroupBehaviours() const;
    void SetSortGroupBehaviours(const QVariantList& bins);

    /// Rounds count from 0.
    Q_INVOKABLE void StartRound(int roundIndex);
    void LoopStart(int currentIndex) override;
    /// Returns the bins to their waiting look.
    Q_INVOKABLE void ResetIncorrectGroup();
    int RepeatWordsRemaining() const { return words.Remaining(); }

private:
    void Initialize(const GroupSortingActivityConfig& config) override;
    SceneObject* ClickedBin() const;
    void HandleGroupSelected(SortGroupBehaviour* bin);
    bool BelongsIn(const SortGroupBehaviour& bin, const WordPtr& word) const;
    void SetWiggling(bool enabled) const;

    std::optional<GroupSortingLoopVariables> loopVariables;
    /// The indices of the configuration's rounds that have both bins and words.
    std::vector<size_t> playableRounds;
    std::vector<GroupedWordConfig> groupedWords;
    RepeatQueue<WordPtr> words;
    QList<SortGroupBehaviour*> sortGroupBehaviours;
    SortGroupBehaviour* clickedGroup = nullptr;
    /// Owns the subscriptions to the present bins.
    std::unique_ptr<QObject> listener;
};

} // namespace Quillby
