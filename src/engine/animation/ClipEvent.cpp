/*
 * Calls a method by name through Qt's meta-object system, then emits the signal whether or not
 * anything received the call.
 */
#include "engine/animation/ClipEvent.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

#include <QMetaMethod>

namespace Quillby {

void ClipEvent::Fire(const SceneObject& animatedObject)
{
    if (!method.isEmpty()) {
        bool isReceived = false;
        // The |= does not short-circuit, so one component that answers does not keep the later
        // ones from being called.
        for (QObject* receiver : target ? QObjectList{target} : animatedObject.Components())
            isReceived |= Call(*receiver);
        if (!isReceived)
            Log::Error("Nothing receives the clip event \"{}\".", method);
    }
    Q_EMIT reached();
}

bool ClipEvent::Call(QObject& receiver) const
{
    const QMetaObject& type = *receiver.metaObject();
    const QByteArray name = method.toLatin1();
    // The text form is tried first, so a receiver with both overloads gets the argument.
    if (const int index = type.indexOfMethod(name + "(QString)"); index >= 0)
        return type.method(index).invoke(&receiver, Q_ARG(QString, argument));
    if (const int index = type.indexOfMethod(name + "()"); index >= 0)
        return type.method(index).invoke(&receiver);
    return false;
}

} // namespace Quillby
