/*
 * Each concrete kind offers an invokable method, callable by name through Qt's meta-object system,
 * and forwards it to SetActiveOnObjects in the base. That switches the whole list one way, as the
 * action chosen in QML says.
 */
#pragma once

// Shows or hides objects when a clip reaches an event.

#include "engine/scene/SceneObject.h"

namespace Quillby {

class SetActiveOnAnimationEvent : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of its kinds.")
    Q_PROPERTY(QQmlListProperty<Quillby::SceneObject> setActiveObjects READ ObjectList)
    Q_PROPERTY(SetActiveActions action MEMBER action)

public:
    enum SetActiveActions { Enable, Disable };
    Q_ENUM(SetActiveActions)

    Q_INVOKABLE void SetActiveOnObjects()
    {
        // Enable passes true and Disable false; with an empty list nothing happens.
        for (SceneObject* object : std::as_const(setActiveObjects))
            object->SetActive(action == Enable);
    }

private:
    // Gives QML the list itself, so that declared objects are appended directly to
    // setActiveObjects.
    QQmlListProperty<SceneObject> ObjectList() { return {this, &setActiveObjects}; }

    QList<SceneObject*> setActiveObjects;
    SetActiveActions action = Enable;
};

class AntBikerSetActiveOnEvent : public SetActiveOnAnimationEvent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void DropCards() { SetActiveOnObjects(); }
};

class BeeSunflowerSetActiveOnEvent : public SetActiveOnAnimationEvent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Poof() { SetActiveOnObjects(); }
};

} // namespace Quillby
