#pragma once

#include "engine/machine/ActionGroup.h"

namespace Quillby {

/// A state of a graph: the actions to run and where events lead from here.
///
/// `transitions` maps event names to state names. `next` is where to go once every action has
/// finished; without it the machine stays and waits for an event.
class MachineState : public ActionGroup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString next MEMBER next)
    Q_PROPERTY(QVariantMap transitions MEMBER transitions)

public:
    using ActionGroup::ActionGroup;

private:
    friend class StateMachine;

    QString name;
    QString next;
    QVariantMap transitions;
};

} // namespace Quillby
