/*
 * Proceed drives the actions pass by pass: it asks BeginPass for another pass, lets RunPass start
 * what is due, and finishes the group when no pass is granted. OnEnter, OnUpdate and the Finish of
 * a child all call it, so its progress is kept in fields between calls.
 */
#include "engine/machine/ActionGroup.h"

#include "engine/machine/StateMachine.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace Quillby {

void ActionGroup::OnSetUp()
{
    for (MachineAction* action : std::as_const(actions)) {
        action->SetUp(Machine(), this);
    }
}

void ActionGroup::OnEnter()
{
    // Without this, Enter would finish the group as soon as OnEnter returns, with its actions
    // still running.
    Hold();
    passes = 0;
    isInPass = false;
    mayBeginPass = true;
    Proceed();
}

void ActionGroup::OnUpdate(float deltaTime)
{
    // An action that starts during this frame gets its first update in the next.
    QList<MachineAction*> running;
    std::ranges::copy_if(actions, std::back_inserter(running), &MachineAction::IsRunning);
    for (MachineAction* action : std::as_const(running)) {
        if (!Machine().IsLeavingState()) {
            action->Update(deltaTime);
        }
    }
    // A group limited to one pass a frame clears the flag when a pass begins; the next update sets
    // it again and resumes.
    if (!std::exchange(mayBeginPass, true)) {
        Proceed();
    }
}

void ActionGroup::OnExit()
{
    for (MachineAction* action : std::as_const(actions)) {
        action->Exit();
    }
}

void ActionGroup::Proceed()
{
    // A child that finishes within its own Enter calls back into here. The loop already running
    // sees that result and goes on.
    if (isProceeding) {
        return;
    }
    const QScopedValueRollback proceeding{isProceeding, true};
    while (IsRunning() && !Machine().IsLeavingState()) {
        if (isInPass) {
            if (!RunPass()) {
                return;
            }
            isInPass = false;
        } else if (!mayBeginPass) {
            return;
        } else if (BeginPass(passes++)) {
            isInPass = true;
            started = 0;
            mayBeginPass = !onePassAFrame;
        } else {
            Finish();
        }
    }
}

/// Starts every action that is due, and tells whether all have finished.
bool ActionGroup::RunPass()
{
    const auto isAnyRunning = [this] { return std::ranges::any_of(actions, &MachineAction::IsRunning); };
    while (started < actions.size()) {
        // In turn, a first action that holds leaves `started` at 1, and its Finish later resumes
        // from index 1.
        if (Machine().IsLeavingState() || (!together && isAnyRunning())) {
            return false;
        }
        actions[started++]->Enter();
    }
    return !isAnyRunning();
}

} // namespace Quillby
