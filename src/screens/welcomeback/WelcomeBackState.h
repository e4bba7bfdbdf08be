#pragma once

#include "screens/welcomeback/WelcomeBackController.h"

namespace Quillby {

/// The learner picker as a screen of its own, whose close button leads home.
class WelcomeBackState : public HierarchyBehaviour {
    Q_OBJECT

public:
    void Initialize() { CreateChild<WelcomeBackController>()->ConnectToRouter(); }
};

} // namespace Quillby
