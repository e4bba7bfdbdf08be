/*
 * Takes an action through one visit to a state: Enter opens a scope, OnEnter does the work, and
 * Finish reports to the group or, without one, to the machine. The scope lasts until Exit, so late
 * calls to Finish or Raise then do nothing.
 */
#include "engine/machine/MachineAction.h"

#include "engine/base/Log.h"
#include "engine/machine/StateMachine.h"

namespace Quillby {

void MachineAction::SetUp(StateMachine& owningMachine, ActionGroup* owningGroup)
{
    machine = &owningMachine;
    group = owningGroup;
    OnSetUp();
}

void MachineAction::Enter()
{
    // A group with several passes enters the same action again, so the earlier visit is closed
    // first.
    Exit();
    scope = std::make_unique<QObject>();
    isHeld = false;
    isFinished = false;
    try {
        OnEnter();
    } catch (const std::exception& exception) {
        // A failed step must not leave the player in front of a state that never ends.
        LogError(QString::fromUtf8(exception.what()));
        isHeld = false;
    }
    if (!isHeld) {
        Finish();
    }
}

void MachineAction::Update(float deltaTime)
{
    if (IsRunning()) {
        OnUpdate(deltaTime);
    }
}

void MachineAction::Exit()
{
    if (scope) {
        // Callbacks tied to the scope are cut off before OnExit runs, and a Finish called from
        // there has no effect.
        scope.reset();
        OnExit();
    }
}

void MachineAction::Finish(const QString& event)
{
    if (!IsRunning()) {
        return;
    }
    isFinished = true;
    machine->Step([&] {
        // The event goes first: if it leads to another state, the machine ignores FINISHED and the
        // group starts nothing more.
        Raise(event);
        if (group) {
            group->Proceed();
        } else {
            machine->Take(StateMachine::FINISHED);
        }
    });
}

void MachineAction::Raise(const QString& event)
{
    if (scope && !event.isEmpty()) {
        machine->Step([&] { machine->TakeOwn(event); });
    }
}

SceneObject* MachineAction::Owner() const
{
    return machine->Object();
}

MachineVariable MachineAction::Variable(const QString& name) const
{
    if (name.isEmpty()) {
        return {};
    }
    const qsizetype dot = name.indexOf(u'.');
    const StateMachine* holder = dot < 0 ? machine : StateMachine::Find(Owner(), name.left(dot));
    if (!holder) {
        LogError(QStringLiteral("no machine holds \"%1\"").arg(name));
        return {};
    }
    // For "game.round" the dot is at 4 and the name starts at 5; without a dot, -1 + 1 = 0 keeps
    // it whole.
    return holder->Variable(name.mid(dot + 1));
}

void MachineAction::LogError(const QString& message) const
{
    const QString action = QString::fromLatin1(metaObject()->className()).section(u':', -1);
    Log::Error("{0} : {1} : {2} : {3}", machine->MachineName(), machine->ActiveState(), action, message);
}

} // namespace Quillby
