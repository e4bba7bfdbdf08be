#pragma once

#include "engine/machine/MachineState.h"
#include "engine/scene/Behaviour.h"

#include <deque>
#include <functional>
#include <optional>

namespace Quillby {

/// Runs a graph of states that is authored in a template. An object may carry several, told apart
/// by `name`.
///
/// The properties that the template declares are the machine's variables. It starts in its first
/// state, and starts there again when it is re-enabled. A later state replaces an earlier one of
/// the same name, so a scene can adapt a shared graph. `transitions` apply in every state that has
/// none of its own for the event.
class StateMachine : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "states")
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QQmlListProperty<Quillby::MachineState> states READ States)
    Q_PROPERTY(QVariantMap transitions MEMBER transitions)
    Q_PROPERTY(QString activeState READ ActiveState NOTIFY activeStateChanged)

public:
    /// Raised when all the actions of a state have finished.
    static inline const QString FINISHED = QStringLiteral("FINISHED");
    /// A graph that loops without waiting is reported at this count and goes on in the next frame.
    static constexpr int MAX_TRANSITIONS_A_FRAME = 1000;

    explicit StateMachine(QObject* parent = nullptr);
    ~StateMachine() override;

    /// The object's first machine of that name, or its first of any name when the name is empty.
    static StateMachine* Find(const SceneObject* object, const QString& name = {});
    /// Sends the event to every machine that is running.
    static void Broadcast(const QString& event);

    QString MachineName() const { return name; }
    QString ActiveState() const { return active ? active->name : QString{}; }
    QQmlListProperty<MachineState> States() { return {this, &states}; }

    /// Logs an error and yields an unbound handle when the graph declares no such variable.
    MachineVariable Variable(const QString& variableName) const;

    /// An event that arrives while the machine is at work waits until that work is done. One sent to
    /// a machine that is switched off is dropped.
    Q_INVOKABLE void SendEvent(const QString& event);

    /// Raised for each event that no transition takes.
    Event<const QString&> OnUnhandledEvent;

Q_SIGNALS:
    void activeStateChanged();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class ActionGroup;
    friend class MachineAction;

    void StartIfStopped();
    /// Does the work and then, unless an outer step will, every transition and event it led to.
    void Step(const std::function<void()>& work);
    void Settle();
    bool Take(const QString& event);
    void TakeOwn(const QString& event);
    MachineState* FindState(const QString& stateName) const;
    bool IsLeavingState() const { return pending.has_value(); }

    QString name;
    QList<MachineState*> states;
    QVariantMap transitions;

    MachineState* active = nullptr;
    /// The state to change to; null stops the machine.
    std::optional<MachineState*> pending;
    std::deque<QString> events;
    int transitionsThisFrame = 0;
    bool isSetUp = false;
    bool isStepping = false;
};

} // namespace Quillby
