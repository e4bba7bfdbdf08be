#pragma once

#include "engine/machine/MachineVariable.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Quillby {

class ActionGroup;
class SceneObject;
class StateMachine;

/// One step of a state. Its properties are its parameters.
///
/// A parameter that the action reads is a constant or a binding to a variable. One that it writes
/// is the variable's name ("round", or "game.round" in another machine of the same object). One
/// that it raises is an event's name. Any parameter may be left unset.
class MachineAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of all actions")

public:
    using QObject::QObject;

    bool IsRunning() const { return scope && !isFinished; }

protected:
    /// Once, when the machine first starts.
    virtual void OnSetUp() {}
    /// Does the work. Unless it calls Hold(), the action is finished when this returns.
    virtual void OnEnter() {}
    /// Every frame between Hold() and Finish().
    virtual void OnUpdate(float /*deltaTime*/) {}
    /// When the state is left, finished or not.
    virtual void OnExit() {}

    /// Keeps the action running after OnEnter(), until Finish().
    void Hold() { isHeld = true; }
    /// Raises `event` first, when one is given.
    void Finish(const QString& event = {});

    /// Raises an event on the action's own machine. When that leads to another state, the rest of
    /// this state is skipped. An event that no transition takes leads to the state of that name.
    void Raise(const QString& event);

    /// The owner for callbacks that must not outlast this visit to the state.
    QObject* Scope() const { return scope.get(); }

    StateMachine& Machine() const { return *machine; }
    /// The object that carries the machine.
    SceneObject* Owner() const;
    /// Unbound when the name is unset.
    MachineVariable Variable(const QString& name) const;
    void LogError(const QString& message) const;

private:
    friend class ActionGroup;
    friend class StateMachine;

    void SetUp(StateMachine& owningMachine, ActionGroup* owningGroup);
    void Enter();
    void Update(float deltaTime);
    void Exit();

    StateMachine* machine = nullptr;
    ActionGroup* group = nullptr;
    std::unique_ptr<QObject> scope;
    bool isHeld = false;
    bool isFinished = false;
};

} // namespace Quillby
