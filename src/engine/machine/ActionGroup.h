#pragma once

#include "engine/machine/MachineAction.h"

#include <QQmlListProperty>

namespace Quillby {

/// Runs its actions in turn, each starting when the one before has finished, or with `together`
/// all at once. It finishes when they all have.
class ActionGroup : public MachineAction {
    Q_OBJECT
    QML_NAMED_ELEMENT(InTurn)
    Q_CLASSINFO("DefaultProperty", "actions")
    Q_PROPERTY(QQmlListProperty<Quillby::MachineAction> actions READ Actions)
    Q_PROPERTY(bool together MEMBER together)

public:
    using MachineAction::MachineAction;

    QQmlListProperty<MachineAction> Actions() { return {this, &actions}; }

protected:
    /// Asked before each pass over the actions, counting from 0.
    virtual bool BeginPass(int pass) { return pass == 0; }

    void OnSetUp() override;
    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    bool together = false;
    /// Spreads passes over frames, so that endless ones cannot hang the app.
    bool onePassAFrame = false;

private:
    friend class MachineAction;

    void Proceed();
    bool RunPass();

    QList<MachineAction*> actions;
    qsizetype started = 0;
    int passes = 0;
    bool isInPass = false;
    bool isProceeding = false;
    bool mayBeginPass = true;
};

} // namespace Quillby
