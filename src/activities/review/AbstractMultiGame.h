#pragma once

#include "activities/framework/AbstractActivity.h"
#include "activities/framework/MultiActivityListItem.h"
#include "content/model/activities/ActivityConfigData.h"
#include "toolkit/tween/AbstractAnimation.h"

namespace Quillby {

class ActivityView;

/// A game that is a chain of other games. It is one game to its host, and the host of each of its steps: it makes one
/// sub-game at a time, changes them behind a cover, and lights a star for each of their reports of progress.
class AbstractMultiGame : public AbstractActivity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a subclass chooses the steps")
    /// One entry for each type of sub-game.
    Q_PROPERTY(QQmlListProperty<Quillby::MultiActivityListItem> activityList READ ActivityList)
    Q_PROPERTY(Quillby::SceneObject* gameRoot MEMBER gameRoot REQUIRED)
    /// Covers the screen between games. It stays in place when faded out, so it must let touches through.
    Q_PROPERTY(Quillby::SceneObject* transitionImage MEMBER transitionImage REQUIRED)

public:
    using AbstractActivity::AbstractActivity;

    /// The words of all the steps together.
    int WordCount() const;

    void SetHelpButton(SceneObject* button) override;
    /// Completes at once when there are no steps.
    void Begin() override;
    /// Fades the running game's music out or in, and sets the bar's toggle to match.
    void SetBackgroundAudioToggle(ActivityView& activityView, bool isMuted);

protected:
    /// Takes the steps in playing order, less any that the template has no game for, and prepares the first.
    /// Throws when that one cannot be played.
    void SetSteps(std::vector<ActivityConfigData> steps);

private:
    QQmlListProperty<MultiActivityListItem> ActivityList() { return {this, &activityList}; }
    const MultiActivityListItem* EntryFor(const ActivityConfigData& step) const;

    void InitializeNextActivity();
    void BeginNextActivity();
    void CompleteCurrentActivity();
    void ChangeActivity();
    void MultiGameProgress();
    void ShowProps(bool areShown) const;
    void TransitionAnimation(bool isShowingGame, Callback<> onComplete);

    QList<MultiActivityListItem*> activityList;
    SceneObject* gameRoot = nullptr;
    SceneObject* transitionImage = nullptr;

    std::vector<ActivityConfigData> activityConfigs;
    size_t configListIndex = 0;
    /// The stars lit so far.
    int multiGameIndex = 0;
    const MultiActivityListItem* currentEntry = nullptr;
    QPointer<AbstractActivity> currentAbstractActivity;
    QPointer<SceneObject> helpButton;
    ScopedAnimation transitionAnimation;
};

} // namespace Quillby
