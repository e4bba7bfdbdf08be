#pragma once

#include <QMetaProperty>
#include <QPointer>
#include <QVariant>

namespace Quillby {

/// A stable handle on one variable of a state machine.
///
/// Variables are the properties that a graph declares in its template (`property int round`), so
/// they are typed, and scenes and action parameters can bind to them. An unbound handle reads as
/// empty and ignores writes.
class MachineVariable {
public:
    MachineVariable() = default;
    MachineVariable(QObject* machine, QMetaProperty property);

    /// Invalid while an object or array variable has never been given a value.
    QVariant Value() const;
    void SetValue(const QVariant& value) const;

    template <class T>
    T Get() const
    {
        return Value().value<T>();
    }
    template <class T>
    void Set(const T& value) const
    {
        SetValue(QVariant::fromValue(value));
    }

private:
    QPointer<QObject> machine;
    QMetaProperty property;
};

/// Reads the loosely typed values that templates hand to actions.
namespace MachineValue {

/// The value as plain C++ data: arrays of any origin become a QVariantList, and null is unset.
QVariant Plain(const QVariant& value);

/// The elements of an array. An unset value has none; any other value is its own only element.
QVariantList Elements(const QVariant& value);

/// One entry for each element: the object, or null when the element is not a `T`.
template <class T = QObject>
QList<T*> Objects(const QVariant& value)
{
    QList<T*> objects;
    for (const QVariant& element : Elements(value)) {
        objects.append(qobject_cast<T*>(element.value<QObject*>()));
    }
    return objects;
}

bool Equal(const QVariant& a, const QVariant& b, bool ignoreCase = false);

} // namespace MachineValue

} // namespace Quillby
