#pragma once

#include "core/router/ScreenArgs.h"
#include "toolkit/hierarchy/HierarchyBehaviour.h"

namespace Quillby {

/// The parents' area. It shows one of the grown-up gate, the dashboard and a learner's progress report at a time, and
/// always begins with the gate.
class ParentsState : public HierarchyBehaviour {
    Q_OBJECT

public:
    using Args = ParentsStateArgs;

    void Initialize(const Args& args);

private:
    void GoToParentalGate(Action onAccepted, Action onDenied);
    void GoToDashboard(DashboardSubStates tab, Action customBack = {});
    void GoToLearnerProgress(int index);
    void HandleOnAboutClicked(int index);
    Task<> HandleOnResetClicked(int index);

    QPointer<Behaviour> subState;
};

} // namespace Quillby
