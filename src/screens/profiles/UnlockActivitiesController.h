#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The dialog that opens every lesson for the learner in a slot.
class UnlockActivitiesController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnBack;
    /// The learner is unlocked on the device, whether or not the backend could be told.
    Event<> OnComplete;

    void Initialize(int slot);
    void HandleCancelClicked() { OnBack.Raise(); }
    Task<> HandleUnlockActivities();

private:
    int profileIndex = 0;
};

} // namespace Quillby
