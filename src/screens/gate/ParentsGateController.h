#pragma once

#include "toolkit/hierarchy/HierarchyBehaviour.h"
#include "toolkit/utils/Timer.h"

namespace Quillby {

class ParentsGateView;

/// Keeps children out of what is meant for grown-ups: asks for a year of birth, and allows two tries at an adult's.
/// It only reports; its owner destroys it.
class ParentsGateController : public HierarchyBehaviour {
    Q_OBJECT

public:
    enum class ValidationState { Pending, Success, Failure };

    /// Opens a gate in `slot` that goes away by itself, after running `onAccepted` for a right answer.
    static void OpenSelfClosing(SceneObject* parent, QPointer<Behaviour>& slot, const Action& onAccepted);

    void Initialize();
    /// Begins a try.
    void StartGate();
    void ProcessYear(const QString& year);
    ValidationState GetValidationState(const QString& year) const;
    void AcceptedTimerComplete();

    /// Raised a moment after a right answer.
    Event<> OnAccepted;
    /// Raised at once by the back button, and a moment after the last wrong answer.
    Event<> OnDenied;

private:
    ParentsGateView* parentsGateView = nullptr;
    Timer acceptTimer;
    Timer denyTimer;
    /// The tries left after the current one.
    int chances = 0;
    int birthYearLength = 4;
    // Both are accepted.
    int minAge = 18;
    int maxAge = 110;
};

} // namespace Quillby
