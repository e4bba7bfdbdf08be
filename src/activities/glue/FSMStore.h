#pragma once

// Names state machines that stand elsewhere in a scene, so that an action can reach them.

#include "engine/machine/StateMachine.h"

namespace Quillby {

class FSMStore : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quillby::StateMachine> fsmArray READ MachineList)

public:
    /// The first of that name, or null.
    StateMachine* GetFSM(const QString& fsmName) const
    {
        const auto found = std::ranges::find(fsmArray, fsmName, &StateMachine::MachineName);
        return found == fsmArray.end() ? nullptr : *found;
    }

private:
    QQmlListProperty<StateMachine> MachineList() { return {this, &fsmArray}; }

    QList<StateMachine*> fsmArray;
};

} // namespace Quillby
