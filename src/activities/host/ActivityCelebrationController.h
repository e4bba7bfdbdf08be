#pragma once

#include "activities/host/ActivityCelebrationView.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "toolkit/utils/Timer.h"

namespace Quillby {

class ActivityConfig;

/// Shows the celebration until its time is up or the child skips it.
class ActivityCelebrationController : public HierarchyBehaviour {
    Q_OBJECT

public:
    void Initialize();
    /// Shows the background of the configuration's course; the alphabet course's for null.
    void SetCorrectImage(const ActivityConfig* config);

    /// Raised once.
    Event<> OnContinue;

private:
    void OnDestroy() override { timer.Stop(); }
    void Continue();

    ActivityCelebrationView* activityCelebrationView = nullptr;
    Timer timer;
};

} // namespace Quillby
