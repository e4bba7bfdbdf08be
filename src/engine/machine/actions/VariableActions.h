#pragma once

// The standard actions that set variables, count and handle arrays.

#include "engine/machine/MachineAction.h"

namespace Quillby::StandardActions {

/// Gives the variable named `variable` the `value`.
class SetVariable : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString variable MEMBER variable)
    Q_PROPERTY(QVariant value MEMBER value)

    void OnEnter() override { Variable(variable).SetValue(MachineValue::Plain(value)); }

    QString variable;
    QVariant value;
};

/// Adds `amount` to an integer variable, and with `modulo` wraps it into [0, modulo).
class Count : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString variable MEMBER variable)
    Q_PROPERTY(int amount MEMBER amount)
    Q_PROPERTY(int modulo MEMBER modulo)

    void OnEnter() override;

    QString variable;
    int amount = 1;
    int modulo = 0;
};

/// Stores element `index` of `array`; the empty value when there is none.
class ArrayGet : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant array MEMBER array)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override { Variable(storeResult).SetValue(MachineValue::Elements(array).value(index)); }

    QVariant array;
    int index = 0;
    QString storeResult;
};

class ArrayLength : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant array MEMBER array)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override { Variable(storeResult).Set(static_cast<int>(MachineValue::Elements(array).size())); }

    QVariant array;
    QString storeResult;
};

/// Stores the index of the first element equal to `value`, or -1, and raises `found` or `missing`.
/// Texts ignore case unless told not to.
class ArrayFind : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant array MEMBER array)
    Q_PROPERTY(QVariant value MEMBER value)
    Q_PROPERTY(bool ignoreCase MEMBER ignoreCase)
    Q_PROPERTY(QString storeResult MEMBER storeResult)
    Q_PROPERTY(QString found MEMBER found)
    Q_PROPERTY(QString missing MEMBER missing)

    void OnEnter() override;

    QVariant array;
    QVariant value;
    bool ignoreCase = true;
    QString storeResult;
    QString found;
    QString missing;
};

/// Stores the indices 0 to `count` - 1, in order or shuffled.
class ArrayOfIndices : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool shuffle MEMBER shuffle)
    Q_PROPERTY(QString storeResult MEMBER storeResult)

    void OnEnter() override;

    int count = 0;
    bool shuffle = false;
    QString storeResult;
};

/// The base of the actions that change the array variable named `array` in place.
class ArrayEdit : public MachineAction {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString array MEMBER array)

    void OnEnter() final;
    virtual void Edit(QVariantList& elements) = 0;

    QString array;
};

class ArrayAdd : public ArrayEdit {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value MEMBER value)

    void Edit(QVariantList& elements) override { elements.append(MachineValue::Plain(value)); }

    QVariant value;
};

/// An index outside the array changes nothing.
class ArraySet : public ArrayEdit {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QVariant value MEMBER value)

    void Edit(QVariantList& elements) override;

    int index = 0;
    QVariant value;
};

/// An index outside the array changes nothing.
class ArrayRemoveAt : public ArrayEdit {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index MEMBER index)

    void Edit(QVariantList& elements) override;

    int index = 0;
};

class ArrayShuffle : public ArrayEdit {
    Q_OBJECT
    QML_ELEMENT

    void Edit(QVariantList& elements) override;
};

} // namespace Quillby::StandardActions
