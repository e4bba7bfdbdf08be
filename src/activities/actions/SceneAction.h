#pragma once

#include "engine/machine/MachineAction.h"
#include "engine/scene/SceneObject.h"

namespace Quillby::StateMachineExtentions {

/// An action on one object, `sceneObject`: the machine's own unless the author chose another. A choice that is left
/// empty gives no target.
class SceneAction : public MachineAction {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quillby::SceneObject* sceneObject READ Chosen WRITE Choose)

protected:
    SceneObject* Target() const { return sceneObject ? sceneObject->data() : Owner(); }

    template <class T>
    T* TargetComponent() const
    {
        return Target() ? Target()->GetComponent<T>() : nullptr;
    }

private:
    SceneObject* Chosen() const { return sceneObject.value_or(nullptr); }
    void Choose(SceneObject* object) { sceneObject = object; }

    std::optional<QPointer<SceneObject>> sceneObject;
};

/// One entry for each element of the array: its object's component, or null.
template <class T>
QList<T*> ComponentsOf(const QVariant& sceneObjects)
{
    QList<T*> components;
    for (const SceneObject* object : MachineValue::Objects<SceneObject>(sceneObjects))
        components.append(object ? object->GetComponent<T>() : nullptr);
    return components;
}

/// Where the object is seen, in the world or, with `anchored`, from its anchors. A dragged object is where the finger
/// has it.
Vector3 ShownPosition(SceneObject& object, bool anchored);

} // namespace Quillby::StateMachineExtentions
