#pragma once

#include "activities/host/ActivityHost.h"
#include "content/model/catalogue/ItemDefinitions.h"

namespace Quillby {

/// Plays one activity: loads its configuration and game template, starts the game under the bar, and closes with the
/// celebration or, between the items of a lesson playlist, the short game-complete screen.
class ActivityState : public ActivityHost {
    Q_OBJECT

public:
    /// A game that needs no loading.
    struct ActivityStateHardcodedArgs {
        Template* AbstractActivity = nullptr;
        std::shared_ptr<Quillby::ActivityConfig> ActivityConfig;
    };

    Task<> Initialize(std::shared_ptr<ActivityDefinition> definition);
    Task<> Initialize(std::shared_ptr<ActivityConfig> config);
    void Initialize(const ActivityStateHardcodedArgs& hardcodedArgs);

    /// Raised in place of OnComplete while a lesson playlist is current.
    Event<> OnCompletedPlaylistContent;

private:
    /// Any other activity of the unit, for an item that names the review's template but is no review.
    static std::shared_ptr<ActivityDefinition> GetAlternativeGame(std::shared_ptr<ActivityDefinition> definition);

    void OnDestroy() override;
    void SetUp(Template* gameTemplate);
    void SetBackgroundAudioButton();
    void ToggleBackgroundAudio();
    void HandleOnComplete();

    std::shared_ptr<ActivityDefinition> activityDefinition;
    std::shared_ptr<ActivityConfig> activityConfig;
    QPointer<AbstractActivity> activity;
};

} // namespace Quillby
