/*
 * Reads and writes a machine's properties through Qt's meta-object system, and evens out the types
 * in which QML delivers values. Value, Elements and Equal all pass through Plain, so callers need
 * not care whether an array came from a script, a QML list or C++.
 */
#include "engine/machine/MachineVariable.h"

#include "engine/base/Log.h"

#include <QJSValue>
#include <QQmlListReference>

namespace Quillby {

MachineVariable::MachineVariable(QObject* machine, QMetaProperty property) : machine(machine), property(property) {}

QVariant MachineVariable::Value() const
{
    // The pointer turns null when the machine is destroyed, so a handle that outlives it reads as
    // empty.
    return machine ? MachineValue::Plain(property.read(machine)) : QVariant{};
}

void MachineVariable::SetValue(const QVariant& value) const
{
    if (!machine) {
        return;
    }
    const bool takesAnything = property.metaType() == QMetaType::fromType<QVariant>();
    // An invalid value resets the variable: an int becomes 0 and a string empty, while a variable
    // of any type takes the invalid value itself.
    if (!property.write(machine, value.isValid() || takesAnything ? value : QVariant{property.metaType()})) {
        Log::Error("StateMachine: the variable \"{0}\" cannot hold a {1}", property.name(), value.typeName());
    }
}

QVariant MachineValue::Plain(const QVariant& value)
{
    const QMetaType type = value.metaType();
    if (type == QMetaType::fromType<QJSValue>()) {
        // The converted value may itself be null or a list, so it goes through the same steps
        // again.
        return Plain(value.value<QJSValue>().toVariant());
    }
    if (type == QMetaType::fromType<QQmlListReference>()) {
        const auto list = value.value<QQmlListReference>();
        QVariantList objects;
        for (qsizetype i = 0; i < list.count(); ++i) {
            objects.append(QVariant::fromValue(list.at(i)));
        }
        return objects;
    }
    // A variant that holds a null object pointer is still valid, and would otherwise count as one
    // element.
    if (type.id() == QMetaType::Nullptr || (type.flags() & QMetaType::PointerToQObject && !value.value<QObject*>())) {
        return {};
    }
    if (type.id() != QMetaType::QString && value.canConvert<QVariantList>()) {
        return value.value<QVariantList>();
    }
    return value;
}

QVariantList MachineValue::Elements(const QVariant& value)
{
    const QVariant plain = Plain(value);
    if (plain.typeId() == QMetaType::QVariantList) {
        return plain.toList();
    }
    return plain.isValid() ? QVariantList{plain} : QVariantList{};
}

bool MachineValue::Equal(const QVariant& a, const QVariant& b, bool ignoreCase)
{
    const QVariant left = Plain(a);
    const QVariant right = Plain(b);
    // One string is enough for a comparison as text: 3 equals "3", and an unset value equals "".
    if (left.typeId() == QMetaType::QString || right.typeId() == QMetaType::QString) {
        return left.toString().compare(right.toString(), ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
    }
    // Objects are equal only when they are the same one, whatever pointer type each variant holds.
    if (const auto* object = left.value<QObject*>()) {
        return object == right.value<QObject*>();
    }
    return left == right;
}

} // namespace Quillby
