#pragma once

#include "activities/actions/SceneAction.h"

namespace Quillby::StateMachineExtentions {

/// The base of the actions that set one property of a widget, and with `resetOnExit` put back what they found there.
/// With `everyFrame` they keep setting it, and never finish.
class RestoringAction : public SceneAction {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool resetOnExit MEMBER resetOnExit)
    Q_PROPERTY(bool everyFrame MEMBER everyFrame)

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    /// The target's widget of the kind that the action works on, or null.
    virtual QObject* Widget() const = 0;
    virtual const char* PropertyName() const = 0;
    virtual QVariant Value() const = 0;

    bool resetOnExit = false;
    bool everyFrame = false;
    QPointer<QObject> widget;
    QVariant original;
};

} // namespace Quillby::StateMachineExtentions
