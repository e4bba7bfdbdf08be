/*
 * Runs a graph of states from a queue of events and one pending change of state. Work that can
 * raise events or finish actions runs inside Step, and the outermost Step then calls Settle, which
 * carries out the pending change before it takes the next event. Take only notes the target, so an
 * action's code is never cut short by the exit of its own state.
 */
#include "engine/machine/StateMachine.h"

#include "engine/async/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

#include <QScopedValueRollback>

namespace Quillby {

namespace {

QList<StateMachine*>& AllMachines()
{
    // Never destroyed: machines may outlive the statics at exit.
    static auto* machines = new QList<StateMachine*>;
    return *machines;
}

} // namespace

StateMachine::StateMachine(QObject* parent) : Behaviour(parent)
{
    AllMachines().append(this);
}

StateMachine::~StateMachine()
{
    AllMachines().removeOne(this);
}

StateMachine* StateMachine::Find(const SceneObject* object, const QString& name)
{
    if (!object) {
        return nullptr;
    }
    for (StateMachine* machine : object->GetComponents<StateMachine>()) {
        if (name.isEmpty() || machine->name == name) {
            return machine;
        }
    }
    return nullptr;
}

void StateMachine::Broadcast(const QString& event)
{
    // Handling an event may create or destroy machines, which changes the list. The copy keeps the
    // loop valid, and its weak pointers turn null for those destroyed on the way.
    const QList<QPointer<StateMachine>> machines{AllMachines().cbegin(), AllMachines().cend()};
    for (const auto& machine : machines) {
        if (machine) {
            machine->SendEvent(event);
        }
    }
}

MachineVariable StateMachine::Variable(const QString& variableName) const
{
    const int index = metaObject()->indexOfProperty(variableName.toUtf8().constData());
    // Inherited properties come first in a meta-object, so the graph's own start at this count. An
    // unknown name gives -1 and is refused here too.
    if (index < staticMetaObject.propertyCount()) {
        Log::Error("StateMachine: \"{0}\" has no variable \"{1}\"", name, variableName);
        return {};
    }
    return {const_cast<StateMachine*>(this), metaObject()->property(index)};
}

void StateMachine::SendEvent(const QString& event)
{
    if (event.isEmpty() || !IsActiveAndEnabled()) {
        return;
    }
    // Starting comes before queueing, so an event sent to a stopped machine reaches its first
    // state; with no active state, Take would drop it.
    StartIfStopped();
    Step([&] { events.push_back(event); });
}

void StateMachine::Start()
{
    StartIfStopped();
}

void StateMachine::Update()
{
    // A loop that hit the limit in the last frame still has its change pending, and goes on from
    // here with a new allowance.
    transitionsThisFrame = 0;
    Step([this] {
        if (active && !IsLeavingState()) {
            active->Update(Time::DeltaTime());
        }
    });
    StartIfStopped();
}

void StateMachine::OnDisable()
{
    Step([this] {
        // Stopping is a change to no state, so Settle exits the active one as usual. Events still
        // queued are dropped and do not show up after a restart.
        events.clear();
        pending = nullptr;
    });
}

void StateMachine::StartIfStopped()
{
    // An empty `pending` means no change is due, a null one that the machine is to stop. It
    // outranks `active`, which still holds the old state until Settle runs.
    const bool isRunning = pending ? *pending != nullptr : active != nullptr;
    if (isRunning || states.isEmpty() || !IsActiveAndEnabled()) {
        return;
    }
    Step([this] {
        if (!std::exchange(isSetUp, true)) {
            for (MachineState* state : std::as_const(states)) {
                state->SetUp(*this, nullptr);
            }
        }
        pending = FindState(states.first()->name);
    });
}

void StateMachine::Step(const std::function<void()>& work)
{
    // A nested call leaves the settling to the outermost one, whose work has to return first.
    if (isStepping) {
        work();
        return;
    }
    const QScopedValueRollback stepping{isStepping, true};
    work();
    Settle();
}

void StateMachine::Settle()
{
    while (pending || !events.empty()) {
        if (!pending) {
            const QString event = std::move(events.front());
            events.pop_front();
            if (!Take(event)) {
                OnUnhandledEvent.Raise(event);
            }
            continue;
        }
        // With a limit of N, the first N changes pass, the next is logged and later ones return
        // silently. The change stays pending. Stopping is exempt from the count.
        if (*pending && transitionsThisFrame++ >= MAX_TRANSITIONS_A_FRAME) {
            if (transitionsThisFrame == MAX_TRANSITIONS_A_FRAME + 1) {
                Log::Error("StateMachine: \"{0}\" loops through \"{1}\" without waiting", name, ActiveState());
            }
            return;
        }
        if (active) {
            active->Exit();
        }
        // Cleared before Enter, because entering may already set the next change, which a later
        // reset would erase.
        active = *std::exchange(pending, std::nullopt);
        Q_EMIT activeStateChanged();
        if (active) {
            active->Enter();
        }
    }
}

/// Follows the transition for the event, if there is one. The first event to do so wins.
bool StateMachine::Take(const QString& event)
{
    // True also covers an event dropped because a change is already due, so the caller does not
    // treat it as unhandled.
    if (!active || IsLeavingState()) {
        return true;
    }
    // The state's own transitions come first, then `next` for FINISHED, then those of the machine.
    QString target = active->transitions.value(event).toString();
    if (target.isEmpty() && event == FINISHED) {
        target = active->next;
    }
    if (target.isEmpty()) {
        target = transitions.value(event).toString();
    }
    if (target.isEmpty()) {
        return false;
    }
    if (MachineState* state = FindState(target)) {
        pending = state;
    } else {
        Log::Error("StateMachine: \"{0}\" has no state \"{1}\"", name, target);
    }
    return true;
}

void StateMachine::TakeOwn(const QString& event)
{
    if (Take(event)) {
        return;
    }
    // Only an action's own event gets this far; one from SendEvent goes through Take alone and
    // cannot name a state directly.
    if (MachineState* state = FindState(event)) {
        pending = state;
    }
}

MachineState* StateMachine::FindState(const QString& stateName) const
{
    // The search runs from the back, so the later of two states with the same name wins, even for
    // the starting state, which is looked up by name.
    const auto found =
        std::find_if(states.crbegin(), states.crend(), [&](auto* state) { return state->name == stateName; });
    return found == states.crend() ? nullptr : *found;
}

} // namespace Quillby
