#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

class SelectProfileView;

/// The chooser, with a card a slot. It shows the learners as they were when it was built.
class SelectProfileController : public HierarchyBehaviour {
    Q_OBJECT

public:
    Event<> OnBack;
    /// A learner has been activated.
    Event<> OnContinue;
    Event<> OnCreate;
    /// With the learner's slot.
    Event<int> OnEdit;

    void Initialize();
    void ShowBackButton(bool isActive);

private:
    SelectProfileView* selectProfileView = nullptr;
};

} // namespace Quillby
