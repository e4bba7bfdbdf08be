/*
 * Waits for time, a value, an event or a signal, and sends or chooses the events that move a
 * machine on. The waiting actions share one pattern: OnEnter calls Hold only when there is
 * something to wait for, and a later frame or callback calls Finish. The sending and comparing
 * ones do all their work in OnEnter and do not hold.
 */
#include "engine/machine/actions/FlowActions.h"

#include "engine/machine/StateMachine.h"
#include "engine/scene/SceneObject.h"

namespace Quillby::StandardActions {

void Wait::OnEnter()
{
    remaining = seconds;
    if (remaining > 0) {
        Hold();
    }
}

void Wait::OnUpdate(float deltaTime)
{
    remaining -= deltaTime;
    if (remaining <= 0) {
        Finish();
    }
}

void AwaitValue::OnEnter()
{
    if (!MachineValue::Equal(value, equals)) {
        Hold();
    }
}

void AwaitValue::OnUpdate(float /*deltaTime*/)
{
    if (MachineValue::Equal(value, equals)) {
        Finish();
    }
}

void AwaitEvent::OnEnter()
{
    if (eventName.isEmpty()) {
        return;
    }
    // Time is counted from this entry, so what an earlier run waited must not carry over.
    waited = 0;
    Hold();
    Machine().OnUnhandledEvent.Subscribe(Scope(), [this](const QString& received) {
        if (received == eventName) {
            Finish();
        }
    });
}

void AwaitEvent::OnUpdate(float deltaTime)
{
    waited += deltaTime;
    if (timeout > 0 && waited >= timeout) {
        Finish();
    }
}

void SendEvent::OnEnter()
{
    if (broadcast) {
        StateMachine::Broadcast(eventName);
        return;
    }
    if (!target.isValid() && machineName.isEmpty()) {
        Raise(eventName);
        return;
    }
    for (const SceneObject* object : target.isValid() ? MachineValue::Objects<SceneObject>(target) : QList{Owner()}) {
        if (!object) {
            continue;
        }
        for (StateMachine* receiver : object->GetComponents<StateMachine>()) {
            if (machineName.isEmpty() || receiver->MachineName() == machineName) {
                receiver->SendEvent(eventName);
            }
        }
    }
}

void CompareNumbers::OnEnter()
{
    // Rounding is tolerated: 0.1 + 0.2 against 0.3 is off by about 6e-17 and raises `equal`.
    if (qFuzzyIsNull(a - b)) {
        Raise(equal);
        return;
    }
    const QString& exact = a < b ? less : greater;
    // With a = 2, b = 5 and `less` unset, `different` is raised.
    Raise(exact.isEmpty() ? different : exact);
}

void AwaitSignal::OnEnter()
{
    const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("HandleSignal()"));
    for (const QObject* source : MachineValue::Objects(target)) {
        for (int i = 0; source && i < source->metaObject()->methodCount(); ++i) {
            const QMetaMethod method = source->metaObject()->method(i);
            // Overloads share a name, so each one is connected and whichever is emitted first ends
            // the wait.
            if (method.methodType() == QMetaMethod::Signal && method.name() == signalName.toUtf8()) {
                connections.append(connect(source, method, this, slot));
            }
        }
    }
    if (connections.isEmpty()) {
        LogError(QStringLiteral("there is no signal \"%1\" to wait for").arg(signalName));
    } else {
        Hold();
    }
}

void AwaitSignal::OnExit()
{
    // Without this, a signal emitted after the state was left would still reach HandleSignal.
    for (const auto& connection : std::exchange(connections, {})) {
        disconnect(connection);
    }
}

} // namespace Quillby::StandardActions
