#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class ParentsDashboardProfilesView;
struct AvatarListConfig;

/// The Profiles tab: a card for each learner, oldest first, and one for each free slot. A school user has a single
/// card. The cards only report; after a change the dashboard builds a new tab.
class ParentsDashboardProfilesController : public HierarchyBehaviour {
    Q_OBJECT

public:
    /// Play as the learner who has just been activated.
    Event<> OnContinue;
    Event<> OnCreate;
    Event<> OnLogout;
    // These two carry the learner's slot.
    Event<int> OnEdit;
    Event<int> OnLearnerProgress;

    void Initialize();

private:
    void CreateLearnerCard(int slot, const AvatarListConfig& avatars);
    void CreateEmptyCard();

    ParentsDashboardProfilesView* view = nullptr;
};

} // namespace Quillby
