#pragma once

// The standard actions that wait, branch and send events.

#include "engine/machine/MachineAction.h"

namespace Quillby::StandardActions {

/// Finishes after `seconds` of game time.
class Wait : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float seconds MEMBER seconds)

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    float seconds = 0;
    float remaining = 0;
};

/// Finishes when `value`, a binding, comes to equal `equals` (true unless given).
class AwaitValue : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value MEMBER value)
    Q_PROPERTY(QVariant equals MEMBER equals)

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    QVariant value;
    QVariant equals = true;
};

/// Finishes when the machine gets `event` and no transition takes it, or after `timeout` seconds.
class AwaitEvent : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString event MEMBER eventName)
    Q_PROPERTY(float timeout MEMBER timeout)

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    QString eventName;
    float timeout = 0;
    float waited = 0;
};

/// Sends `event` to the action's own machine; or to the one named `machine`, on `target` or else on
/// the same object; or to every machine of `target`; or with `broadcast` to all there are.
class SendEvent : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString event MEMBER eventName)
    Q_PROPERTY(QString machine MEMBER machineName)
    Q_PROPERTY(QVariant target MEMBER target)
    Q_PROPERTY(bool broadcast MEMBER broadcast)

    void OnEnter() override;

    QString eventName;
    QString machineName;
    QVariant target;
    bool broadcast = false;
};

/// Compares two numbers. `different` is raised when the more exact event is unset.
class CompareNumbers : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double a MEMBER a)
    Q_PROPERTY(double b MEMBER b)
    Q_PROPERTY(QString less MEMBER less)
    Q_PROPERTY(QString equal MEMBER equal)
    Q_PROPERTY(QString greater MEMBER greater)
    Q_PROPERTY(QString different MEMBER different)

    void OnEnter() override;

    double a = 0;
    double b = 0;
    QString less;
    QString equal;
    QString greater;
    QString different;
};

/// Compares two texts, flags or objects. `b` is true unless given; texts ignore case unless told not to.
class Compare : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant a MEMBER a)
    Q_PROPERTY(QVariant b MEMBER b)
    Q_PROPERTY(bool ignoreCase MEMBER ignoreCase)
    Q_PROPERTY(QString equal MEMBER equal)
    Q_PROPERTY(QString different MEMBER different)

    void OnEnter() override { Raise(MachineValue::Equal(a, b, ignoreCase) ? equal : different); }

    QVariant a;
    QVariant b = true;
    bool ignoreCase = true;
    QString equal;
    QString different;
};

/// Finishes when `target` emits the signal named `signalName`.
class AwaitSignal : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant target MEMBER target)
    Q_PROPERTY(QString signalName MEMBER signalName)

    void OnEnter() override;
    void OnExit() override;
    Q_SLOT void HandleSignal() { Finish(); }

    QVariant target;
    QString signalName;
    QList<QMetaObject::Connection> connections;
};

} // namespace Quillby::StandardActions
