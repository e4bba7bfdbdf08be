#pragma once

// The games' actions that send events and switch or look up machines.

#include "activities/actions/SceneAction.h"
#include "activities/glue/FSMStore.h"
#include "engine/machine/StateMachine.h"

namespace Quillby::StateMachineExtentions {

/// Sends the event to every machine of every object.
class SendEventToArray : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant sceneObjects MEMBER sceneObjects)
    Q_PROPERTY(QString sendEvent MEMBER sendEvent)

    void OnEnter() override;

    QVariant sceneObjects;
    QString sendEvent;
};

/// Sends the event to the first machine in each target whose index `intReference` does not hold. `skipInt` there does
/// not count.
class SendEventBasedOnIntMap : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant eventTargets MEMBER eventTargets)
    Q_PROPERTY(QString sendEvent MEMBER sendEvent)
    Q_PROPERTY(QVariant intReference MEMBER intReference)
    Q_PROPERTY(int skipInt MEMBER skipInt)

    void OnEnter() override;

    QVariant eventTargets;
    QString sendEvent;
    QVariant intReference;
    int skipInt = 0;
};

/// Raises `active` when the object has an active child at `index`, and otherwise `inactive`.
class CheckObjectActiveAtIndex : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* sceneObject MEMBER sceneObject)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString active MEMBER active)
    Q_PROPERTY(QString inactive MEMBER inactive)

    void OnEnter() override;

    QPointer<SceneObject> sceneObject;
    int index = 0;
    QString active;
    QString inactive;
};

/// Switches a machine of every object: its first, or the one named. An object without one of that name stands for the
/// machine switched before. With `resetOnExit` the last machine alone is switched back.
class EnableFsmArray : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant sceneObjectArray MEMBER sceneObjectArray)
    Q_PROPERTY(QString fsmName MEMBER fsmName)
    Q_PROPERTY(bool enable MEMBER enable)
    Q_PROPERTY(bool resetOnExit MEMBER resetOnExit)

    void OnEnter() override;
    void OnExit() override;

    QVariant sceneObjectArray;
    QString fsmName;
    bool enable = true;
    bool resetOnExit = true;
    QPointer<StateMachine> fsmComponent;
};

/// Stores the object that carries the named machine of an FSMStore, which is looked up once.
class GetFSMSceneObjectFromStore : public MachineAction {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quillby::SceneObject* fsmStoreSceneObject MEMBER fsmStoreSceneObject)
    Q_PROPERTY(QString fsmName MEMBER fsmName)
    Q_PROPERTY(QString storeSceneObject MEMBER storeSceneObject)

    void OnSetUp() override;
    void OnEnter() override;

    QPointer<SceneObject> fsmStoreSceneObject;
    QString fsmName;
    QString storeSceneObject;
    QPointer<FSMStore> fsmStore;
};

} // namespace Quillby::StateMachineExtentions
