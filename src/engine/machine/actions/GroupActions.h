#pragma once

// The standard actions that run other actions: at once, over and over, or on a condition.

#include "engine/machine/ActionGroup.h"

namespace Quillby::StandardActions {

class Together : public ActionGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Together(QObject* parent = nullptr) : ActionGroup(parent) { together = true; }
};

/// Runs its actions `times` times, or until the state is left when that is unset.
class Repeat : public ActionGroup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int times MEMBER times)

public:
    explicit Repeat(QObject* parent = nullptr) : ActionGroup(parent) { onePassAFrame = true; }

private:
    bool BeginPass(int pass) override { return times < 0 || pass < times; }

    int times = -1;
};

/// Runs its actions once for each element of `array`.
class ForEach : public ActionGroup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant array MEMBER array)
    Q_PROPERTY(QString storeElement MEMBER storeElement)
    Q_PROPERTY(QString storeIndex MEMBER storeIndex)

    bool BeginPass(int pass) override;

    QVariant array;
    QString storeElement;
    QString storeIndex;
};

/// Runs its actions only when `value` equals `equals` (true unless given).
class When : public ActionGroup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value MEMBER value)
    Q_PROPERTY(QVariant equals MEMBER equals)

protected:
    bool BeginPass(int pass) override { return pass == 0 && MachineValue::Equal(value, equals); }

private:
    QVariant value;
    QVariant equals = true;
};

/// Runs its actions only when `When` would not.
class Unless : public When {
    Q_OBJECT
    QML_ELEMENT

    bool BeginPass(int pass) override { return pass == 0 && !When::BeginPass(pass); }
};

} // namespace Quillby::StandardActions
