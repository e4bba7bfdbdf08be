#pragma once

// The standard actions that work on the objects of a scene. Wherever they take a `target`, it is
// one object or an array of them.

#include "engine/animation/Animator.h"
#include "engine/machine/MachineAction.h"
#include "engine/ui/Displacement.h"

namespace Quillby::StandardActions {

/// Calls the target's invokable operation named `method`, converting `args` to its parameter types.
class CallMethod : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant target MEMBER target)
    Q_PROPERTY(QString method MEMBER method)
    Q_PROPERTY(QVariant args MEMBER args)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;
    void Call(QObject& object);

    QVariant target;
    QString method;
    QVariant args;
    QString storeResult;
};

/// Sets a property of every target to `value`, or of target i to element i of `values`.
class SetProperty : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant target MEMBER target)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QVariant value MEMBER value)
    Q_PROPERTY(QVariant values MEMBER values)

    void OnEnter() override;

    QVariant target;
    QString name;
    QVariant value;
    QVariant values;
};

/// Stores a property of the target; for an array of targets, the array of their values.
class GetProperty : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant target MEMBER target)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    QVariant target;
    QString name;
    QString storeResult;
};

/// Tweens: plays the Qt Quick animation that it holds from its start and, unless `wait` is off,
/// finishes with it. An awaited animation that is cut short jumps to its end.
class Animate : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "animation")
    Q_PROPERTY(QObject* animation MEMBER animation)
    Q_PROPERTY(bool wait MEMBER wait)

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;
    bool IsPlaying() const;

    QPointer<QObject> animation;
    bool wait = true;
};

/// Carries every target to the centre of the item `destination`, or home when that is unset; see Displacement.
/// `by` then shifts it further. With `grip`, that item within the target is what lands there.
class MoveTo : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant target MEMBER target)
    Q_PROPERTY(QVariant destination MEMBER destination)
    Q_PROPERTY(QQuickItem* grip MEMBER grip)
    Q_PROPERTY(QPointF by MEMBER by)
    Q_PROPERTY(float seconds MEMBER seconds)
    Q_PROPERTY(qreal arc MEMBER arc)
    Q_PROPERTY(QEasingCurve easing MEMBER easing)
    Q_PROPERTY(bool wait MEMBER wait)

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    QVariant target;
    QVariant destination;
    QPointer<QQuickItem> grip;
    QPointF by;
    float seconds = 0.4F;
    qreal arc = 0;
    QEasingCurve easing = QEasingCurve::InOutSine;
    bool wait = true;
    QList<QPointer<Displacement>> moving;
};

/// Sets the trigger `name` on the animator of every target. With `wait` it finishes when the clips it starts have
/// played through once.
class Trigger : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant target MEMBER target)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool wait MEMBER wait)

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    QVariant target;
    QString name;
    bool wait = false;
    QList<QPointer<Animator>> playing;
};

} // namespace Quillby::StandardActions
