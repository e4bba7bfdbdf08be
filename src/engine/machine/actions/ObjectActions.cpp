/*
 * Acts on scene objects: calls a method by name, writes or reads a property, plays an animation,
 * glides items or sets a trigger. The first three do all their work in OnEnter, and a call or
 * write that fails is logged. The last three may Hold there and then check in OnUpdate until
 * nothing they wait for is still going. Null entries in a target are passed over, but they keep
 * their place where values are matched by index.
 */
#include "engine/machine/actions/ObjectActions.h"

#include "engine/scene/SceneObject.h"

#include <QQmlProperty>

namespace Quillby::StandardActions {

namespace {

/// The most derived method of that name that takes so many arguments.
QMetaMethod FindMethod(const QMetaObject& type, const QByteArray& name, qsizetype argumentCount)
{
    // Qt numbers inherited methods before a class's own, so counting down meets the most derived
    // one first. Parameter types are not compared: of two overloads with equally many, the one
    // with the higher index is taken.
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type.method(i);
        if (method.name() == name && method.parameterCount() == argumentCount) {
            return method;
        }
    }
    return {};
}

/// Where a call finds or leaves a value of the given type.
void* Storage(QVariant& value, QMetaType type)
{
    // A QVariant parameter needs the address of the variant itself, while any other type needs the
    // address of the value inside it.
    return type == QMetaType::fromType<QVariant>() ? &value : value.data();
}

bool Convert(QVariant& value, QMetaType type)
{
    if (type == QMetaType::fromType<QVariant>()) {
        return true;
    }
    // An unset value becomes the type's default, such as 0 for an int, where a plain conversion
    // would fail.
    if (!value.isValid()) {
        value = QVariant{type};
        return true;
    }
    return value.convert(type);
}

} // namespace

void CallMethod::OnEnter()
{
    for (QObject* object : MachineValue::Objects(target)) {
        if (object) {
            Call(*object);
        }
    }
}

void CallMethod::Call(QObject& object)
{
    QVariantList arguments = MachineValue::Elements(args);
    const QMetaMethod operation = FindMethod(*object.metaObject(), method.toUtf8(), arguments.size());
    if (!operation.isValid()) {
        LogError(QStringLiteral("there is no operation %1 of %2 arguments").arg(method).arg(arguments.size()));
        return;
    }

    QVariant result;
    const QMetaType resultType = operation.returnMetaType();
    // Converting the empty result gives it storage of the return type for the call to write into.
    const bool hasResult = resultType.id() != QMetaType::Void && Convert(result, resultType);
    // Slot 0 of the frame belongs to the return value, null if there is none, and argument i goes
    // into slot i + 1.
    QList<void*> frame{hasResult ? Storage(result, resultType) : nullptr};
    for (int i = 0; i < arguments.size(); ++i) {
        arguments[i] = MachineValue::Plain(arguments[i]);
        if (!Convert(arguments[i], operation.parameterMetaType(i))) {
            LogError(QStringLiteral("argument %1 does not suit %2").arg(i + 1).arg(method));
            return;
        }
        // The frame holds raw pointers into `arguments`, so that list must not be resized or
        // reassigned before the call.
        frame.append(Storage(arguments[i], operation.parameterMetaType(i)));
    }
    QMetaObject::metacall(&object, QMetaObject::InvokeMetaMethod, operation.methodIndex(), frame.data());
    // With several targets, each completed call stores its result over the one before.
    Variable(storeResult).SetValue(result);
}

void SetProperty::OnEnter()
{
    const QList<QObject*> objects = MachineValue::Objects(target);
    const QVariantList each = MachineValue::Elements(values);
    const QVariant common = MachineValue::Plain(value);
    for (qsizetype i = 0; i < objects.size(); ++i) {
        if (!objects[i]) {
            continue;
        }
        const QQmlProperty property{objects[i], name};
        // `values` takes precedence when it is set. If it is too short the rest get their property
        // type's default: for three number properties and the values 1 and 2, the third is set to
        // 0.
        QVariant newValue = values.isValid() ? each.value(i) : common;
        if (!newValue.isValid()) {
            Convert(newValue, property.propertyMetaType());
        }
        if (!property.write(newValue)) {
            LogError(QStringLiteral("the property \"%1\" cannot be set").arg(name));
        }
    }
}

void GetProperty::OnEnter()
{
    QVariantList found;
    for (const QObject* object : MachineValue::Objects(target)) {
        found.append(object ? MachineValue::Plain(QQmlProperty::read(object, name)) : QVariant{});
    }
    // The shape follows the target, not the count: an array of one object still stores an array,
    // with an invalid entry for each null object.
    const bool isArray = MachineValue::Plain(target).typeId() == QMetaType::QVariantList;
    Variable(storeResult).SetValue(isArray ? QVariant{found} : found.value(0));
}

void Animate::OnEnter()
{
    if (!animation) {
        return;
    }
    QMetaObject::invokeMethod(animation, "restart");
    if (wait && IsPlaying()) {
        Hold();
    }
}

void Animate::OnUpdate(float /*deltaTime*/)
{
    if (!IsPlaying()) {
        Finish();
    }
}

void Animate::OnExit()
{
    // After a normal finish the animation is no longer running, so this acts only on a wait that
    // was cut short.
    if (wait && IsPlaying()) {
        QMetaObject::invokeMethod(animation, "complete");
    }
}

bool Animate::IsPlaying() const
{
    return animation && animation->property("running").toBool();
}

void MoveTo::OnEnter()
{
    moving.clear();
    const QQuickItem* place = MachineValue::Objects<QQuickItem>(destination).value(0);
    for (QQuickItem* item : MachineValue::Objects<QQuickItem>(target)) {
        if (!item)
            continue;
        Displacement& displacement = Displacement::Of(*item);
        // `by` counts from home when there is no destination: (0, -20) ends 20 above it. Otherwise
        // the offset that brings the held point onto the destination's centre is added.
        QPointF offset = by;
        if (place) {
            const QQuickItem* held = grip ? grip.data() : item;
            offset += displacement.OffsetToReach(place->mapToScene(place->boundingRect().center()),
                                                 held->mapToItem(item, held->boundingRect().center()));
        }
        displacement.GlideTo(offset, {.seconds = seconds, .arc = arc, .easing = easing});
        // Only a glide that is under way is waited for; if there is none, the action does not
        // hold.
        if (wait && displacement.IsGliding()) {
            moving.append(&displacement);
            Hold();
        }
    }
}

void MoveTo::OnUpdate(float /*deltaTime*/)
{
    // An item destroyed on its way counts as arrived, so it cannot keep the wait going.
    if (std::ranges::none_of(moving,
                             [](const auto& displacement) { return displacement && displacement->IsGliding(); }))
        Finish();
}

void Trigger::OnEnter()
{
    playing.clear();
    for (QObject* object : MachineValue::Objects(target)) {
        if (!object)
            continue;
        auto* animator = qobject_cast<Animator*>(object);
        if (const auto* holder = qobject_cast<SceneObject*>(object))
            animator = holder->GetComponent<Animator>();
        if (!animator || !animator->Triggers().contains(name)) {
            LogError(QStringLiteral("no clip answers the trigger \"%1\"").arg(name));
            continue;
        }
        animator->SetTrigger(name);
        if (!wait)
            continue;
        Hold();
        playing.append(animator);
        // Other clips may start in the meantime, so only one that answers the trigger is followed,
        // and only the end of that same clip takes the animator off the list.
        animator->OnClipEnter.Subscribe(Scope(), [this, animator](const Clip* started) {
            if (!started->Answers(name))
                return;
            animator->OnClipEnd.Subscribe(Scope(), [this, animator, started](const Clip* ended) {
                if (ended == started)
                    playing.removeAll(animator);
            });
        });
    }
}

void Trigger::OnUpdate(float /*deltaTime*/)
{
    // An animator that is hidden stands still, and would be waited on for ever.
    if (std::ranges::none_of(playing, [](const auto& animator) { return animator && animator->IsActiveAndEnabled(); }))
        Finish();
}

} // namespace Quillby::StandardActions
