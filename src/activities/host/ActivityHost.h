#pragma once

#include "activities/framework/AbstractActivity.h"
#include "activities/host/ActivityView.h"
#include "engine/assets/BundleHandle.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// What the screens that host a game have in common: the template's load, the bar, the celebration, and the way out of
/// a game that cannot be played. A host never records progress; its owner does, and destroys it.
class ActivityHost : public HierarchyBehaviour {
    Q_OBJECT

public:
    /// The child left early, or the game could not be played.
    Event<> OnBack;
    Event<> OnComplete;

protected:
    /// Throws when the template cannot be had. It stays mounted for as long as the host lives.
    Task<std::shared_ptr<Template>> LoadTemplate(QString key);
    /// Puts up the bar, with its back button working, and starts to uncover the screen.
    void CreateActivityView();
    /// Subscribes the bar and the failure path to an initialised game, and hands it the help button.
    void Connect(AbstractActivity& game);
    /// Raises `outcome` when the celebration is over. Without a configuration it has the alphabet course's background.
    void Celebrate(const ActivityConfig* config, const Event<>& outcome);
    /// Logs the reason, shows the loading-error dialog and raises OnBack, in a later frame and only once.
    Task<> Fail(QString reason);

    QPointer<ActivityView> activityView;

private:
    BundleHandle engineHandle;
    bool hasFailed = false;
};

} // namespace Quillby
