#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class WelcomeBackView;

/// Asks who is playing. The learners stand in the order in which they were added.
class WelcomeBackController : public HierarchyBehaviour {
    Q_OBJECT

public:
    /// With the learner's slot, or -1 for the close button.
    Event<int> OnProfilePicked;
    Event<> OnGrownupSelected;

    void Initialize();
    void ToggleCloseButton(bool state);
    /// Has the router answer both events, as every owner wants.
    void ConnectToRouter();

private:
    void PopulateContent();

    WelcomeBackView* welcomeBackView = nullptr;
};

} // namespace Quillby
